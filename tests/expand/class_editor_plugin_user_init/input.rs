// A tool editor plugin whose constructor the user writes: the modifiers in their fixed order
// (editor plugin, internal, instantiable, tool) without the generated constructor, and the
// demand that the user's constructor exists.
#[derive(VerevClass)]
#[class(base = EditorPlugin, tool, internal)]
struct Dock {
    base: Base<EditorPlugin>,
}

// Faulty `#[class]` attributes: each ends its derive with the error at its place, and the
// derive then adds nothing but the error.
#[derive(VerevClass)]
#[class(base = Node)]
#[class(init)]
struct TwoAttributes;

#[derive(VerevClass)]
#[class = "Node"]
struct NameValue;

#[derive(VerevClass)]
#[class(base)]
struct BaseWithoutValue;

#[derive(VerevClass)]
#[class(base = "Node")]
struct BaseNotIdentifier;

#[derive(VerevClass)]
#[class(base = Node, base = Node2D)]
struct DuplicateKey;

#[derive(VerevClass)]
#[class(init, no_init)]
struct InitAndNoInit;

#[derive(VerevClass)]
#[class(init = true)]
struct InitWithValue;

#[derive(VerevClass)]
#[class(tool = true)]
struct ToolWithValue;

#[derive(VerevClass)]
#[class(editor_plugin = 1)]
struct EditorPluginWithValue;

#[derive(VerevClass)]
#[class(rename)]
struct RenameWithoutValue;

#[derive(VerevClass)]
#[class(rename = My Class)]
struct RenameTwoTokens;

#[derive(VerevClass)]
#[class(internal = yes)]
struct InternalWithValue;

#[derive(VerevClass)]
#[class(hidden = false)]
struct HiddenWithValue;

#[derive(VerevClass)]
#[class(base = Node, foo, bar = 1)]
struct UnrecognizedKeys;

// The keys are read in a fixed order: `base` before `tool`, known keys before unknown ones.
#[derive(VerevClass)]
#[class(tool = 1, base)]
struct BaseReadFirst;

#[derive(VerevClass)]
#[class(foo, hidden = 1)]
struct KnownKeysFirst;

#[derive(VerevClass)]
#[class(base = EditorPlugin)]
struct EditorOnlyBase;

#[derive(VerevClass)]
#[class(init, base = ResourceImporterOggVorbis)]
struct ImporterBase;

#[derive(VerevClass)]
#[class(base = ScriptExtension, init)]
struct VirtualExtensionBase;

// Both rules apply: the virtual-extension message alone.
#[derive(VerevClass)]
#[class(base = EditorExportExtension)]
struct EditorAndVirtualExtensionBase;

// The base check runs after every key was read.
#[derive(VerevClass)]
#[class(base = EditorPlugin, other)]
struct UnrecognizedBeforeBaseCheck;

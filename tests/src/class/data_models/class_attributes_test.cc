/*
 * Checks how the `#[class(...)]` attribute on a struct is read into `ClassAttributes`, and how bad
 * attributes are refused. `Read` puts the attribute text in front of a small struct, parses it and
 * keeps both the source and the result, so that a test can turn spans back into places in the
 * text. `describe` flattens a successful result into one line, which lets tables of attributes be
 * compared as strings. Failures are checked for both message and place. The last tests call the
 * helpers for opposite keys and for base class names directly.
 */
#include "src/class/data_models/class_attributes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/src/expect_tokens.h"
#include "tests/src/util/attr_fixture.h"

namespace quorvel::class_ {
namespace {

using testing::tokens_match;
using util::testing::Attr;
using util::testing::caret;
using util::testing::expect_error;
using util::testing::Pos;
using util::testing::Source;

// Every token of the stream, group delimiters included, carries `span`.
bool all_spans_are(const TokenStream& tokens, Span span) {
  for (const TokenTree& tree : tokens) {
    if (const Group* g = tree.group()) {
      if (g->span_open() != span || g->span_close() != span || g->span() != span) return false;
      // A group's own spans are checked first, then its contents, so one stray token at any depth
      // makes the whole answer false.
      if (!all_spans_are(g->stream(), span)) return false;
    } else if (tree.span() != span) {
      return false;
    }
  }
  return true;
}

// The attribute text comes first in the source, so an offset in `attrs` is the same offset in the
// parsed text. The result sits in an optional because it can only be made in the constructor body,
// after the item is parsed. `*result` is then the Result, which tests as true on success, and
// `**result` is the attributes.
struct Read {
  explicit Read(std::string_view attrs) : source(std::string(attrs) + " struct S;") {
    parse::Item item = source.item();
    result.emplace(parse_struct_attributes(*item.as_struct()));
  }
  Source source;
  std::optional<Result<ClassAttributes>> result;
};

std::string_view mode_name(InitMode mode) {
  switch (mode) {
    case InitMode::Generated:
      return "init";
    case InitMode::UserProvided:
      return "user";
    case InitMode::Disabled:
      return "no_init";
  }
  return "?";
}

// "base mode [tool] [internal] [rename=R] [deprecated ids...]"
std::string describe(const ClassAttributes& a) {
  std::string out = a.base_class.to_string() + " " + std::string(mode_name(a.init_mode));
  // The optional parts are added in a fixed order, whatever order the keys were written in, so an
  // expected string has just one spelling.
  if (a.is_tool) out += " tool";
  if (a.is_internal) out += " internal";
  if (a.rename) out += " rename=" + a.rename->to_string();
  for (const TokenStream& d : a.deprecations) {
    // `:: quorvel :: __deprecated :: emit_deprecated_warning ! (id) ;`
    const TokenTree& args = d[d.size() - 2];
    // Counting from the end skips the closing `;` and lands on the argument group, so a warning
    // for `hidden` adds ` deprecated:class_hidden`. A `?` shows that the statement has another
    // shape.
    out += " deprecated:" + (args.group() ? args.group()->stream().to_string() : "?");
  }
  return out;
}

TEST(ClassAttributes, WithoutTheAttributeTheDefaults) {
  Read r("");
  ASSERT_TRUE(*r.result) << r.result->error().debug();
  const ClassAttributes& a = **r.result;
  EXPECT_EQ(describe(a), "RefCounted user");
  // The default base is not written anywhere in the source, so it has no place there to point to
  // and carries the call site instead.
  EXPECT_EQ(a.base_class.span(), Span::call_site());
  EXPECT_FALSE(a.is_editor_plugin());
}

// Besides the plain keys, the rows pin some side effects. `hidden` turns on `internal` and adds a
// warning, and giving both keys still yields one `internal`. `editor_plugin` only adds its
// warning: it sets neither `tool` nor the base class.
TEST(ClassAttributes, Keys) {
  struct Case {
    const char* attrs;
    const char* parsed;
  } cases[] = {
      {"#[class]", "RefCounted user"},
      {"#[class()]", "RefCounted user"},
      {"#[class(base = Node, init)]", "Node init"},
      {"#[class(init, base = Node)]", "Node init"},
      {"#[class(no_init)]", "RefCounted no_init"},
      {"#[class(tool)]", "RefCounted user tool"},
      {"#[class(internal)]", "RefCounted user internal"},
      {"#[class(hidden)]", "RefCounted user internal deprecated:class_hidden"},
      {"#[class(internal, hidden)]", "RefCounted user internal deprecated:class_hidden"},
      {"#[class(editor_plugin, base = Node)]", "Node user deprecated:class_editor_plugin"},
      // Reading order, not written order.
      {"#[class(hidden, editor_plugin)]",
       "RefCounted user internal deprecated:class_editor_plugin deprecated:class_hidden"},
      {"#[class(rename = Other)]", "RefCounted user rename=Other"},
      {"#[class(base = EditorPlugin, tool)]", "EditorPlugin user tool"},
      {"#[class(tool, base = ScriptExtension)]", "ScriptExtension user tool"},
      {"#[class(base = Node3D, init, tool, internal, rename = Player)]",
       "Node3D init tool internal rename=Player"},
      // Bases that need no `tool`.
      {"#[class(base = ResourceImporter)]", "ResourceImporter user"},
      {"#[class(base = GDExtension)]", "GDExtension user"},
      {"#[class(base = FileSystemDockX)]", "FileSystemDockX user"},
      {"#[class(base = MyEditor)]", "MyEditor user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attrs);
    Read r(c.attrs);
    // An assertion, not an expectation, because the next line reads the value, which exists only
    // on success. A failing row therefore ends the test, and the trace names its attribute.
    ASSERT_TRUE(*r.result) << r.result->error().debug();
    EXPECT_EQ(describe(**r.result), c.parsed);
  }
}

TEST(ClassAttributes, BaseAndRenameKeepTheirSpans) {
  Read r("#[class(base = Node, rename = Other)]");
  ASSERT_TRUE(*r.result);
  // The caret stands at offset 15, where `Node` begins in the attribute text; `Other` begins at
  // offset 30.
  EXPECT_EQ(r.source.pos((*r.result)->base_class.span()), caret("               ^"));
  EXPECT_EQ(r.source.pos((*r.result)->rename->span()), caret("                              ^"));
}

TEST(ClassAttributes, DeprecationStatementsStandAtTheirKey) {
  Read r("#[class(editor_plugin, hidden)]");
  ASSERT_TRUE(*r.result);
  const ClassAttributes& a = **r.result;
  // The statements are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(a.deprecations.size(), 2u);
  EXPECT_TRUE(
      tokens_match("::quorvel::__deprecated::emit_deprecated_warning!(class_editor_plugin);",
                   a.deprecations[0]));
  EXPECT_TRUE(tokens_match("::quorvel::__deprecated::emit_deprecated_warning!(class_hidden);",
                           a.deprecations[1]));
  // The first token's span serves as the reference: it must lie on the key, and the helper then
  // shows that all tokens of the statement share it.
  Span editor_plugin = a.deprecations[0].front().span();
  Span hidden = a.deprecations[1].front().span();
  EXPECT_EQ(r.source.pos(editor_plugin), caret("        ^"));
  EXPECT_EQ(r.source.pos(hidden), caret("                       ^"));
  EXPECT_TRUE(all_spans_are(a.deprecations[0], editor_plugin));
  EXPECT_TRUE(all_spans_are(a.deprecations[1], hidden));
}

// The base must be exactly `EditorPlugin`: a longer name does not count, and neither does the
// `editor_plugin` key. The rows with editor bases also carry `tool`, since reading them would
// otherwise end in an error.
TEST(ClassAttributes, IsEditorPluginGoesByTheBaseClassText) {
  struct Case {
    const char* attrs;
    bool editor_plugin;
  } cases[] = {
      {"#[class(base = EditorPlugin, tool)]", true},
      {"#[class(editor_plugin, base = Node)]", false},
      {"#[class(base = EditorPlugins, tool)]", false},
      {"#[class(tool)]", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attrs);
    Read r(c.attrs);
    ASSERT_TRUE(*r.result) << r.result->error().debug();
    EXPECT_EQ((*r.result)->is_editor_plugin(), c.editor_plugin);
  }
}

TEST(ClassAttributes, ErrorsEndTheReadAtTheirPlace) {
  // These are the tails of two messages; each row puts the class name in front, which is why the
  // message is a `std::string` and not a plain pointer.
  const std::string editor_only = "` is an editor-only class and thus requires #[class(tool)].";
  const std::string virtual_ext =
      "` is a virtual extension class, which runs in the editor and thus requires "
      "#[class(tool)].";
  struct Case {
    const char* attrs;
    // The text must be long enough to select the right occurrence. For the duplicate key it is
    // `base = Node2D`, because `base` alone would find the first, accepted key; likewise
    // `#[class(init` selects the second attribute.
    const char* at;  // the first place of this text in `attrs`
    std::string message;
  } cases[] = {
      {"#[class(base = EditorPlugin)]", "EditorPlugin", "Base class `EditorPlugin" + editor_only},
      {"#[class(base = ScriptEditor)]", "ScriptEditor", "Base class `ScriptEditor" + editor_only},
      {"#[class(base = ScriptEditorBase)]", "ScriptEditorBase",
       "Base class `ScriptEditorBase" + editor_only},
      {"#[class(base = FileSystemDock)]", "FileSystemDock",
       "Base class `FileSystemDock" + editor_only},
      {"#[class(base = ScriptCreateDialog)]", "ScriptCreateDialog",
       "Base class `ScriptCreateDialog" + editor_only},
      {"#[class(base = ResourceImporterTexture)]", "ResourceImporterTexture",
       "Base class `ResourceImporterTexture" + editor_only},
      {"#[class(base = ScriptExtension)]", "ScriptExtension",
       "Base class `ScriptExtension" + virtual_ext},
      // Both tests hold: the virtual-extension message only.
      {"#[class(base = EditorExtension)]", "EditorExtension",
       "Base class `EditorExtension" + virtual_ext},
      {"#[class(init, no_init)]", "[",
       "class attribute keys [\"init\", \"no_init\"] are mutually exclusive"},
      {"#[class(init = 1)]", "[", "[Err(Error(\"key `init` should not have a value\"))]"},
      {"#[class(tool = true)]", "true", "key `tool` should not have a value"},
      {"#[class(hidden = 1)]", "1", "key `hidden` should not have a value"},
      {"#[class(editor_plugin = 1)]", "1", "key `editor_plugin` should not have a value"},
      {"#[class(base)]", "base", "expected `base` to be followed by `= identifier`"},
      {"#[class(rename = \"Other\")]", "\"", "expected identifier"},
      {"#[class(base = Node, base = Node2D)]", "base = Node2D", "duplicate key `base`"},
      {"#[class(foo)]", "foo", "unrecognized key `foo`"},
      {"#[class(base = Node)] #[class(init)]", "#[class(init",
       "only a single #[class] attribute allowed"},
      // Keys are read in a fixed order: `base` fails before `tool`, known keys before
      // unrecognized ones, and the base check after all keys.
      {"#[class(tool = 1, base)]", "base", "expected `base` to be followed by `= identifier`"},
      {"#[class(foo, tool = 1)]", "1", "key `tool` should not have a value"},
      {"#[class(base = EditorPlugin, foo)]", "foo", "unrecognized key `foo`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attrs);
    Read r(c.attrs);
    ASSERT_FALSE(*r.result);
    // The place differs by kind of error: mutually exclusive keys point at the `[`, an unwanted
    // value at the value itself, except for `init = 1`, whose error is wrapped in a list and also
    // points at the `[`.
    expect_error(r.result->error(), r.source, c.message, testing::at(c.attrs, c.at));
  }
}

TEST(ClassAttributes, EveryUnrecognizedKeyIsReported) {
  Read r("#[class(base = Node, foo, bar)]");
  ASSERT_FALSE(*r.result);
  std::vector<std::string> messages;
  for (const auto& e : r.result->error().entries()) messages.push_back(e.message);
  // Sorting keeps the test independent of the order in which the unrecognized keys are reported,
  // while the comparison still demands exactly these two.
  std::sort(messages.begin(), messages.end());
  EXPECT_EQ(messages,
            (std::vector<std::string>{"unrecognized key `bar`", "unrecognized key `foo`"}));
}

// The result has three states: true for the plain key, false for its `no_` form, and empty when
// neither is present, which includes an attribute without any list.
TEST(HandleOppositeKeys, PositiveNegativeOrNeither) {
  struct Case {
    const char* attr;
    std::optional<bool> value;
  } cases[] = {
      {"#[hint(onready)]", true},
      {"#[hint(no_onready)]", false},
      {"#[hint(base)]", std::nullopt},
      {"#[hint]", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    Attr a(c.attr, "hint");
    // The parser is dereferenced below, so a missing one has to end the test first.
    ASSERT_TRUE(a.parser);
    Result<std::optional<bool>> r = handle_opposite_keys(*a.parser, "onready", "hint");
    ASSERT_TRUE(r) << r.error().debug();
    EXPECT_EQ(*r, c.value);
    // Both keys are taken; `base` is left.
    EXPECT_EQ(a.parser->entries().size(), std::string_view(c.attr) == "#[hint(base)]" ? 1u : 0u);
  }

  // The negative key is written first, yet the message lists the positive one first, so its order
  // does not follow the source.
  Attr both("#[hint(no_base, base)]", "hint");
  ASSERT_TRUE(both.parser);
  Result<std::optional<bool>> r = handle_opposite_keys(*both.parser, "base", "hint");
  ASSERT_FALSE(r);
  expect_error(r.error(), both.source,
               "hint attribute keys [\"base\", \"no_base\"] are mutually exclusive",
               caret(" ^"));  // the `[`
}

// The two tests are independent, and `EditorExtension` passes both. The near misses mark the
// edges: `GDExtension` is no virtual extension despite its ending, `editorPlugin` fails on case,
// and `ResourceImporter` alone is not editor-only while `ResourceImporterOgg` is. `FileSystemDock`
// and `ScriptEditorBase` count only as whole names, so one more letter makes them ordinary
// classes.
TEST(BaseClassTests, VirtualExtensionAndEditorOnly) {
  struct Case {
    const char* name;
    bool virtual_extension;
    bool editor_only;
  } cases[] = {
      {"GDExtension", false, false},        {"ScriptExtension", true, false},
      {"Extension", true, false},           {"EditorExtension", true, true},
      {"EditorPlugin", false, true},        {"Editor", false, true},
      {"editorPlugin", false, false},       {"ResourceImporter", false, false},
      {"ResourceImporterOgg", false, true}, {"FileSystemDock", false, true},
      {"FileSystemDocks", false, false},    {"ScriptEditorBase", false, true},
      {"ScriptEditorBaseX", false, false},  {"Node", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_class_virtual_extension(c.name), c.virtual_extension);
    EXPECT_EQ(is_class_editor_only(c.name), c.editor_only);
  }
}

}  // namespace
}  // namespace quorvel::class_

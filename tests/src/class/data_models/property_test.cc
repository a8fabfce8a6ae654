/*
 * Reads structs from source text, runs them through the property generation and compares the
 * emitted Rust code with an expected text. `fields_of` turns the text into `Field` values,
 * `make_property_impl` turns those into three impl blocks (the class, its function names, the
 * export registration), and the `GetterSetterImpl` cases call the accessor generator directly.
 * Whole items are compared as tokens, so the layout of the raw strings does not matter;
 * registration blocks are only searched for a few telling pieces.
 */
#include "src/class/data_models/property.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/util/kv_parser.h"
#include "tests/src/expect_tokens.h"
#include "tests/src/test_support.h"

namespace quorvel::class_ {
namespace {

using testing::tokens_match;

// The fields of a struct written as text, with their `#[var]` and `#[export]` read.
std::vector<Field> fields_of(std::string_view source_text) {
  // The source text object ends with this function. The tests below compare tokens and text only
  // and never ask for the position of a returned field's span.
  testing::Source source(source_text);
  parse::Item item = source.item();
  std::vector<Field> fields;
  // The text has to be a struct with braces: the item is taken as a struct and only its named
  // fields are read.
  for (const parse::NamedField& named : item.as_struct()->fields.named) {
    Field field = Field::new_(named);
    auto var = util::KvParser::parse(named.attributes, "var");
    // There are two levels here: the parse succeeded, and the attribute is present. A failed parse
    // leaves `field.var` unset just like a missing attribute, so a typo in a test's attribute
    // shows up later as a missing registration in the comparison, not as an error at this point.
    if (var.ok() && *var) field.var = *FieldVar::new_from_kv(**var);
    auto export_ = util::KvParser::parse(named.attributes, "export");
    // Looked up by its own name, apart from `var`, so the two attributes may be written in either
    // order and either may stand alone.
    if (export_.ok() && *export_) field.export_ = *FieldExport::new_from_kv(**export_);
    fields.push_back(std::move(field));
  }
  return fields;
}

// The struct in the source texts is called `S`; the generated code takes its name from this
// identifier. The expected texts spell out `MyStruct` and `__quorvel_MyStruct_Funcs`, so they have
// to change along with it.
const Ident kClass = Ident::make("MyStruct");

// Neither field carries an attribute, so nothing is registered, yet the impl blocks must still be
// there, with an empty `__register_exports`.
TEST(PropertyImpl, NoPropertiesStillGivesTheThreeItems) {
  EXPECT_TRUE(tokens_match(R"(
    impl MyStruct {}
    impl __quorvel_MyStruct_Funcs {}
    impl ::quorvel::obj::cap::ImplementsVerevExports for MyStruct {
      fn __register_exports() {}
    }
  )",
                           make_property_impl(kClass, fields_of("struct S { a: i32, b: f32 }"))));
}

// User-named accessors register nothing here, so the registration statements stand alone.
TEST(PropertyImpl, HintsAndUsage) {
  // An `#[export]` turns `register_var` into `register_export` and the usage from NONE into
  // DEFAULT; a written `usage_flags` list replaces either. The hint comes from the type or the
  // export unless `hint` is written; then the hint string is the written one, else the one of the
  // export function, else an empty `GString`.
  struct Case {
    const char* attrs;
    const char* ty;
    const char* statement;
  } cases[] = {
      {"#[var(get = g, set = s)]", "i64",
       "register_var::<MyStruct, i64>(\"f\", G, S, "
       "<i64 as ::quorvel::register::property::Var>::var_hint(), "
       "::quorvel::global::PropertyUsageFlags::NONE,)"},
      {"#[var(get = g, set = s)] #[export]", "i32",
       "register_export::<MyStruct, i32>(\"f\", G, S, "
       "<i32 as ::quorvel::register::property::Export>::export_hint(), "
       "::quorvel::global::PropertyUsageFlags::DEFAULT,)"},
      {"#[export(multiline)] #[var(get = g, set = s)]", "GString",
       "register_export::<MyStruct, GString>(\"f\", G, S, "
       "::quorvel::register::property::export_info_functions::export_multiline(), "
       "::quorvel::global::PropertyUsageFlags::DEFAULT,)"},
      {"#[var(get = g, set = s, usage_flags = [EDITOR, STORAGE])] #[export]", "i32",
       "register_export::<MyStruct, i32>(\"f\", G, S, "
       "<i32 as ::quorvel::register::property::Export>::export_hint(), "
       "::quorvel::global::PropertyUsageFlags::EDITOR | "
       "::quorvel::global::PropertyUsageFlags::STORAGE,)"},
      {"#[var(get = g, set = s, usage_flags = [EDITOR])]", "i32",
       "register_var::<MyStruct, i32>(\"f\", G, S, "
       "<i32 as ::quorvel::register::property::Var>::var_hint(), "
       "::quorvel::global::PropertyUsageFlags::EDITOR,)"},
      // No flags written: no usage at all.
      {"#[var(get = g, set = s, usage_flags = [])] #[export]", "i32",
       "register_export::<MyStruct, i32>(\"f\", G, S, "
       "<i32 as ::quorvel::register::property::Export>::export_hint(), "
       "::quorvel::global::PropertyUsageFlags::NONE,)"},
      {"#[var(get = g, set = s, hint = ENUM, hint_string = \"A,B\")]", "i32",
       "register_var::<MyStruct, i32>(\"f\", G, S, "
       "::quorvel::meta::PropertyHintInfo { hint: ::quorvel::global::PropertyHint::ENUM, "
       "hint_string: ::quorvel::builtin::GString::from(\"A,B\"), }, "
       "::quorvel::global::PropertyUsageFlags::NONE,)"},
      // A hint string of its own leaves the export hint out.
      {"#[var(get = g, set = s, hint = ENUM, hint_string = \"A,B\")] #[export(enum = (X))]", "i32",
       "register_export::<MyStruct, i32>(\"f\", G, S, "
       "::quorvel::meta::PropertyHintInfo { hint: ::quorvel::global::PropertyHint::ENUM, "
       "hint_string: ::quorvel::builtin::GString::from(\"A,B\"), }, "
       "::quorvel::global::PropertyUsageFlags::DEFAULT,)"},
      {"#[var(get = g, set = s, hint = RANGE)]", "f64",
       "register_var::<MyStruct, f64>(\"f\", G, S, "
       "::quorvel::meta::PropertyHintInfo { hint: ::quorvel::global::PropertyHint::RANGE, "
       "hint_string: ::quorvel::builtin::GString::new(), }, "
       "::quorvel::global::PropertyUsageFlags::NONE,)"},
      {"#[export(file)] #[var(get = g, set = s, hint = FILE)]", "GString",
       "register_export::<MyStruct, GString>(\"f\", G, S, "
       "::quorvel::meta::PropertyHintInfo { hint: ::quorvel::global::PropertyHint::FILE, "
       "hint_string: "
       "::quorvel::register::property::export_info_functions::export_file_inner(false, \"\")"
       ".hint_string, }, "
       "::quorvel::global::PropertyUsageFlags::DEFAULT,)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attrs);
    // The field is named `f` in each case, which is why each statement passes "f" as the property
    // name. The first case becomes `struct S { #[var(get = g, set = s)] f: i64 }`.
    std::string source = std::string("struct S { ") + c.attrs + " f: " + c.ty + " }";
    // `G, S` stand for the two accessor paths.
    std::string statement = c.statement;
    // The 5 is the length of `G, S,`, and the first occurrence is replaced. A new case has to
    // contain that exact text, otherwise `find` gives npos and `replace` throws.
    statement.replace(statement.find("G, S,"), 5,
                      "__quorvel_MyStruct_Funcs::g, __quorvel_MyStruct_Funcs::s,");
    // The raw string is cut open after `private::` so that the statement continues that path. The
    // bare `Self::g;` and `Self::s;` make rustc look up the functions the user named, so a missing
    // one is a compile error; both come before the registration.
    EXPECT_TRUE(tokens_match(R"(
      impl MyStruct {}
      impl __quorvel_MyStruct_Funcs {}
      impl ::quorvel::obj::cap::ImplementsVerevExports for MyStruct {
        fn __register_exports() {
          { #[allow(path_statements)] Self::g; }
          { #[allow(path_statements)] Self::s; }
          { ::quorvel::register::private::)" +
                                 statement +
                                 R"(; }
        }
      }
    )",
                             make_property_impl(kClass, fields_of(source))));
  }
}

// With only `get` written there is one path statement instead of two, and the setter's argument is
// "" rather than left out, so the hint and usage keep their places in the call. The second field
// has no attribute and leaves no trace.
TEST(PropertyImpl, OmittedAccessorIsAnEmptyName) {
  EXPECT_TRUE(tokens_match(R"(
    impl MyStruct {}
    impl __quorvel_MyStruct_Funcs {}
    impl ::quorvel::obj::cap::ImplementsVerevExports for MyStruct {
      fn __register_exports() {
        { #[allow(path_statements)] Self::get_my_field; }
        {
          ::quorvel::register::private::register_var::<MyStruct, i64>(
            "my_field",
            __quorvel_MyStruct_Funcs::get_my_field,
            "",
            <i64 as ::quorvel::register::property::Var>::var_hint(),
            ::quorvel::global::PropertyUsageFlags::NONE,
          );
        }
      }
    }
  )",
                           make_property_impl(kClass, fields_of(R"(struct S {
    #[var(get = get_my_field)]
    my_field: i64,
    not_a_property: i32,
  })"))));
}

// The `r#` is Rust syntax for using a keyword as an identifier and no part of the name, so the
// property is registered as "type".
TEST(PropertyImpl, RawFieldIsThePropertyOfItsName) {
  EXPECT_TRUE(tokens_match(R"(
    impl MyStruct {}
    impl __quorvel_MyStruct_Funcs {}
    impl ::quorvel::obj::cap::ImplementsVerevExports for MyStruct {
      fn __register_exports() {
        { #[allow(path_statements)] Self::read; }
        {
          ::quorvel::register::private::register_var::<MyStruct, i32>(
            "type",
            __quorvel_MyStruct_Funcs::read,
            "",
            <i32 as ::quorvel::register::property::Var>::var_hint(),
            ::quorvel::global::PropertyUsageFlags::NONE,
          );
        }
      }
    }
  )",
                           make_property_impl(kClass, fields_of(R"(struct S {
    #[var(get = read)]
    r#type: i32,
  })"))));
}

TEST(GetterSetterImpl, GeneratedAccessors) {
  // There is no `#[var]` on the field: the generator is called directly, and the accessors follow
  // from the field's name and type.
  std::vector<Field> fields = fields_of("struct S { speed: f64 }");
  const Ident player = Ident::make("Player");
  GetterSetterImpl get = GetterSetterImpl::from_generated_impl(player, GetSet::Get, fields[0]);
  GetterSetterImpl set = GetterSetterImpl::from_generated_impl(player, GetSet::Set, fields[0]);
  EXPECT_EQ(get.function_name.to_string(), "get_speed");
  EXPECT_EQ(set.function_name.to_string(), "set_speed");
  // Both accessors exchange the `Via` type of the field's conversion, not the field type itself,
  // and leave the work to the `Var` trait. The getter borrows the field, the setter borrows it
  // mutably.
  EXPECT_TRUE(tokens_match(R"(
    pub fn get_speed(&self) -> <f64 as ::quorvel::meta::VerevConvert>::Via {
      <f64 as ::quorvel::register::property::Var>::get_property(&self.speed)
    }
  )",
                           get.function_impl));
  EXPECT_TRUE(tokens_match(R"(
    pub fn set_speed(&mut self, speed: <f64 as ::quorvel::meta::VerevConvert>::Via) {
      <f64 as ::quorvel::register::property::Var>::set_property(&mut self.speed, speed);
    }
  )",
                           set.function_impl));
  // The constant bears the function's own name in lower case, which rustc would warn about without
  // the `allow`.
  EXPECT_TRUE(tokens_match(R"(
    #[doc = "The Rust function `set_speed` is registered with Verev as `set_speed`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const set_speed: &str = "set_speed";
  )",
                           set.funcs_collection_constant));
  // The full registration blocks are checked by the expansion tests.
  std::string get_block = get.export_token.to_string();
  std::string set_block = set.export_token.to_string();
  // The text form of a token stream has spaces between tokens, so the searched pieces are spelt
  // `StringName :: from (` and not as one would write them in Rust.
  EXPECT_NE(get_block.find("StringName :: from (\"get_speed\")"), std::string::npos);
  // The getter takes `&self`, so its flags are NORMAL and CONST.
  EXPECT_NE(get_block.find("MethodFlags :: NORMAL | :: quorvel :: global :: MethodFlags :: CONST"),
            std::string::npos);
  // These are the lists of parameter names: empty for the getter, one name for the setter.
  EXPECT_NE(get_block.find("& []"), std::string::npos);
  EXPECT_NE(set_block.find("& [\"speed\"]"), std::string::npos);
}

TEST(GetterSetterImpl, UnderscoreFieldRegistersItsPlainName) {
  std::vector<Field> fields = fields_of("struct S { _speed: f64 }");
  GetterSetterImpl set =
      GetterSetterImpl::from_generated_impl(Ident::make("Player"), GetSet::Set, fields[0]);
  // The function name is `set_` followed by the whole field name `_speed`, hence the two
  // underscores. The parameter is registered without its leading underscore, as for a user's own
  // method.
  EXPECT_EQ(set.function_name.to_string(), "set__speed");
  EXPECT_NE(set.export_token.to_string().find("& [\"speed\"]"), std::string::npos);
}

TEST(GetterSetterImpl, RawFieldAccessorsTakeItsName) {
  std::vector<Field> fields = fields_of("struct S { r#type: i32 }");
  GetterSetterImpl set =
      GetterSetterImpl::from_generated_impl(Ident::make("Player"), GetSet::Set, fields[0]);
  // `set_type` is no keyword and needs no `r#`, while the parameter and the field access below
  // must keep it, because a bare `type` would not parse there.
  EXPECT_EQ(set.function_name.to_string(), "set_type");
  EXPECT_TRUE(tokens_match(R"(
    pub fn set_type(&mut self, r#type: <i32 as ::quorvel::meta::VerevConvert>::Via) {
      <i32 as ::quorvel::register::property::Var>::set_property(&mut self.r#type, r#type);
    }
  )",
                           set.function_impl));
}

}  // namespace
}  // namespace quorvel::class_

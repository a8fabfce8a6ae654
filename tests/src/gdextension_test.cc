// The web-build part of #[gdextension], which the expander and the compiler on this host
// configure out (`#[cfg(target_os = "emscripten")]`): the pre-registration function, and its
// loader script run in Node.js against a stand-in of the web runtime's objects.
#include "src/gdextension.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/lex/lexer.h"
#include "src/lib.h"

namespace quorvel::gdextension {
namespace {

// Both texts must lex, since the results are dereferenced at once. The answer is the to_string
// rendering, so expected text has to follow its token spacing, such as `cfg (x)` for `cfg(x)`, and
// spans are not compared.
std::string expand(std::string_view args, std::string_view item) {
  return lib::gdextension(*lex_fragment(args), *lex_fragment(item)).to_string();
}

// The output with the loader script's raw literal `r#"..."#` replaced by `r#"SCRIPT"#`;
// the script itself in `script`.
std::string split_script(std::string out, std::string& script) {
  // For `x r#"ab"#`, begin is 2 and end is 7: the script is the 2 characters from index 5, and the
  // 7 characters from index 2 are replaced.
  size_t begin = out.find("r#\"");
  size_t end = out.find("\"#", begin);
  // A search that starts at npos yields npos again, so a missing opening is caught here too.
  // Without a literal the text comes back unchanged and `script` keeps its old value.
  if (begin == std::string::npos || end == std::string::npos) return out;
  // The script has to be copied before the replace below overwrites it.
  script = out.substr(begin + 3, end - begin - 3);
  return out.replace(begin, end + 2 - begin, "r#\"SCRIPT\"#");
}

// Compares the whole expansion, so order is tested too: concat! puts the pkgName declaration ahead
// of the script, and quorvel_rust_init calls the pre-registration function before
// __quorvel_load_library.
TEST(Gdextension, WebBuildsRunTheLoaderScriptBeforeTheLoader) {
  std::string script;
  std::string out =
      split_script(expand("", "unsafe impl ExtensionLibrary for MyExtension {}"), script);
  EXPECT_EQ(
      out,
      "unsafe impl ExtensionLibrary for MyExtension {} "
      "# [cfg (target_os = \"emscripten\")] fn emscripten_preregistration () {"
      "let script = std :: ffi :: CString :: new (concat ! (\"var pkgName = '\" , "
      "env ! (\"CARGO_PKG_NAME\") , \"';\" , r#\"SCRIPT\"#)) . "
      "expect (\"Unable to create CString from script\") ; "
      "extern \"C\" {fn emscripten_run_script (script : * const std :: ffi :: c_char) ;} "
      "unsafe {emscripten_run_script (script . as_ptr ()) ;}} "
      "# [no_mangle] unsafe extern \"C\" fn quorvel_rust_init ("
      "get_proc_address : :: quorvel :: sys :: GDExtensionInterfaceGetProcAddress , "
      "library : :: quorvel :: sys :: GDExtensionClassLibraryPtr , "
      "init : * mut :: quorvel :: sys :: GDExtensionInitialization ,) -> "
      ":: quorvel :: sys :: GDExtensionBool {"
      "# [cfg (target_os = \"emscripten\")] emscripten_preregistration () ; "
      ":: quorvel :: init :: __quorvel_load_library ::< MyExtension > "
      "(get_proc_address , library , init)} "
      "fn __static_type_check () {let _unused : :: quorvel :: sys :: "
      "GDExtensionInitializationFunction = Some (quorvel_rust_init) ;} "
      "# [cfg (target_os = \"linux\")] :: quorvel :: sys :: register_hot_reload_workaround ! () ;");
  // An empty literal would give the same placeholder, so the comparison above cannot show that
  // there was a script.
  EXPECT_FALSE(script.empty());
}

// Runs `var pkgName = '<package>';` and the loader script after `prelude` in Node.js;
// standard output and error together.
std::string run_script(const std::string& prelude, const std::string& package) {
  // A test can choose any package name because the pkgName line is written by hand below, in the
  // form the expansion builds with concat! and env!.
  std::string script;
  split_script(expand("", "unsafe impl ExtensionLibrary for MyExtension {}"), script);
  // One file per test: tests run in parallel.
  std::string path = ::testing::TempDir() + "quorvel_loader_script_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".js";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Node.js opens it. The try block turns an exception into a `thrown:` line, so
  // Module is still printed afterwards.
  std::ofstream(path) << prelude << "\ntry {\nvar pkgName = '" << package << "';" << script
                      << "\n} catch (e) { console.log('thrown:', e.message); }\n"
                      << "console.log('Module:', JSON.stringify(Module));\n";
  std::string out;
  FILE* node = popen(("node " + path + " 2>&1").c_str(), "r");
  // If popen fails, the empty result fails the caller's comparison, which expects output.
  if (!node) return out;
  // fread adds no terminator, hence the append with a length; a count of 0 ends the loop. The exit
  // status from pclose is dropped, so the printed text alone decides.
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, node)) out.append(buf, n);
  pclose(node);
  return out;
}

bool have_node() { return std::system("node --version >/dev/null 2>&1") == 0; }

// The package `my-ext` is found under `my_ext.wasm`, with the hyphen turned into an underscore.
// Module keeps its own dynCall_vi, gains the absent dynCall_ii and does not receive `memory`.
// Registrants run in the order in which the object lists them.
TEST(Gdextension, LoaderScriptPatchesDynCallsAndRunsRegistrantsInOrder) {
  if (!have_node()) GTEST_SKIP() << "node is not installed";
  std::string prelude = R"js(
    var Module = { dynCall_vi: 'engine' };
    function registrant(name) { return () => console.log('registered ' + name); }
    var LDSO = { loadedLibsByName: { 'my_ext.wasm': { module: {
      dynCall_vi: 'library', dynCall_ii: 'library', memory: {},
      rust_quorvel_registrant_player: registrant('player'),
      rust_quorvel_registrant_enemy: registrant('enemy'),
    } } } };
  )js";
  EXPECT_EQ(run_script(prelude, "my-ext"),
            "Patching Module with dynCall_ii\n"
            "Running registrant rust_quorvel_registrant_player\n"
            "registered player\n"
            "Running registrant rust_quorvel_registrant_enemy\n"
            "registered enemy\n"
            "Added 2 plugins to registry!\n"
            "Module: {\"dynCall_vi\":\"engine\",\"dynCall_ii\":\"library\"}\n");
}

// Here the library entry holds `exports` directly instead of `module`. It has no dynCall function,
// so Module stays empty.
TEST(Gdextension, LoaderScriptReadsExportsWithoutModuleProperty) {
  if (!have_node()) GTEST_SKIP() << "node is not installed";
  std::string prelude = R"js(
    var Module = {};
    var LDSO = { loadedLibsByName: { 'ext.wasm': { exports: {
      rust_quorvel_registrant_a: () => console.log('a'),
    } } } };
  )js";
  EXPECT_EQ(run_script(prelude, "ext"),
            "Running registrant rust_quorvel_registrant_a\n"
            "a\n"
            "Added 1 plugins to registry!\n"
            "Module: {}\n");
}

// The script prints its advice first and then throws. The message names both the file
// `my_ext.wasm` and the crate `my-ext`, so both spellings are checked.
TEST(Gdextension, LoaderScriptReportsAMissingModule) {
  if (!have_node()) GTEST_SKIP() << "node is not installed";
  std::string prelude = "var Module = {};\nvar LDSO = { loadedLibsByName: {} };";
  EXPECT_EQ(run_script(prelude, "my-ext"),
            "Quorvel could not find the Wasm module 'my_ext.wasm', needed to load the 'my-ext' "
            "crate. Please ensure a file named 'my_ext.wasm' exists in the game's web export "
            "files. This may require updating Wasm paths in the crate's corresponding "
            "'.gdextension' file, or just renaming the Wasm file to the correct name "
            "otherwise.\n"
            "thrown: Wasm module 'my_ext.wasm' not found. Check the console for more "
            "information.\n"
            "Module: {}\n");
}

}  // namespace
}  // namespace quorvel::gdextension

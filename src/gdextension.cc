// #[gdextension] on `unsafe impl ExtensionLibrary for MyExtension {}`: the block, without
// its outer attributes, and the exported C entry function that hands the engine's call to
// the runtime's loader. Web builds first run a loader script that finds the library's
// WebAssembly module and runs the plugin registrations it exports.
#include "src/gdextension.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/quote/quote.h"
#include "src/util/error.h"
#include "src/util/ident.h"
#include "src/util/impl_checks.h"
#include "src/util/kv_parser.h"

namespace quorvel::gdextension {

namespace {

using util::bail_fn;

// Runs after `var pkgName = '<crate name>';`. Emscripten keeps no list of the constructors
// of a side module, so the registrations that `plugin_add!` makes in web builds are module
// exports named `rust_quorvel_registrant_*`, run here one by one.
constexpr std::string_view kLoaderScript = R"js(
var libName = pkgName.replaceAll('-', '_') + '.wasm';
if (!(libName in LDSO.loadedLibsByName)) {
  console.error(`Quorvel could not find the Wasm module '${libName}', needed to load the '${pkgName}' crate. Please ensure a file named '${libName}' exists in the game's web export files. This may require updating Wasm paths in the crate's corresponding '.gdextension' file, or just renaming the Wasm file to the correct name otherwise.`);
  throw new Error(`Wasm module '${libName}' not found. Check the console for more information.`);
}
var dso = LDSO.loadedLibsByName[libName];
var dso_exports = ('module' in dso) ? dso['module'] : dso['exports'];
var registrants = [];
for (var sym in dso_exports) {
  if (sym.startsWith('dynCall_')) {
    if (!(sym in Module)) {
      console.log(`Patching Module with ${sym}`);
      Module[sym] = dso_exports[sym];
    }
  } else if (sym.startsWith('rust_quorvel_registrant_')) {
    registrants.push(sym);
  }
}
for (var sym of registrants) {
  console.log(`Running registrant ${sym}`);
  dso_exports[sym]();
}
console.log("Added", registrants.length, "plugins to registry!");
)js";

// The script as one raw string literal `r#"..."#`.
Literal loader_script_literal() {
  return Literal::from_text("r#\"" + std::string(kLoaderScript) + "\"#");
}

const Template kEmscriptenPreregistration(R"(
    #[cfg(target_os = "emscripten")]
    fn emscripten_preregistration() {
      let script = std::ffi::CString::new(concat!(
        "var pkgName = '", env!("CARGO_PKG_NAME"), "';", #script
      )).expect("Unable to create CString from script");
      extern "C" { fn emscripten_run_script(script: *const std::ffi::c_char); }
      unsafe { emscripten_run_script(script.as_ptr()); }
    }
  )");

TokenStream make_emscripten_preregistration() {
  return quote(kEmscriptenPreregistration, {{"script", loader_script_literal()}});
}

// The entry function, and a check by the compiler that it fits the engine's function-pointer
// type.
const Template kEntryFunction(R"(
    #[no_mangle]
    unsafe extern "C" fn #entry(
      get_proc_address: ::quorvel::sys::GDExtensionInterfaceGetProcAddress,
      library: ::quorvel::sys::GDExtensionClassLibraryPtr,
      init: *mut ::quorvel::sys::GDExtensionInitialization,
    ) -> ::quorvel::sys::GDExtensionBool {
      #[cfg(target_os = "emscripten")]
      emscripten_preregistration();
      ::quorvel::init::__quorvel_load_library::<#extension>(get_proc_address, library, init)
    }

    fn __static_type_check() {
      let _unused: ::quorvel::sys::GDExtensionInitializationFunction = Some(#entry);
    }

    #[cfg(target_os = "linux")]
    ::quorvel::sys::register_hot_reload_workaround!();
  )");

TokenStream make_entry_function(const Ident& entry, const parse::Type& extension) {
  return quote(kEntryFunction, {{"entry", entry}, {"extension", extension}});
}

}  // namespace

const Template kEntryPointDeprecated(
    "::quorvel::__deprecated::emit_deprecated_warning!(gdextension_entry_point);");

Result<TokenStream> attribute_gdextension(parse::Item item) {
  parse::Impl* impl = item.as_impl();
  if (!impl) return bail_fn("#[gdextension] can only be applied to trait impls", item);
  TRY_VOID(util::validate_impl(*impl, "ExtensionLibrary", "gdextension"));
  if (!impl->unsafe_kw) {
    return bail_fn(
        "`impl ExtensionLibrary` must be marked unsafe, to confirm your opt-in to Quorvel's "
        "safety model",
        impl->impl_kw);
  }

  // The block is emitted without any outer attribute, ours included.
  std::vector<parse::Attribute> attributes = std::move(impl->attributes);
  impl->attributes.clear();
  TRY(util::KvParser parser, util::KvParser::parse_required(attributes, "gdextension", *impl));
  TRY(std::optional<Ident> entry_point, parser.handle_ident("entry_point"));
  TRY(std::optional<Ident> entry_symbol, parser.handle_ident("entry_symbol"));
  TRY_VOID(std::move(parser).finish());
  if (entry_point && entry_symbol) {
    return bail_fn(
        "Cannot specify both `entry_point` and `entry_symbol` in #[gdextension] attribute",
        impl->impl_kw);
  }
  Ident entry = entry_symbol  ? *entry_symbol
                : entry_point ? *entry_point
                              : util::ident("quorvel_rust_init");

  TokenStream out;
  if (entry_point) {
    out.extend(quote(kEntryPointDeprecated));
  }
  out.extend(impl->to_tokens());
  out.extend(make_emscripten_preregistration());
  out.extend(make_entry_function(entry, impl->self_ty));
  return out;
}

}  // namespace quorvel::gdextension

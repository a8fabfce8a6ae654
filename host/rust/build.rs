//! Builds the C++ core (the C entry point with the macros and the platform layer) with
//! CMake into OUT_DIR and links it statically, with the C++ standard library.

use std::env;
use std::path::{Path, PathBuf};
use std::process::Command;

fn run(cmd: &mut Command) {
    let shown = format!("{:?}", cmd);
    let status = cmd
        .status()
        .unwrap_or_else(|e| panic!("cannot run {shown}: {e} (CMake and a C++20 compiler are needed)"));
    if !status.success() {
        panic!("{shown} failed with {status}");
    }
}

fn has_ninja() -> bool {
    Command::new("ninja").arg("--version").output().map(|o| o.status.success()).unwrap_or(false)
}

fn main() {
    let manifest = PathBuf::from(env::var("CARGO_MANIFEST_DIR").unwrap());
    let root = manifest.join("../..").canonicalize().expect("the repository root");
    let build = PathBuf::from(env::var("OUT_DIR").unwrap()).join("core");

    for dir in ["CMakeLists.txt", "platform", "src", "host/abi"] {
        println!("cargo:rerun-if-changed={}", root.join(dir).display());
    }
    println!("cargo:rerun-if-env-changed=CXX");

    let mut configure = Command::new("cmake");
    configure.arg("-S").arg(&root).arg("-B").arg(&build);
    if has_ninja() && !build.join("CMakeCache.txt").exists() {
        configure.args(["-G", "Ninja"]);
    }
    configure.args([
        "-DCMAKE_BUILD_TYPE=Release",
        "-DQUORVEL_TESTS=OFF",
        "-DQUORVEL_BENCH=OFF",
        "-DQUORVEL_FUZZ=OFF",
        "-DQUORVEL_SANITIZE=OFF",
        "-DQUORVEL_WERROR=OFF",
    ]);
    run(&mut configure);

    let jobs = env::var("NUM_JOBS").unwrap_or_else(|_| "4".into());
    run(Command::new("cmake")
        .arg("--build")
        .arg(&build)
        .args(["--target", "quorvel_abi", "--parallel", &jobs]));

    link(&build);
}

fn link(build: &Path) {
    println!("cargo:rustc-link-search=native={}", build.display());
    for lib in ["quorvel_abi", "quorvel_core", "quorvel_platform"] {
        println!("cargo:rustc-link-lib=static={lib}");
    }
    let target = env::var("TARGET").unwrap_or_default();
    let cxx = if target.contains("apple") || target.contains("freebsd") { "c++" } else { "stdc++" };
    println!("cargo:rustc-link-lib=dylib={cxx}");
}

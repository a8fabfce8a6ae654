#!/usr/bin/env bash
# Packages the plug-in crate (`cargo package`, offline) and shows that the package stands
# on its own: unpacked into a scratch folder outside the repository, it builds as the path
# dependency of a small crate that uses a macro against the stand-in runtime of the
# compiler tests and runs, its release build reuses the debug build's objects of the C++
# core, its documentation builds without warnings, and its doc tests pass. Prints the time
# of the package's cold build there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh" crate
export CARGO_NET_OFFLINE=true
target="${QUORVEL_PACKAGE_TARGET:-$root/build/package-target}"
version="$(sed -n 's/^version = "\(.*\)"/\1/p' "$root/host/rust/Cargo.toml")"

# Verifies too: cargo builds the unpacked package once.
(cd "$root/host/rust" && cargo package --offline --allow-dirty --quiet --target-dir "$target")
crate_file="$target/package/quorvel-macros-$version.crate"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tar -xzf "$crate_file" -C "$work"
package="$work/quorvel-macros-$version"
if [ -e "$package/core/platform" ] && [ -L "$package/core/platform" ]; then
  echo "package: core/platform is a link in the package, not the sources"; exit 1
fi
cp -r "$root/tests/rustc/workers/quorvel" "$work/quorvel"
# The stand-in re-exports the macros: from the package, like the user crate.
sed -i "s|^quorvel-macros = { path = \"[^\"]*\"|quorvel-macros = { path = \"../quorvel-macros-$version\"|" \
  "$work/quorvel/Cargo.toml"
grep -q "path = \"../quorvel-macros-$version\"" "$work/quorvel/Cargo.toml" ||
  { echo "package: the stand-in runtime's dependency on quorvel-macros was not redirected"; exit 1; }
mkdir -p "$work/user/src"
cat >"$work/user/Cargo.toml" <<TOML
[package]
name = "user"
version = "0.1.0"
edition = "2021"
publish = false

[dependencies]
quorvel = { path = "../quorvel" }
quorvel-macros = { path = "../quorvel-macros-$version" }

[workspace]
TOML
cat >"$work/user/src/main.rs" <<'RUST'
use quorvel::obj::AsDyn;
use quorvel_macros::verev_dyn;

trait Health {
    fn hitpoints(&self) -> i32;
}

struct Monster;

#[verev_dyn]
impl Health for Monster {
    fn hitpoints(&self) -> i32 {
        10
    }
}

fn main() {
    let monster = Monster;
    println!("hitpoints {}", AsDyn::<dyn Health>::dyn_upcast(&monster).hitpoints());
}
RUST

export CARGO_TARGET_DIR="$work/target"
start=$(date +%s%N)
(cd "$work/user" && cargo build --offline --quiet)
ms=$((($(date +%s%N) - start) / 1000000))
echo "package: cold build of the packaged crate and a user crate: $((ms / 1000)).$(printf %03d $((ms % 1000))) s"
# The release build of the same target folder uses the debug build's objects of the core.
objects() { ls "$work/target/quorvel-core/objects"; }
debug_objects="$(objects)"
(cd "$work/user" && cargo build --offline --quiet --release)
if [ "$(objects)" != "$debug_objects" ]; then
  echo "package: the release build compiled the C++ core again:"
  diff <(echo "$debug_objects") <(objects); exit 1
fi
out="$(cd "$work/user" && cargo run --offline --quiet)"
if [ "$out" != "hitpoints 10" ]; then
  echo "package: the user crate printed '$out', expected 'hitpoints 10'"; exit 1
fi
(cd "$work/user" && RUSTDOCFLAGS="-D warnings" cargo doc --offline --quiet --no-deps -p quorvel-macros)
(cd "$package" && cargo test --offline --quiet --doc >/dev/null)
echo "package: quorvel-macros-$version.crate builds on its own; its docs and doc tests pass"

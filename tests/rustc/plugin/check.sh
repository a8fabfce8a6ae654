#!/usr/bin/env bash
# Builds the plug-in, compiles a crate of failing macro calls with it and compares the
# compiler's errors (JSON diagnostics: message, line, column) with quorvel-expand's.
source "$(dirname "$0")/../suite.sh" "$@"

compile_fail_cases --against-expander . src/lib.rs
# The same with the bridge compiled as a module of the plug-in, as when its optimized library
# cannot be built.
QUORVEL_BRIDGE_INLINE=1 compile_fail_cases --against-expander . src/lib.rs
finish

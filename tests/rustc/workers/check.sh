#!/usr/bin/env bash
# Compiler tests of #[verev_dyn], #[gdextension], #[itest] and #[bench]:
#  1. app/ uses every form of the four macros, builds (the deprecated `entry_point` key
#     draws its warning), and its run prints exactly app/expected.txt;
#  2. fail/ compiles the error cases of tests/expand/*; every compiler error (message,
#     line, column) must equal what quorvel-expand reports for the same file.
source "$(dirname "$0")/../suite.sh" "$@"

build_app app
expect_warnings app --allow-others 'app/src/extensions.rs:31: [deprecated] gdextension_entry_point'
run_app_against_expected app
compile_fail_cases --against-expander fail
finish

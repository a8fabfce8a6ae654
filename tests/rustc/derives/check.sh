#!/usr/bin/env bash
# Compiler tests of the conversion derives:
#  1. app/ derives all three on user-style types, builds, and its run checks conversions,
#     rejected values and hints;
#  2. fail/ compiles the error cases of tests/expand/convert_*; the compiler's errors
#     (message, line, column) must be each case's expected.err, which the expansion tests
#     hold quorvel-expand to. The compiler reports a diagnostic repeated at one place (one
#     failure of several derives on one item) once, so repeats in expected.err count once.
source "$(dirname "$0")/../suite.sh" "$@"

build_app app
run_app_to_line app "derives: all checks passed"
compile_fail_cases --once fail
finish

#!/usr/bin/env bash
# Compiler tests of class properties:
#  1. app/ declares a class with `#[var]` and `#[export]` fields of every kind; it builds
#     (the deprecated `radians` range flag draws its one warning) and its run, which
#     registers the properties and calls the generated accessors, prints app/expected.txt;
#  2. fail/ compiles the error cases of tests/expand/class_var_errors and
#     class_export_errors; the compiler's errors (message, line, column) must be each
#     case's expected.err, which the expansion tests hold quorvel-expand to.
#  3. missing/ names a getter that the class lacks: the build fails at that name in
#     `#[var]`, and at the derive, whose funcs-collection path names it too.
source "$(dirname "$0")/../suite.sh" "$@"

build_app app
expect_warnings app export_range_radians
run_app_against_expected app
compile_fail_cases fail
expect_build_errors missing \
  'missing/src/lib.rs:10:17: no function or associated item named `read_level` found for struct `Gauge` in the current scope' \
  'missing/src/lib.rs:7:10: no function or associated item named `read_level` found for struct `__quorvel_Gauge_Funcs` in the current scope'
finish

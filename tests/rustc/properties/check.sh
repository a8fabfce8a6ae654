#!/usr/bin/env bash
# Compiler tests of class properties:
#  1. app/ declares a class with `#[var]` and `#[export]` fields of every kind; it builds
#     (the deprecated `radians` range flag draws its one warning) and its run, which
#     registers the properties and calls the generated accessors, prints app/expected.txt;
#  2. fail/ compiles the error cases of tests/expand/class_var_errors and
#     class_export_errors; the compiler's errors (message, line, column) must be each
#     case's expected.err, which the expansion tests hold quorvel-expand to.
source "$(dirname "$0")/../suite.sh" "$@"

build_app app
expect_warnings app export_range_radians
run_app_against_expected app
compile_fail_cases fail
finish

#!/usr/bin/env bash
# Compiler tests of `#[class]` and the field attributes:
#  1. app/ takes the classes of tests/expand/class_field_hints, whose base and on-ready
#     fields are marked by `#[hint]` behind type aliases, with initial values of every kind
#     and a user function `base` in one; it builds (the deprecated `#[init(default)]` draws
#     its one warning, at the attribute) and its run, which builds the objects and fills
#     their on-ready fields, prints app/expected.txt;
#  2. fail/ compiles the error cases of tests/expand/class_attribute_errors,
#     class_field_attribute_errors and class_field_collected_errors; the compiler's errors
#     (message, line, column) must be each case's expected.err, which the expansion tests
#     hold quorvel-expand to.
source "$(dirname "$0")/../suite.sh" "$@"

build_app app
expect_warnings app '../../expand/class_field_hints/input.rs:29:6: init_default'
run_app_against_expected app
compile_fail_cases fail
finish

#!/usr/bin/env bash
# Compiler tests of the class derive:
#  1. app/ declares classes of every shape (generated constructor, user constructor, no
#     constructor, renamed, non-ASCII names, editor plugin, tool, internal, on-ready fields,
#     deprecated keys); it builds with exactly the three deprecation warnings, and its run,
#     which lists the registered classes, makes instances through their registrations and
#     runs their `_ready`, prints app/expected.txt;
#  2. missing/ declares a class without a constructor: its build fails with the one
#     unmet-bound error of the constructor check, at the class's name;
#  3. fail/ compiles the error cases of tests/expand/class_errors and class_field_errors;
#     the compiler's errors (message, line, column) must be each case's expected.err, which
#     the expansion tests hold quorvel-expand to.
source "$(dirname "$0")/../suite.sh" "$@"

build_app app
expect_warnings app class_editor_plugin class_hidden init_default
run_app_against_expected app
expect_build_errors missing 'missing/src/lib.rs:8:12: [E0277] VerevDefault'
compile_fail_cases fail
finish

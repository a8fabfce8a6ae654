#!/usr/bin/env bash
# Compiler tests of the function registration: app/ holds the registration blocks and
# virtual callbacks of a sample class (the unit tests hold the generators to
# app/src/registrations.rs); it must build against the stand-in runtime, and its run, which
# calls every method through its wrappers, must print exactly app/expected.txt.
source "$(dirname "$0")/../suite.sh" "$@"

build_app app
run_app_against_expected app
finish

#!/usr/bin/env bash
# Compiler tests of interface impl blocks: app/ holds classes with `#[verev_api]` interface
# blocks; it must build against the stand-in runtime, and its run, which creates objects
# through the registered constructors and calls the registered callbacks and virtuals as
# the engine does, must print exactly app/expected.txt.
source "$(dirname "$0")/../suite.sh" "$@"

build_app app
# The runtime's diagnostic lines ("   Register fn: ...") are left out: their order follows
# the order in which the linker placed the blocks' pre-main code.
run_app_against_expected app --without '^   Register fn:'
finish

#!/usr/bin/env bash
# Compiler tests of #[verev_api] on inherent impl blocks: app/ holds a derived class with a primary
# and a secondary block; it must build against the stand-in runtime without warnings from
# the generated code, and its run, which registers the class and calls its methods, must
# print exactly app/expected.txt. The pushes of the two blocks run in the order in which the
# linker lays out their pre-main functions, so the app lists the registrations of the
# primary block first; within a block they come in the members' order.
source "$(dirname "$0")/../suite.sh" "$@"

build_app app
expect_warnings app --own
# The runtime's own "Register fn" lines come in the blocks' push order; the app prints the
# registrations primary block first.
run_app_against_expected app --without '^   Register fn:'
finish

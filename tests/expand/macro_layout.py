#!/usr/bin/env python3
"""Lays out the registration macro calls that rustfmt leaves on one line.

rustfmt formats no macro call whose arguments are not Rust expressions, so
`plugin_add!(REGISTRY in PATH; VALUE);` stays one line of hundreds of characters. This
puts REGISTRY in PATH and VALUE on lines of their own and formats VALUE with rustfmt, as a
person writes the call. Reads standard input, writes standard output; only spaces and line
breaks change (quorvel-golden --layout mends the commas rustfmt adds).
"""
import re
import subprocess
import sys

CALL = re.compile(r"^(\s*)(\S*plugin_add!)\((\w+ in [^;()]+);\s*(.*)\);$")
# As quorvel-expand --pretty runs it: the tokens keep their order.
RUSTFMT = ["rustfmt", "--edition", "2021", "--config",
           "reorder_imports=false,reorder_modules=false,remove_nested_parens=false,"
           "merge_derives=false"]


def formatted(value, indent):
    width = max(40, 100 - len(indent))
    try:
        run = subprocess.run(RUSTFMT + ["--config", f"max_width={width}"],
                             input=f"fn f() {{\n    {value}\n}}\n", capture_output=True,
                             text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    body = run.stdout.splitlines()[1:-1]
    return [indent + "    " + line[4:] if line else line for line in body]


def main():
    for line in sys.stdin.read().splitlines():
        m = CALL.match(line)
        value = formatted(m.group(4), m.group(1)) if m and len(line) > 100 else None
        if value is None:
            print(line)
            continue
        indent = m.group(1)
        print(f"{indent}{m.group(2)}(")
        print(f"{indent}    {m.group(3)};")
        print("\n".join(value))
        print(f"{indent});")


main()

"""The compiler's errors as quorvel-expand reports them: one line per error,
`FILE:LINE:COL: error: MESSAGE`, a line break in MESSAGE written `\\n`.

    diagnostics.py [--file PATH] [--show-as NAME] [--once] [--lines] INPUT

INPUT is the output of `cargo build --message-format=json`, run in the workspace root (FILE
is the path of the error's primary span, relative to that root). With --lines, INPUT holds
such error lines already (quorvel-expand's standard error, an expected.err), which are put in
the same order, so that the two can be compared with diff.

Errors are ordered by file, then line; errors of one line keep their order (the compiler and
quorvel-expand report the entries of one failure in entry order, different lines in either
order). A panicking macro counts with its panic's message, which the compiler gives in a note
and quorvel-expand reports itself. A span inside a macro's expansion counts at the call site.

  --file PATH     only the errors in PATH (relative to the workspace root)
  --show-as NAME  NAME in place of the file in every line
  --once          an error repeated at one place counts once (the compiler reports one
                  failure of several derives on one item once)
  --lines         INPUT holds error lines, not cargo's JSON
"""
import argparse
import re
import sys

from cargo_messages import messages, normal_path

PANICKED = ("proc-macro derive panicked", "custom attribute panicked")
LINE = re.compile(r"(.*?):(\d+):(\d+): error: (.*)")


def message_of(diag):
    text = diag["message"]
    if text in PANICKED:
        for child in diag["children"]:
            if child["message"].startswith("message: "):
                text = child["message"][len("message: "):]
    return text.replace("\n", "\\n")


def call_site(span):
    # A span the compiler made while expanding a macro (its file is `<...>`) stands for the
    # macro call that produced it.
    while span["file_name"].startswith("<") and span.get("expansion"):
        span = span["expansion"]["span"]
    return span


def compiler_errors(path):
    errors = []
    for msg in messages(path):
        if msg.get("reason") != "compiler-message" or msg["message"]["level"] != "error":
            continue
        diag = msg["message"]
        spans = [s for s in diag["spans"] if s["is_primary"]]
        if not spans:
            continue
        span = call_site(spans[0])
        errors.append((normal_path(span["file_name"]), span["line_start"], span["column_start"],
                       message_of(diag)))
    return errors


def listed_errors(path):
    errors = []
    for raw in open(path, encoding="utf-8"):
        line = raw.rstrip("\n")
        match = LINE.fullmatch(line)
        if not match:
            sys.exit(f"{path}: not an error line: {line}")
        errors.append((normal_path(match[1]), int(match[2]), int(match[3]), match[4]))
    return errors


def main():
    parser = argparse.ArgumentParser(usage=__doc__.split("\n\n")[1].strip())
    parser.add_argument("input")
    parser.add_argument("--file")
    parser.add_argument("--show-as")
    parser.add_argument("--once", action="store_true")
    parser.add_argument("--lines", action="store_true")
    args = parser.parse_args()

    errors = (listed_errors if args.lines else compiler_errors)(args.input)
    if args.file is not None:
        errors = [e for e in errors if e[0] == normal_path(args.file)]
    seen = set()
    for file, line, col, text in sorted(errors, key=lambda e: (e[0], e[1])):
        out = f"{args.show_as or file}:{line}:{col}: error: {text}"
        if args.once and out in seen:
            continue
        seen.add(out)
        print(out)


main()

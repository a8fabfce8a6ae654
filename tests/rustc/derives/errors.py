"""The compiler's errors in the error cases of the expansion tests, each case's in the form
of its expected.err (`input.rs:LINE:COL: error: MESSAGE`), compared with that file.

    errors.py CARGO_JSON CASE_DIR...

A panicking macro counts with its panic's message, which the compiler gives in a note and
quorvel-expand reports itself. The compiler reports a diagnostic repeated at one place
(one failure of several derives on one item) once, so repeats in expected.err count once."""
import json
import os
import sys
from collections import defaultdict

PANICKED = ("proc-macro derive panicked", "custom attribute panicked")

json_file, cases = sys.argv[1], sys.argv[2:]
found = defaultdict(list)
for raw in open(json_file, encoding="utf-8"):
    msg = json.loads(raw)
    if msg.get("reason") != "compiler-message" or msg["message"]["level"] != "error":
        continue
    diag = msg["message"]
    spans = [s for s in diag["spans"] if s["is_primary"]]
    if not spans:
        continue
    text = diag["message"]
    if text in PANICKED:
        for child in diag["children"]:
            if child["message"].startswith("message: "):
                text = child["message"][len("message: "):]
    s = spans[0]
    case = os.path.basename(os.path.dirname(os.path.normpath(s["file_name"])))
    line = f"input.rs:{s['line_start']}:{s['column_start']}: error: {text}".replace("\n", "\\n")
    found[case].append((s["line_start"], line))


def once(lines):
    seen, out = set(), []
    for line in lines:
        if line not in seen:
            seen.add(line)
            out.append(line)
    return out


failed = False
for case_dir in cases:
    case = os.path.basename(os.path.normpath(case_dir))
    # Errors of different lines come in either order; errors of one line keep theirs.
    got = once(line for _, line in sorted(found.pop(case, []), key=lambda e: e[0]))
    want = once(open(os.path.join(case_dir, "expected.err"), encoding="utf-8").read().splitlines())
    if got != want:
        failed = True
        print(f"{case}: the compiler's errors differ from expected.err")
        for line in want:
            if line not in got:
                print("  expected only:", line)
        for line in got:
            if line not in want:
                print("  compiler only:", line)
for case, errors in found.items():
    failed = True
    print(f"unexpected compiler errors in {case}: {[line for _, line in errors]}")
if not failed:
    print(f"{len(cases)} error cases: the compiler agrees with expected.err")
sys.exit(1 if failed else 0)

"""Errors of one source file from cargo's JSON messages, one line each, sorted:
`LINE:COL: MESSAGE`, with ` (message: ...)` appended for a macro that panicked."""
import json
import sys

path, file = sys.argv[1], sys.argv[2]
lines = []
for raw in open(path, encoding="utf-8"):
    try:
        msg = json.loads(raw)
    except ValueError:
        continue
    if msg.get("reason") != "compiler-message":
        continue
    diag = msg["message"]
    if diag["level"] != "error":
        continue
    spans = [s for s in diag["spans"] if s["is_primary"] and s["file_name"].endswith(file)]
    if not spans:
        continue
    text = diag["message"]
    for child in diag["children"]:
        if child["message"].startswith("message: "):
            text += " (" + child["message"] + ")"
    lines.append((spans[0]["line_start"], spans[0]["column_start"], text))
for line, col, text in sorted(lines):
    print(f"{line}:{col}: {text}")

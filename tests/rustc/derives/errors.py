"""The errors of one source file, one line each (`LINE:COL: MESSAGE`), sorted by line;
errors of one line keep their order. Reads cargo's JSON messages (`--json FILE`) or
quorvel-expand's standard error (`--expander FILE`). A panicking macro counts with its
panic's message, which the compiler gives in a note. The compiler reports a diagnostic
repeated at one place once, so repeats are dropped from both."""
import json
import re
import sys

mode, path, source = sys.argv[1], sys.argv[2], sys.argv[3]
errors = []
for raw in open(path, encoding="utf-8"):
    if mode == "--expander":
        m = re.fullmatch(re.escape(source) + r":(\d+):(\d+): error: (.*)\n?", raw)
        if not m:
            sys.exit("unexpected line from quorvel-expand: " + raw)
        errors.append((int(m.group(1)), int(m.group(2)), m.group(3)))
        continue
    try:
        msg = json.loads(raw)
    except ValueError:
        continue
    if msg.get("reason") != "compiler-message":
        continue
    diag = msg["message"]
    spans = [s for s in diag["spans"] if s["is_primary"] and s["file_name"].endswith(source)]
    if diag["level"] != "error" or not spans:
        continue
    text = diag["message"]
    if text == "proc-macro derive panicked":
        for child in diag["children"]:
            if child["message"].startswith("message: "):
                text = child["message"][len("message: "):]
    errors.append((spans[0]["line_start"], spans[0]["column_start"], text.replace("\n", "\\n")))
seen = set()
for line, col, text in sorted(errors, key=lambda e: e[0]):
    if (line, col, text) not in seen:
        seen.add((line, col, text))
        print(f"{line}:{col}: {text}")

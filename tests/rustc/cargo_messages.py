"""What the suites read from the output of `cargo build --message-format=json`.

    cargo_messages.py errors JSON
    cargo_messages.py artifact JSON KIND
    cargo_messages.py expect JSON --level LEVEL [--from DIR] [--allow-others] [EXPECTED...]

errors      prints the compiler's rendered errors (a failed build's report)
artifact    prints the path of the one file of target kind KIND (`bin`, `cdylib`...) that
            the build made
expect      holds the compiler's diagnostics of LEVEL (`warning` or `error`) to EXPECTED,
            each written `[FILE:LINE[:COL]: ][[CODE] ]TEXT`: exactly one diagnostic has
            TEXT in its message (and CODE as its code), and that one stands at FILE:LINE:COL
            where they are given (the place of its primary span; FILE relative to the
            workspace root); no other diagnostic of LEVEL may be reported.

  --from DIR      only the diagnostics of the package in DIR count
  --allow-others  diagnostics that no EXPECTED names may be reported as well
"""
import argparse
import json
import os
import re
import sys

EXPECTED = re.compile(r"(?:(?P<file>[^:\s]+):(?P<line>\d+)(?::(?P<col>\d+))?: )?"
                      r"(?:\[(?P<code>[^\]]+)\] )?(?P<text>.+)")


def normal_path(path):
    return os.path.normpath(os.path.relpath(path) if os.path.isabs(path) else path)


def messages(path):
    for raw in open(path, encoding="utf-8"):
        if raw.startswith("{"):
            yield json.loads(raw)


def diagnostics(path, level, package_dir=None):
    manifest = package_dir and os.path.abspath(os.path.join(package_dir, "Cargo.toml"))
    found = []
    for msg in messages(path):
        if msg.get("reason") != "compiler-message" or msg["message"]["level"] != level:
            continue
        if manifest and os.path.abspath(msg.get("manifest_path", "")) != manifest:
            continue
        diag = msg["message"]
        spans = [s for s in diag["spans"] if s["is_primary"]] or diag["spans"]
        span = spans[0] if spans else {"file_name": "?", "line_start": 0, "column_start": 0}
        found.append({
            "file": normal_path(span["file_name"]),
            "line": span["line_start"],
            "col": span["column_start"],
            "code": (diag["code"] or {}).get("code"),
            "message": diag["message"],
        })
    return found


def describe(d):
    code = f"[{d['code']}] " if d["code"] else ""
    return f"{d['file']}:{d['line']}:{d['col']}: {code}{d['message']}"


def names(expected, d):
    return expected["text"] in d["message"] and expected["code"] in (None, d["code"])


def stands_at(expected, d):
    return ((expected["file"] is None or normal_path(expected["file"]) == d["file"])
            and (expected["line"] is None or int(expected["line"]) == d["line"])
            and (expected["col"] is None or int(expected["col"]) == d["col"]))


def expect(args):
    found = diagnostics(args.json, args.level, args.package_dir)
    problems = []
    for spec in args.expected:
        expected = EXPECTED.fullmatch(spec)
        if not expected:
            sys.exit(f"cargo_messages.py: not an expected diagnostic: {spec}")
        hits = [d for d in found if names(expected, d)]
        if len(hits) != 1:
            problems.append(f"expected one {args.level} {spec}, found {len(hits)}")
        elif not stands_at(expected, hits[0]):
            problems.append(f"expected the {args.level} {spec}, found it at {describe(hits[0])}")
    if not args.allow_others:
        for d in found:
            if not any(names(EXPECTED.fullmatch(spec), d) for spec in args.expected):
                problems.append(f"unexpected {args.level}: {describe(d)}")
    if problems:
        print("\n".join(problems))
        print(f"all of them ({len(found)}):")
        print("\n".join("  " + describe(d) for d in found) or "  none")
        sys.exit(1)


def errors(args):
    for msg in messages(args.json):
        if msg.get("reason") == "compiler-message" and msg["message"]["level"] == "error":
            print(msg["message"]["rendered"])


def artifact(args):
    files = [m.get("executable") or m["filenames"][0] for m in messages(args.json)
             if m.get("reason") == "compiler-artifact" and args.kind in m["target"]["kind"]]
    if len(files) != 1:
        sys.exit(f"cargo_messages.py: the build made {len(files)} files of kind {args.kind}, not one")
    print(files[0])


def main():
    parser = argparse.ArgumentParser(usage=__doc__.split("\n\n")[1].strip())
    commands = parser.add_subparsers(dest="command", required=True)
    for name, run in [("errors", errors), ("artifact", artifact), ("expect", expect)]:
        command = commands.add_parser(name)
        command.set_defaults(run=run)
        command.add_argument("json")
    commands.choices["artifact"].add_argument("kind")
    commands.choices["expect"].add_argument("--level", required=True, choices=["warning", "error"])
    commands.choices["expect"].add_argument("--from", dest="package_dir")
    commands.choices["expect"].add_argument("--allow-others", action="store_true")
    commands.choices["expect"].add_argument("expected", nargs="*")
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()

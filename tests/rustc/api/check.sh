#!/usr/bin/env bash
# Compiler tests of #[verev_api] on inherent impl blocks: app/ holds a derived class with a primary
# and a secondary block; it must build against the stand-in runtime without warnings from
# the generated code, and its run, which registers the class and calls its methods, must
# print exactly app/expected.txt. The pushes of the two blocks run in the order in which the
# linker lays out their pre-main functions, so the app lists the registrations of the
# primary block first; within a block they come in the members' order.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! cargo build --offline --quiet -p api-app --message-format=json >"$work/build.json"; then
  python3 -c 'import json, sys
for line in open(sys.argv[1]):
    m = json.loads(line)
    if m.get("reason") == "compiler-message":
        print(m["message"]["rendered"])' "$work/build.json" | head -80
  echo "app/ does not build"; exit 1
fi
python3 - "$work/build.json" <<'PY'
import json, sys
warnings = []
for line in open(sys.argv[1]):
    m = json.loads(line)
    if m.get("reason") == "compiler-message" and m["message"]["level"] == "warning":
        if "api-app" in m.get("package_id", "") or "api/app" in m.get("manifest_path", ""):
            warnings.append(m["message"]["rendered"])
if warnings:
    sys.exit("app/ builds with warnings:\n" + "\n".join(warnings))
PY
# The runtime's own "Register fn" lines come in the blocks' push order; the app prints the
# registrations primary block first.
"${CARGO_TARGET_DIR:-$here/target}/debug/api-app" | grep -v '^   Register fn:' >"$work/app.out"
diff -u app/expected.txt "$work/app.out"

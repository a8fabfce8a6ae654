"""Drives rust-analyzer's proc-macro server (the toolchain's
libexec/rust-analyzer-proc-macro-srv) with the plug-in, as the IDE does.

    server.py probe SERVER DYLIB
    server.py check SERVER DYLIB EXPANDER CASE...

probe   prints the server's answers to the version check and the macro list
check   asks the server for the version and the macro table, then expands each item of
        every CASE file (each item is one call of the macro named by its first attribute)
        and holds every answer to what `quorvel-expand --calls` makes of the same file,
        token for token; prints what differs and exits 1 if anything does

The server speaks one JSON object per line. A token tree travels flattened: `subtree`
holds five numbers per group (open span, close span, delimiter, first and end index into
`token_tree`), the root first; `token_tree` holds one number per tree, its index into its
table shifted left by two with the table in the low bits (0 group, 1 literal, 2 punct,
3 ident); `ident` holds three numbers per identifier (span, text, raw), `punct` three
(span, character, joint), `literal` four (span, text, kind, suffix text or none) and
`text` the texts. In the server's default span mode a span is a number of the caller's
choosing, which comes back on the output tokens that carry it: here the input's tokens are
numbered from 1 in order (a group takes two numbers, its open and its close delimiter), and
the call site, mixed site and definition site take numbers of their own.
"""
import json
import os
import re
import subprocess
import sys

CALL_SITE = 1_000_000
MIXED_SITE = 1_000_001
DEF_SITE = 1_000_002
NONE = 0xFFFFFFFF
API_VERSION = 6
ENV = {"RUST_ANALYZER_INTERNALS_DO_NOT_USE": "this is unstable"}

# The table that the plug-in declares, in its order; __mixed_site_check is the compiler
# tests' own macro, declared by the feature that every test crate turns on.
MACROS = [["VerevClass", "CustomDerive"], ["verev_api", "Attr"], ["verev_dyn", "Attr"],
          ["VerevConvert", "CustomDerive"], ["Var", "CustomDerive"], ["Export", "CustomDerive"],
          ["itest", "Attr"], ["bench", "Attr"], ["gdextension", "Attr"],
          ["__mixed_site_check", "FuncLike"]]

OPEN = {"(": 1, "{": 2, "[": 3}
CLOSE = {1: ")", 2: "}", 3: "]"}
OPENING = {1: "(", 2: "{", 3: "["}


class Problem(Exception):
    pass


# ---- tokens ------------------------------------------------------------------------------
# A tree is ("ident", text), ("punct", char, joint), ("literal", text) or
# ("group", delimiter, [trees]), each with a span at the end ("group": open and close).

def lex(expander, path, text=None):
    """The token trees of a file (or of TEXT), as `quorvel-expand --tokens` lexes them."""
    run = subprocess.run([expander, "--tokens", "-" if text is not None else path],
                         input=text, capture_output=True, text=True)
    if run.returncode != 0:
        raise Problem(f"quorvel-expand --tokens {path} failed: {run.stderr.strip()}")
    lines = []
    for raw in run.stdout.removesuffix("\n").split("\n"):
        if re.match(r"\d+:\d+ ", raw):
            lines.append(raw)
        elif lines:
            lines[-1] += "\n" + raw  # a literal continued over lines
    stack = [[]]
    for line in lines:
        pos, kind, rest = line.split(" ", 2)
        if kind == "open":
            stack.append([("open", OPEN[rest], pos)])
        elif kind == "close":
            trees = stack.pop()
            stack[-1].append(("group", trees[0][1], trees[1:], trees[0][2], pos))
        elif kind == "punct":
            char, spacing = rest.split(" ")
            stack[-1].append(("punct", char, spacing == "joint", pos))
        else:
            stack[-1].append((kind, rest, pos))
    if len(stack) != 1:
        raise Problem(f"{path}: unbalanced groups in quorvel-expand --tokens")
    return stack[0]


def items(trees):
    """Top-level items: each ends with a `;` or a brace group at the top level."""
    found, current = [], []
    for tree in trees:
        current.append(tree)
        if tree[:2] == ("punct", ";") or tree[:2] == ("group", 2):
            found.append(current)
            current = []
    if current:
        found.append(current)
    return found


def render(trees, out=None):
    """Tokens as text, one token per line: kind, text and, for a punct, its spacing where
    it matters (before another punct)."""
    out = [] if out is None else out
    for i, tree in enumerate(trees):
        kind = tree[0]
        if kind == "group":
            if tree[1] == 0:
                render(tree[2], out)  # an invisible group leaves no trace in text
                continue
            out.append("open " + OPENING[tree[1]])
            render(tree[2], out)
            out.append("close " + CLOSE[tree[1]])
        elif kind == "punct":
            following = trees[i + 1] if i + 1 < len(trees) else None
            joint = tree[2] and following is not None and following[0] == "punct"
            out.append(f"punct {tree[1]}{' joint' if joint else ''}")
        else:
            out.append(f"{kind} {tree[1]}")
    return out


# ---- literals ----------------------------------------------------------------------------
# The server holds a literal as its kind, the text inside its quotes (or its digits) and
# its suffix. Kinds: 0 error, 1 byte, 2 char, 3 integer, 4 float, 5 string, 6 raw string,
# 7 byte string, 8 raw byte string, 9 C string, 10 raw C string; a raw one's number of
# hashes rides in the bits above the lowest byte.

QUOTED = [("b'", 1, "'"), ("'", 2, "'"), ('b"', 7, '"'), ('c"', 9, '"'), ('"', 5, '"')]
RAW = [("br", 8), ("cr", 10), ("r", 6)]


def split_literal(text):
    for prefix, kind, quote in QUOTED:
        if text.startswith(prefix):
            end = text.rindex(quote)
            return kind, text[len(prefix):end], text[end + 1:] or None
    for prefix, kind in RAW:
        m = re.fullmatch(prefix + r'(#*)"(.*)"\1(\w*)', text, re.S)
        if m:
            return kind | len(m.group(1)) << 8, m.group(2), m.group(3) or None
    m = re.fullmatch(r"(0x[0-9a-fA-F_]+|0o[0-7_]+|0b[01_]+|[0-9][0-9_]*(?:\.[0-9_]+)?"
                     r"(?:[eE][+-]?[0-9_]+)?\.?)(\w*)", text)
    if not m:
        raise Problem(f"cannot split the literal {text}")
    digits = m.group(1)
    is_float = not digits.startswith("0x") and re.search(r"[.eE]", digits) is not None
    return 4 if is_float else 3, digits, m.group(2) or None


def join_literal(kind, text, suffix):
    suffix = suffix or ""
    hashes = "#" * (kind >> 8)
    base = kind & 0xFF
    for prefix, k, quote in QUOTED:
        if k == base:
            return prefix + text + quote + suffix
    for prefix, k in RAW:
        if k == base:
            return f'{prefix}{hashes}"{text}"{hashes}{suffix}'
    if base in (3, 4):
        return text + suffix
    raise Problem(f"literal kind {kind} is unknown (text {text!r})")


# ---- the flat form -------------------------------------------------------------------------

class Numbering:
    """The spans handed to the server: each input token its own number, from 1."""

    def __init__(self):
        self.tokens = {}  # number -> (kind, text, position in the case file)
        self.next = 1

    def take(self, what):
        number = self.next
        self.next += 1
        self.tokens[number] = what
        return number


def flatten(trees, numbering):
    """The flat form of a stream, numbering its tokens' spans in order."""
    flat = {"subtree": [], "literal": [], "punct": [], "ident": [], "token_tree": [], "text": []}
    texts = {}

    def text(t):
        if t not in texts:
            texts[t] = len(flat["text"])
            flat["text"].append(t)
        return texts[t]

    def span(tree):
        if tree[0] == "group":
            return (numbering.take(("open", OPENING[tree[1]], tree[3])),
                    numbering.take(("close", CLOSE[tree[1]], tree[4])))
        return numbering.take(tree[:2] + (tree[-1],))

    # The spans are numbered in source order first; the flat tables are filled group by
    # group, breadth first, as the server writes them.
    spans = {}

    def number(ts):
        for t in ts:
            spans[id(t)] = span(t)
            if t[0] == "group":
                number(t[2])

    number(trees)
    queue = [(0, CALL_SITE, CALL_SITE, 0, trees)]
    flat["subtree"] = [None]
    while queue:
        index, open_span, close_span, delimiter, children = queue.pop(0)
        first = len(flat["token_tree"])
        flat["token_tree"].extend([None] * len(children))
        flat["subtree"][index] = [open_span, close_span, delimiter, first, first + len(children)]
        for k, t in enumerate(children):
            s = spans[id(t)]
            if t[0] == "group":
                sub = len(flat["subtree"])
                flat["subtree"].append(None)
                queue.append((sub, s[0], s[1], t[1], t[2]))
                flat["token_tree"][first + k] = sub << 2
            elif t[0] == "literal":
                kind, body, suffix = split_literal(t[1])
                flat["token_tree"][first + k] = len(flat["literal"]) // 4 << 2 | 1
                flat["literal"] += [s, text(body), kind, NONE if suffix is None else text(suffix)]
            elif t[0] == "punct":
                flat["token_tree"][first + k] = len(flat["punct"]) // 3 << 2 | 2
                flat["punct"] += [s, ord(t[1]), int(t[2])]
            else:
                raw = t[1].startswith("r#")
                flat["token_tree"][first + k] = len(flat["ident"]) // 3 << 2 | 3
                flat["ident"] += [s, text(t[1][2:] if raw else t[1]), int(raw)]
    flat["subtree"] = [n for row in flat["subtree"] for n in row]
    return flat


def unflatten(flat):
    """The trees of a flat answer, each with its span number."""
    for key, width in [("subtree", 5), ("literal", 4), ("punct", 3), ("ident", 3)]:
        if len(flat.get(key, [])) % width:
            raise Problem(f"the answer's {key} table is not made of {width}-number rows")
    text = flat["text"]

    def tree(entry):
        index, tag = entry >> 2, entry & 3
        if tag == 0:
            return group(index)
        if tag == 1:
            s, t, kind, suffix = flat["literal"][4 * index:4 * index + 4]
            return ("literal", join_literal(kind, text[t], None if suffix == NONE else text[suffix]), s)
        if tag == 2:
            s, char, joint = flat["punct"][3 * index:3 * index + 3]
            return ("punct", chr(char), bool(joint), s)
        s, t, raw = flat["ident"][3 * index:3 * index + 3]
        return ("ident", ("r#" if raw else "") + text[t], s)

    def group(index):
        open_span, close_span, delimiter, first, end = flat["subtree"][5 * index:5 * index + 5]
        return ("group", delimiter, [tree(e) for e in flat["token_tree"][first:end]],
                open_span, close_span)

    # A stream that is one group comes as that group alone.
    root = group(0)
    return root[2] if root[1] == 0 else [root]


# ---- the server ------------------------------------------------------------------------------

class Server:
    def __init__(self, path):
        if not os.access(path, os.X_OK):
            raise Problem(f"the proc-macro server is not at {path}")
        self.path = path
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True,
                                        env=dict(os.environ, **ENV))

    def ask(self, request):
        try:
            self.process.stdin.write(json.dumps(request) + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            pass
        line = self.process.stdout.readline()
        if not line:
            self.process.wait(timeout=10)
            raise Problem(f"the server ended (status {self.process.returncode}) on "
                          f"{json.dumps(request)[:200]}: {self.process.stderr.read().strip()[:2000]}")
        return json.loads(line)

    def close(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Problem("the server did not end when its input ended")
        if self.process.returncode != 0:
            raise Problem(f"the server exited with {self.process.returncode}: "
                          f"{self.process.stderr.read().strip()[:2000]}")

    def expand(self, dylib, name, body, attributes):
        request = {"ExpandMacro": {
            "lib": dylib, "env": [], "current_dir": None, "macro_name": name,
            "macro_body": body, "attributes": attributes,
            "has_global_spans": {"def_site": DEF_SITE, "call_site": CALL_SITE,
                                 "mixed_site": MIXED_SITE}}}
        answer = self.ask(request)
        result = answer.get("ExpandMacro") if isinstance(answer, dict) else None
        if not isinstance(result, dict) or len(result) != 1:
            raise Problem(f"{name}: the server answered {json.dumps(answer)[:300]}")
        if "Err" in result:
            raise Problem(f"{name}: the server reports a failure: {result['Err']}")
        return result["Ok"]


# ---- the check ---------------------------------------------------------------------------------

def expander_calls(expander, path):
    """What `quorvel-expand --calls` makes of a file: {(name, line, col): output text} and its
    errors as [(line, col, message)]."""
    run = subprocess.run([expander, "--calls", os.path.basename(path)], capture_output=True,
                         cwd=os.path.dirname(path) or ".")
    if run.returncode not in (0, 1):
        raise Problem(f"quorvel-expand --calls {path} exited with {run.returncode}: "
                      f"{run.stderr.decode(errors='replace').strip()}")
    calls, out, pos = {}, run.stdout, 0
    while pos < len(out):
        end = out.index(b"\n", pos)
        name, line, col, size = out[pos:end].decode().split(" ")
        text = out[end + 1:end + 1 + int(size)].decode()
        calls[(name, int(line), int(col))] = text
        pos = end + 2 + int(size)
    errors = []
    for line in run.stderr.decode().splitlines():
        m = re.fullmatch(r"[^:]*:(\d+):(\d+): error: (.*)", line)
        if m:
            errors.append((int(m.group(1)), int(m.group(2)), m.group(3)))
    return calls, errors


def position(pos):
    line, col = pos.split(":")
    return int(line), int(col)


def macro_calls(item):
    """The calls that an item's first attribute makes: [(macro, call-site position, argument
    trees)] and the item without that attribute."""
    if len(item) < 2 or item[0][:2] != ("punct", "#") or item[1][:2] != ("group", 3):
        raise Problem("an item does not start with the attribute of its macro")
    inner = item[1][2]
    rest = item[2:]
    if inner[0][:2] == ("ident", "derive"):
        names = [t for t in inner[1][2] if t[0] == "ident"]
        return [(t[1], t[-1], None) for t in names], rest
    args = inner[1][2] if len(inner) > 1 else []
    return [(inner[0][1], item[0][-1], args)], rest


def walk(trees):
    for tree in trees:
        yield tree
        if tree[0] == "group":
            yield from walk(tree[2])


def spans_of(tree):
    return tree[3:5] if tree[0] == "group" else tree[-1:]


def check_call(server, dylib, expander, case, name, site, args, rest, expected, errors, keeps):
    """One call through the server against quorvel-expand's output; returns the problems."""
    where = f"{case}:{site}: {name}"
    numbering = Numbering()
    body = flatten(rest, numbering)
    attributes = None if args is None else flatten(args, numbering)
    output = unflatten(server.expand(dylib, name, body, attributes))
    problems = []

    got = render(output)
    want = render(lex(expander, "(output)", expected))
    if got != want:
        at = next(i for i in range(min(len(got), len(want)) + 1)
                  if i == min(len(got), len(want)) or got[i] != want[i])
        problems.append(f"{where}: the server's output differs from quorvel-expand's at token "
                        f"{at}: server {got[at:at + 6]}, quorvel-expand {want[at:at + 6]}")

    seen = {"call site": 0, "mixed site": 0, "input": 0}
    for tree in walk(output):
        for span in spans_of(tree):
            if span == CALL_SITE:
                seen["call site"] += 1
            elif span == MIXED_SITE:
                seen["mixed site"] += 1
            elif span in numbering.tokens:
                seen["input"] += 1
            else:
                problems.append(f"{where}: {tree[:2]} carries span {span}, which is neither "
                                f"the call site, the mixed site nor an input token's")

    # Each compile error is `compile_error ! { "message" }` at the offending token: the span
    # of that input token, at the place where quorvel-expand reports the error.
    reported = []
    for i, tree in enumerate(output):
        if tree[:2] != ("ident", "compile_error"):
            continue
        group = output[i + 2] if i + 2 < len(output) else None
        if group is None or group[:2] != ("group", 2) or len(group[2]) != 1:
            problems.append(f"{where}: compile_error without its braced message")
            continue
        message = group[2][0]
        spans = {tree[-1], output[i + 1][-1], group[3], group[4], message[-1]}
        if len(spans) != 1 or tree[-1] not in numbering.tokens:
            problems.append(f"{where}: the tokens of compile_error carry the spans {sorted(spans)}, "
                            f"not the one span of an input token")
            continue
        line, col = position(numbering.tokens[tree[-1]][2])
        text = message[1][1:-1].encode().decode("unicode_escape")
        reported.append((line, col, text))
    if reported:
        want_errors = [e for e in errors if e in reported]
        if reported != want_errors or not reported:
            problems.append(f"{where}: the server's errors {reported} are not quorvel-expand's {errors}")
        for e in reported:
            errors.remove(e)

    # The user's tokens that the output passes on keep their spans.
    inputs = [(n, what) for n, what in numbering.tokens.items()]
    for token in keeps:
        numbers = [n for n, what in inputs if what[1] == token]
        if not numbers:
            continue  # a token of another call of the file
        if not any(t[0] != "group" and t[1] == token and t[-1] in numbers for t in walk(output)):
            problems.append(f"{where}: `{token}` does not come back with the span of the input's "
                            f"`{token}` ({numbering.tokens[numbers[0]][2]})")
    return problems, seen


def check(server_path, dylib, expander, cases):
    problems = []
    server = Server(server_path)
    try:
        answer = server.ask({"ApiVersionCheck": {}})
        if answer != {"ApiVersionCheck": API_VERSION}:
            raise Problem(f"the version check answered {answer}, expected version {API_VERSION} "
                          f"(the protocol this suite speaks)")
        answer = server.ask({"ListMacros": {"dylib_path": dylib}})
        if answer != {"ListMacros": {"Ok": MACROS}}:
            raise Problem(f"the macro list is {json.dumps(answer)}, expected {json.dumps(MACROS)}")
        answer = server.ask({"SetConfig": {"span_mode": "Id"}})
        if answer != {"SetConfig": {"span_mode": "Id"}}:
            raise Problem(f"the server did not take the span mode: {answer}")
        expanded = set()
        for case in cases:
            name = os.path.basename(case)
            calls, errors = expander_calls(expander, case)
            keeps = {}
            with open(case, encoding="utf-8") as f:
                for macro, tokens in re.findall(r"^// (\w+) keeps spans: (.*)$", f.read(), re.M):
                    keeps.setdefault(macro, []).extend(tokens.split())
            done = set()
            for item in items(lex(expander, case)):
                made, rest = macro_calls(item)
                for macro, site, args in made:
                    line, col = position(site)
                    key = (macro, line, col)
                    if key not in calls:
                        problems.append(f"{name}:{site}: quorvel-expand made no output for {macro}")
                        continue
                    done.add(key)
                    found, seen = check_call(server, dylib, expander, name, macro, site, args, rest,
                                             calls[key], errors, keeps.get(macro, []))
                    problems += found
                    expanded.add(macro)
                    print(f"  {name}:{site} {macro}: {sum(seen.values())} spans "
                          f"({', '.join(f'{v} {k}' for k, v in seen.items())})"
                          f"{'' if found else ', as quorvel-expand'}")
            for key in sorted(set(calls) - done):
                problems.append(f"{name}: quorvel-expand made a call that the suite did not send: {key}")
            for e in errors:
                problems.append(f"{name}:{e[0]}:{e[1]}: the server did not report \"{e[2]}\"")
        missing = [m for m, kind in MACROS if kind != "FuncLike" and m not in expanded]
        if missing:
            problems.append(f"no case calls {', '.join(missing)}")
        server.close()
    except Problem as e:
        problems.append(str(e))
    finally:
        if server.process.poll() is None:
            server.process.kill()
    return problems


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "probe" and len(sys.argv) == 4:
        server = Server(sys.argv[2])
        print(json.dumps(server.ask({"ApiVersionCheck": {}})))
        print(json.dumps(server.ask({"ListMacros": {"dylib_path": sys.argv[3]}})))
        server.close()
        return 0
    if command == "check" and len(sys.argv) >= 6:
        try:
            problems = check(sys.argv[2], os.path.abspath(sys.argv[3]), sys.argv[4], sys.argv[5:])
        except Problem as e:
            problems = [str(e)]
        for p in problems:
            print(p)
        return 1 if problems else 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())

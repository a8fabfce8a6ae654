"""Drives rust-analyzer's proc-macro server (the toolchain's
libexec/rust-analyzer-proc-macro-srv) with the plug-in, as the IDE does.

    server.py probe SERVER DYLIB
    server.py check SERVER DYLIB EXPANDER CASE... [--wider FILE...]

probe   prints the server's answers to the version check and the macro list
check   asks the server for its protocol version and the plug-in's macro table, then,
        in each span mode of the server, expands every item of each CASE file (a call of
        each macro that its attribute of the plug-in's macros names) and holds every
        answer to what
        `quorvel-expand --calls` makes of the same file, token for token, with the spans
        checked as below; prints what differs and exits 1 if anything does. Each FILE
        after --wider is checked in the same way when the suite can make its calls as the
        compiler would (no item with two attributes of the plug-in's macros, no #[cfg],
        no module to walk into, no call on a macro's output), and left out, with the
        reason printed, when it cannot

The server speaks one JSON object per line. A token tree travels flattened: `subtree`
holds five numbers per group (open span, close span, delimiter, first and end index into
`token_tree`), the root first; `token_tree` holds one number per tree, its index into its
table shifted left by two with the table in the low bits (0 group, 1 literal, 2 punct,
3 ident); `ident` holds three numbers per identifier (span, text, raw), `punct` three
(span, character, joint), `literal` four (span, text, kind, suffix text or none) and
`text` the texts.

Spans: every span of an answer must be the call site, the mixed site (in `RustAnalyzer`
mode also the mixed site located at an input token) or an input token's; the tokens that
a case file names in a comment `// MACRO keeps spans: TOKEN...` come back from MACRO with
the span of the input's token of that text; each compile_error! carries the span of one
input token or the call site, at the line and column where quorvel-expand reports that
error. A call that quorvel-expand fails without output (its one error at the call site)
must fail in the server with that message. The compiler tests' own macro
`__mixed_site_check` shows the mixed site located at a user token, and a panic that fails
its call without ending the server.
"""
import json
import os
import re
import select
import subprocess
import sys

CALL_SITE = 1_000_000
MIXED_SITE = 1_000_001
DEF_SITE = 1_000_002
NONE = 0xFFFFFFFF
API_VERSION = 6
ANSWER_SECONDS = 300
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


class MacroFailure(Problem):
    """The server answers that the macro call failed."""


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


# ---- spans ---------------------------------------------------------------------------------
# The server runs in one of two span modes. In `Id` mode a span is a number of the caller's
# choosing, which comes back on the output tokens that carry it. In `RustAnalyzer` mode (what
# the IDE runs) a span is an index into `span_data_table`, five numbers per span: the file
# (its edition in the bits from FILE_ID_BITS up), the syntax node it is anchored to, the
# start and end of its text range, and its syntax context (its hygiene); the server takes
# the table as a set, so equal spans share one index, and answers with the table extended
# by the spans that the macro made, such as a mixed-site span located at an input token
# (its range with the mixed site's context).

FILE_ID_BITS = 23
EDITION_2021 = 2
FILE = EDITION_2021 << FILE_ID_BITS
# The syntax nodes that spans are anchored to: the annotated item, the macro call.
ITEM, CALL_NODE = 1, 2
# Syntax contexts: the user's tokens, the macro call's, its mixed site's, its definition site's.
USER, CALL, MIXED, DEF = 0, 1, 2, 3


class Spans:
    """The spans of one call's input: every token of the input its own (a group one for each
    delimiter), and the call site, mixed site and definition site. In `RustAnalyzer` mode
    an input token's range is its place in the case file, and the tokens that the server
    makes from text at the call site take the call's node and context with a range in that
    text."""

    def __init__(self, mode, source, site):
        self.mode = mode
        self.source = source.split("\n")
        self.lines = [0]  # where each line of the case file starts, in bytes
        for line in self.source:
            self.lines.append(self.lines[-1] + len(line.encode()) + 1)
        self.tokens = {}  # span -> (kind, text, position in the case file)
        self.groups = {}  # the range of a group from its open to its close delimiter -> group
        self.group_starts = {}  # a close delimiter -> where its group starts
        self.table = []
        self.index = {}
        if mode == "Id":
            self.next = 1
            self.call_site, self.mixed_site, self.def_site = CALL_SITE, MIXED_SITE, DEF_SITE
        else:
            start, end = self.range(site, 1)
            self.call_site = self.entry((FILE, CALL_NODE, start, end, CALL))
            self.mixed_site = self.entry((FILE, CALL_NODE, start, end, MIXED))
            self.def_site = self.entry((FILE, CALL_NODE, start, end, DEF))

    def range(self, pos, length):
        line, col = position(pos)
        start = self.lines[line - 1] + len(self.source[line - 1][:col - 1].encode())
        return start, start + length

    def entry(self, key):
        if key not in self.index:
            self.index[key] = len(self.table) // 5
            self.table += key
        return self.index[key]

    def take(self, kind, text, pos, group_at=None):
        """The span of an input token at POS (a close delimiter's group starts at GROUP_AT)."""
        if self.mode == "Id":
            span = self.next
            self.next += 1
        else:
            span = self.entry((FILE, ITEM, *self.range(pos, len(text.encode())), USER))
        self.tokens.setdefault(span, (kind, text, pos))
        if group_at:
            self.group_starts[(kind, text, pos)] = group_at
        return span

    def places(self, token):
        """Where a diagnostic at an input token shows. In `Id` mode the server gives a
        group's span (`Group::span`) as its close delimiter's, so that stands for the group's
        start as well."""
        if self.mode == "Id" and token in self.group_starts:
            return [token[2], self.group_starts[token]]
        return [token[2]]

    def group(self, delimiter, open_pos, close_pos):
        """A group's span as a whole (`Group::span`): in `RustAnalyzer` mode the range from
        its open to its close delimiter."""
        if self.mode != "Id":
            whole = (self.range(open_pos, 1)[0], self.range(close_pos, 1)[1])
            self.groups.setdefault(whole, ("group", OPENING[delimiter] + CLOSE[delimiter], open_pos))

    def classify(self, span, table):
        """What an output span is: ("call site" | "mixed site" | "input" | "mixed site at
        input", the input token or None), or None when it is none of those."""
        if self.mode == "Id":
            if span in self.tokens:
                return "input", self.tokens[span]
            return {CALL_SITE: ("call site", None), MIXED_SITE: ("mixed site", None)}.get(span)
        key = tuple(table[5 * span:5 * span + 5])
        if len(key) != 5 or key[0] != FILE:
            return None
        if key[1] == CALL_NODE and key[4] == CALL:
            return "call site", None
        if key == self.key(self.mixed_site):
            return "mixed site", None
        at = self.index.get(key[:4] + (USER,))
        token = self.tokens[at] if at is not None else self.groups.get(key[2:4])
        if key[1] != ITEM or token is None:
            return None
        if key[4] == USER:
            return "input", token
        if key[4] == MIXED:
            return "mixed site at input", token
        return None

    def key(self, span):
        return tuple(self.table[5 * span:5 * span + 5])

    def globals(self):
        return {"def_site": self.def_site, "call_site": self.call_site,
                "mixed_site": self.mixed_site}


# ---- the flat form -------------------------------------------------------------------------

def flatten(trees, spans):
    """The flat form of a stream; its tokens take their spans in source order."""
    flat = {"subtree": [], "literal": [], "punct": [], "ident": [], "token_tree": [], "text": []}
    texts = {}

    def text(t):
        if t not in texts:
            texts[t] = len(flat["text"])
            flat["text"].append(t)
        return texts[t]

    taken = {}

    def take(ts):
        for t in ts:
            if t[0] == "group":
                taken[id(t)] = (spans.take("open", OPENING[t[1]], t[3]),
                                spans.take("close", CLOSE[t[1]], t[4], t[3]))
                spans.group(t[1], t[3], t[4])
                take(t[2])
            else:
                taken[id(t)] = spans.take(t[0], t[1], t[-1])

    take(trees)
    # The tables are filled group by group, breadth first, as the server writes them.
    queue = [(0, spans.call_site, spans.call_site, 0, trees)]
    flat["subtree"] = [None]
    while queue:
        index, open_span, close_span, delimiter, children = queue.pop(0)
        first = len(flat["token_tree"])
        flat["token_tree"].extend([None] * len(children))
        flat["subtree"][index] = [open_span, close_span, delimiter, first, first + len(children)]
        for k, t in enumerate(children):
            s = taken[id(t)]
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
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True,
                                        env=dict(os.environ, **ENV))

    def ask(self, request):
        if self.process.stdin.closed:
            raise Problem("the server has ended")
        try:
            self.process.stdin.write(json.dumps(request) + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            pass
        # One answer a line, read whole: nothing waits in the reader's buffer.
        if not select.select([self.process.stdout], [], [], ANSWER_SECONDS)[0]:
            self.kill()
            raise Problem(f"the server did not answer {next(iter(request))} within "
                          f"{ANSWER_SECONDS} seconds")
        line = self.process.stdout.readline()
        if not line:
            self.process.stdin.close()
            self.process.wait(timeout=10)
            what = next(iter(request))
            name = request[what].get("macro_name")
            raise Problem(f"the server ended (status {self.process.returncode}) on the request "
                          f"{what}{' of ' + name if name else ''}: "
                          f"{self.process.stderr.read().strip()[:2000]}")
        try:
            return json.loads(line)
        except json.JSONDecodeError:
            raise Problem(f"the server answered what is no JSON: {line[:300]}")

    def close(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Problem("the server did not end when its input ended")
        if self.process.returncode != 0:
            raise Problem(f"the server exited with {self.process.returncode}: "
                          f"{self.process.stderr.read().strip()[:2000]}")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def expand(self, dylib, name, body, attributes, spans):
        """The answer's flat tree and its span table (None in `Id` mode)."""
        request = {"lib": dylib, "env": [], "current_dir": None, "macro_name": name,
                   "macro_body": body, "attributes": attributes,
                   "has_global_spans": spans.globals()}
        if spans.mode != "Id":
            request["span_data_table"] = spans.table
        answer = self.ask({"ExpandMacro": request})
        variant = "ExpandMacro" if spans.mode == "Id" else "ExpandMacroExtended"
        result = answer.get(variant) if isinstance(answer, dict) else None
        if not isinstance(result, dict) or len(result) != 1 or not ("Ok" in result or "Err" in result):
            raise Problem(f"{name}: the server answered {json.dumps(answer)[:300]}")
        if "Err" in result:
            raise MacroFailure(f"{name}: the server reports a failure: {result['Err']}")
        if spans.mode == "Id":
            return result["Ok"], None
        return result["Ok"]["tree"], result["Ok"]["span_data_table"]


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


ATTRIBUTES = {m for m, kind in MACROS if kind == "Attr"}
DERIVES = {m for m, kind in MACROS if kind == "CustomDerive"}


class Unsupported(Problem):
    """An item whose calls the suite cannot make as the compiler would."""


def macro_calls(item):
    """The calls that an item makes: [(macro, call-site position, argument trees or None for
    a derive)] and the item without the attribute that makes them. That is its one attribute
    that names a macro of the plug-in: an attribute macro, or a derive list holding its
    derives; the attributes before it stay in the input, as the compiler hands them over."""
    attributes, at = [], 0
    while at + 1 < len(item) and item[at][:2] == ("punct", "#") and item[at + 1][:2] == ("group", 3):
        attributes.append(at)
        at += 2
    found = []
    for at in attributes:
        inner = item[at + 1][2]
        path = inner[0][1] if inner and inner[0][0] == "ident" else None
        if path in ("cfg", "cfg_attr"):
            raise Unsupported(f"{item[at][-1]}: #[{path}] is configured before the macros run")
        if path == "derive" and len(inner) == 2 and inner[1][:2] == ("group", 1):
            # The derives of others (the compiler's own) leave the plug-in's input alone.
            names = [t for t in inner[1][2] if t[0] == "ident" and t[1] in DERIVES]
            if names:
                found.append((at, [(t[1], t[-1], None) for t in names]))
        elif path in ATTRIBUTES and len(inner) <= 2 and (len(inner) == 1 or inner[1][:2] == ("group", 1)):
            found.append((at, [(path, item[at][-1], inner[1][2] if len(inner) == 2 else [])]))
    if not found:
        return [], item  # an item that no macro of the plug-in expands
    if len(found) != 1:
        raise Unsupported(f"{item[0][-1]}: an item with {len(found)} attributes of the plug-in's macros")
    at, calls = found[0]
    return calls, item[:at] + item[at + 2:]


def walk(trees):
    for tree in trees:
        yield tree
        if tree[0] == "group":
            yield from walk(tree[2])


def spans_of(tree):
    return tree[3:5] if tree[0] == "group" else tree[-1:]


def unquote(literal):
    """The value of a plain string literal."""
    escapes = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", "'": "'", '"': '"'}
    return re.sub(r"\\(u\{([0-9a-fA-F]+)\}|x([0-9a-fA-F]{2})|.)",
                  lambda m: chr(int(m.group(2) or m.group(3), 16)) if m.group(2) or m.group(3)
                  else escapes.get(m.group(1), m.group(0)), literal[1:-1])


def first_difference(got, want):
    n = min(len(got), len(want))
    return next((i for i in range(n) if got[i] != want[i]), n)


class Call:
    """One macro call of a case file."""

    def __init__(self, case, source, name, site, args, rest, expected, keeps):
        self.case, self.source, self.name, self.site = case, source, name, site
        self.args, self.rest, self.expected, self.keeps = args, rest, expected, keeps
        self.kept = set()  # the tokens of `keeps` that this call's input holds
        self.want = None  # the expected output as rendered tokens


def check_call(server, dylib, expander, mode, call, errors):
    """One call through the server against quorvel-expand's output: the problems, and how
    many output spans are of each kind."""
    where = f"{call.case}:{call.site}: {call.name} ({mode} spans)"
    spans = Spans(mode, call.source, call.site)
    body = flatten(call.rest, spans)
    attributes = None if call.args is None else flatten(call.args, spans)
    if not isinstance(call.expected, str):
        # The failure of a call without output: the server answers it with the message
        # that quorvel-expand reports at the call site.
        line, col, text = call.expected
        try:
            server.expand(dylib, call.name, body, attributes, spans)
        except MacroFailure as e:
            if str(e) == f"{call.name}: the server reports a failure: {text}":
                errors.remove(call.expected)
                return [], {"failure": 1}
            return [f"{where}: {e}; quorvel-expand reports \"{text}\""], {"failure": 1}
        return [f"{where}: the call expands, but in quorvel-expand it fails with \"{text}\""], {}
    flat, table = server.expand(dylib, call.name, body, attributes, spans)
    output = unflatten(flat)
    problems = []

    got = render(output)
    want = call.want
    if got != want:
        at = first_difference(got, want)
        problems.append(f"{where}: the server's output differs from quorvel-expand's at token "
                        f"{at}: server {got[at:at + 6]}, quorvel-expand {want[at:at + 6]}")

    seen = {"call site": 0, "mixed site": 0, "mixed site at input": 0, "input": 0}
    for tree in walk(output):
        for span in spans_of(tree):
            kind = spans.classify(span, table)
            if kind is None:
                problems.append(f"{where}: {tree[:2]} carries span {span}"
                                f"{'' if table is None else ' ' + str(table[5 * span:5 * span + 5])}, "
                                f"which is neither the call site, the mixed site nor an input token's")
            else:
                seen[kind[0]] += 1

    # Each compile error is `compile_error ! { "message" }` at the offending token (or at the
    # call site): all its tokens carry that one span, at the place where quorvel-expand
    # reports the error, which takes it from its list of the file's errors.
    for i, tree in enumerate(output):
        if tree[:2] != ("ident", "compile_error"):
            continue
        group = output[i + 2] if i + 2 < len(output) else None
        if group is None or group[:2] != ("group", 2) or len(group[2]) != 1:
            problems.append(f"{where}: compile_error without its braced message")
            continue
        message = group[2][0]
        kinds = {spans.classify(s, table) for s in (tree[-1], output[i + 1][-1], group[3],
                                                    group[4], message[-1])}
        kind = next(iter(kinds)) if len(kinds) == 1 else None
        if kind is None or kind[0] not in ("input", "call site"):
            problems.append(f"{where}: the tokens of compile_error are not all at one input "
                            f"token or the call site: {sorted(map(str, kinds))}")
            continue
        # The expander writes a message's line ends as `\n`.
        text = unquote(message[1]).replace("\n", "\\n")
        places = [call.site] if kind[0] == "call site" else spans.places(kind[1])
        match = next((e for e in errors if e[2] == text and f"{e[0]}:{e[1]}" in places), None)
        if match is None:
            problems.append(f"{where}: the server reports \"{text}\" at {' or '.join(places)}, "
                            f"where quorvel-expand reports no such error")
        else:
            errors.remove(match)

    # The user's tokens that the output passes on keep their spans.
    for token in call.keeps:
        sources = [what for what in spans.tokens.values() if what[1] == token]
        if not sources:
            continue  # a token of another call of the file
        call.kept.add(token)
        if not any(t[0] != "group" and t[1] == token
                   and spans.classify(t[-1], table) == ("input", sources[0]) for t in walk(output)):
            problems.append(f"{where}: `{token}` does not come back with the span of the input's "
                            f"`{token}` ({sources[0][2]})")
    return problems, seen


def check_hygiene(server, dylib, expander):
    """`__mixed_site_check!(x)` is `{ let x = 2; (x, x) }`: the `let` binds `x` at the mixed
    site, the first `x` of the tuple is the caller's token, the second the mixed site located
    at it. Only the `RustAnalyzer` mode can show that: in `Id` mode a span has no location
    to put under the mixed site's context."""
    source = "x\n"
    spans = Spans("RustAnalyzer", source, "1:1")
    flat, table = server.expand(dylib, "__mixed_site_check", flatten(lex(expander, None, source), spans),
                                None, spans)
    output = unflatten(flat)
    caller = ("ident", "x", "1:1")
    got = [(t[1], spans.classify(t[-1], table)) for t in walk(output) if t[0] == "ident"]
    want = [("let", ("call site", None)), ("x", ("mixed site", None)), ("x", ("input", caller)),
            ("x", ("mixed site at input", caller))]
    if got != want:
        return [f"__mixed_site_check!(x): the identifiers and their spans are {got}, expected {want}"]
    return []


def check_panic(server, dylib, mode):
    """A macro that panics fails its call with the panic's message, and the server goes on
    serving: `__mixed_site_check!()` panics without its identifier."""
    spans = Spans(mode, "\n", "1:1")
    try:
        server.expand(dylib, "__mixed_site_check", flatten([], spans), None, spans)
    except MacroFailure as e:
        if str(e).endswith("reports a failure: __mixed_site_check! takes one identifier"):
            return []
        return [f"__mixed_site_check!() ({mode} spans): {e}"]
    return [f"__mixed_site_check!() ({mode} spans) expanded, but it panics"]


def read_case(expander, case):
    """The calls of a case file and quorvel-expand's errors for it."""
    name = os.path.relpath(case)
    with open(case, encoding="utf-8") as f:
        source = f.read()
    keeps = {}
    for macro, tokens in re.findall(r"^// (\w+) keeps spans: (.*)$", source, re.M):
        keeps.setdefault(macro, []).extend(tokens.split())
    made_by_expander, errors = expander_calls(expander, case)
    calls = []
    for item in items(lex(expander, case)):
        made, rest = macro_calls(item)
        for macro, site, args in made:
            key = (macro, *position(site))
            if key in made_by_expander:
                expected = made_by_expander.pop(key)
            else:
                # A call that fails without output reports its one error at the call site.
                failure = [e for e in errors if (e[0], e[1]) == key[1:]]
                if len(failure) != 1:
                    raise Unsupported(f"{site}: quorvel-expand made no output for {macro}")
                expected = failure[0]
            calls.append(Call(name, source, macro, site, args, rest, expected,
                              keeps.get(macro, [])))
    if made_by_expander:
        raise Unsupported(f"quorvel-expand made calls that the suite does not send: "
                          f"{sorted(made_by_expander)}")
    # The outputs are lexed in one run, each inside braces of its own.
    made = [c for c in calls if isinstance(c.expected, str)]
    outputs = lex(expander, name, "".join("{\n" + c.expected + "\n}\n" for c in made))
    for c, output in zip(made, outputs):
        c.want = render(output[2])
    return calls, errors


def read_cases(expander, cases, wider):
    """The calls of the case files and of those WIDER files whose calls the suite can make
    as the compiler would, per file quorvel-expand's errors, the problems, and the WIDER
    files left out with the reason."""
    calls, expected_errors, problems, left_out = [], {}, [], []
    for case in cases + wider:
        try:
            made, errors = read_case(expander, case)
        except Problem as e:
            if case in wider:
                left_out.append(f"{os.path.relpath(case)}: {e}")
            else:
                problems.append(f"{os.path.relpath(case)}: {e}")
            continue
        calls += made
        expected_errors[os.path.relpath(case)] = errors
    return calls, expected_errors, problems, left_out


def check(server_path, dylib, expander, cases, wider):
    calls, expected_errors, problems, left_out = read_cases(expander, cases, wider)
    for reason in left_out:
        print(f"  left out {reason}")
    named = {c.name for c in calls if c.case in map(os.path.relpath, cases)}
    missing = [m for m, kind in MACROS if kind != "FuncLike" and m not in named]
    if missing:
        problems.append(f"no case calls {', '.join(missing)}")
    for mode in ["Id", "RustAnalyzer"]:
        server = Server(server_path)
        try:
            answer = server.ask({"ApiVersionCheck": {}})
            if answer != {"ApiVersionCheck": API_VERSION}:
                raise Problem(f"the version check answered {json.dumps(answer)}, expected version "
                              f"{API_VERSION} (the protocol that this suite speaks)")
            answer = server.ask({"ListMacros": {"dylib_path": dylib}})
            if answer != {"ListMacros": {"Ok": MACROS}}:
                raise Problem(f"the macro list is {json.dumps(answer)}, expected {json.dumps(MACROS)}")
            answer = server.ask({"SetConfig": {"span_mode": mode}})
            if answer != {"SetConfig": {"span_mode": mode}}:
                raise Problem(f"the server did not take the span mode {mode}: {json.dumps(answer)}")
            problems += check_panic(server, dylib, mode)
            errors = {case: list(e) for case, e in expected_errors.items()}
            for call in calls:
                found, seen = check_call(server, dylib, expander, mode, call, errors[call.case])
                problems += found
                if "failure" in seen:
                    print(f"  {mode:12} {call.case}:{call.site} {call.name}: fails"
                          f"{'' if found else ', as in quorvel-expand'}")
                    continue
                print(f"  {mode:12} {call.case}:{call.site} {call.name}: {sum(seen.values())} spans "
                      f"({', '.join(f'{v} {k}' for k, v in seen.items() if v)})"
                      f"{'' if found else ', as quorvel-expand'}")
            for case, left in errors.items():
                for line, col, message in left:
                    problems.append(f"{case}:{line}:{col}: the server ({mode} spans) did not "
                                    f"report \"{message}\"")
            if mode == "RustAnalyzer":
                problems += check_hygiene(server, dylib, expander)
            server.close()
        except Problem as e:
            problems.append(f"{mode} spans: {e}")
        finally:
            server.kill()
    for case, macro in sorted({(c.case, c.name) for c in calls}):
        of_macro = [c for c in calls if (c.case, c.name) == (case, macro)]
        held = set().union(*(c.kept for c in of_macro))
        for token in of_macro[0].keeps:
            if token not in held:
                problems.append(f"{case}: no input of {macro} holds `{token}`, which the case "
                                f"says it keeps")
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
        files = sys.argv[5:]
        cases = files[:files.index("--wider")] if "--wider" in files else files
        wider = files[len(cases) + 1:]
        try:
            problems = check(sys.argv[2], os.path.abspath(sys.argv[3]), sys.argv[4], cases, wider)
        except Problem as e:
            problems = [str(e)]
        for p in problems:
            print(p)
        return 1 if problems else 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A proc-macro server that answers wrongly, to show that server.py notices: it passes every
request to the real server ($REAL_SERVER) and spoils the answers as $FAULT says.

    version  the version check answers another version
    list     the macro list lacks a macro
    token    an expansion has one identifier renamed
    span     an expansion has every identifier at the span of the first one
    crash    the server ends on the first expansion
"""
import json
import os
import subprocess
import sys

fault = os.environ["FAULT"]
real = subprocess.Popen([os.environ["REAL_SERVER"]], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                        text=True)


def spoil(answer):
    if fault == "version" and "ApiVersionCheck" in answer:
        answer["ApiVersionCheck"] -= 1
    if fault == "list" and "ListMacros" in answer:
        answer["ListMacros"]["Ok"].pop(5)
    for variant in ["ExpandMacro", "ExpandMacroExtended"]:
        ok = answer.get(variant, {}).get("Ok")
        if ok is None:
            continue
        tree = ok.get("tree", ok)
        idents = tree["ident"]
        if fault == "token" and idents:
            tree["text"].append(tree["text"][idents[1]] + "_")
            idents[1] = len(tree["text"]) - 1
        if fault == "span":
            for i in range(0, len(idents), 3):
                idents[i] = idents[0]
    return answer


for line in sys.stdin:
    if fault == "crash" and line.startswith('{"ExpandMacro"'):
        sys.exit(101)
    real.stdin.write(line)
    real.stdin.flush()
    print(json.dumps(spoil(json.loads(real.stdout.readline()))), flush=True)
real.stdin.close()
sys.exit(real.wait())

#!/usr/bin/env python3
"""The expansion benchmark: how much longer the compiler expands a user crate with the
plug-in than with a macro table that only hands over the same output (the floor).

    run.py [--rounds N] [--repeat K] [--sizes SMALL,LARGE] [--build DIR] [--rustc-flag FLAG]...
           [--instructions]

For each size (units of generate.py) it
  1. writes the user crate, and the floor's table of outputs from `quorvel-expand --calls`;
  2. checks that both macro crates expand the user crate to the same code
     (`-Zunpretty=expanded`);
  3. builds the user crate N rounds with each, in alternating order, with
     `-Z time-passes`, the build stopped right after expansion, and prints the compiler's
     `expand_crate` time of each, each round's ratio and the medians. Within a round each
     side builds K times, interleaved, and its shortest time counts: on a shared machine a
     build that another process preempted only takes longer.
  4. with --instructions, also counts the instructions the compiler executes in
     `expand_crate` with each (callgrind; one build each, some 30 times slower than a plain
     build): a figure that the load of the machine does not move, for comparing changes.

The macro crates build with the dev profile, as a user's dependencies do. Expects the
release expander at build/release/quorvel-expand (run.sh builds it) and a nightly toolchain
(or, lacking one, the default toolchain with RUSTC_BOOTSTRAP=1).
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
# What generate.py adds on request, each with what it needs, and how the summary names it.
EXTRA_MACROS = {
    "VerevClass": ([], "VerevClass"),
    "verev_api": (["VerevClass"], "verev_api on inherent blocks"),
    "verev_api_interface": (["VerevClass"], "verev_api on interface blocks"),
}


def fail(message):
    sys.exit(f"bench/expansion: {message}")


def toolchain_env():
    """The environment under which cargo and rustc take -Z flags, and its description."""
    env = dict(os.environ, CARGO_NET_OFFLINE="true")
    env.setdefault("CARGO_BUILD_JOBS", "3")
    probe = subprocess.run(["rustup", "run", "nightly", "rustc", "--version"],
                           capture_output=True, text=True)
    if probe.returncode == 0:
        env["RUSTUP_TOOLCHAIN"] = "nightly"
        return env, probe.stdout.strip()
    env["RUSTC_BOOTSTRAP"] = "1"
    version = subprocess.run(["rustc", "--version"], capture_output=True, text=True, env=env)
    return env, version.stdout.strip() + " with RUSTC_BOOTSTRAP=1"


def cargo_artifact(env, manifest, target_dir, kind):
    """Builds the package of `manifest` and returns the path of its `kind` artifact."""
    out = subprocess.run(
        ["cargo", "build", "--offline", "--quiet", "--manifest-path", manifest,
         "--target-dir", target_dir, "--message-format=json"],
        capture_output=True, text=True, env=env)
    if out.returncode != 0:
        fail(f"cargo build of {manifest} failed:\n{out.stdout[-4000:]}{out.stderr[-4000:]}")
    for line in out.stdout.splitlines():
        m = json.loads(line)
        if m.get("reason") == "compiler-artifact" and kind in m["target"]["kind"] and \
                os.path.realpath(m["manifest_path"]) == os.path.realpath(manifest):
            return [f for f in m["filenames"] if not f.endswith(".rmeta")][0]
    fail(f"cargo built no {kind} for {manifest}")


def read_calls(text):
    """Parses `quorvel-expand --calls` output into (line, col, name, output) records."""
    calls = []
    data = text.encode()
    pos = 0
    while pos < len(data):
        end = data.index(b"\n", pos)
        name, line, col, size = data[pos:end].decode().split(" ")
        start = end + 1
        calls.append((int(line), int(col), name, data[start:start + int(size)].decode()))
        pos = start + int(size) + 1
    return calls


def rust_raw_string(text):
    hashes = "#"
    while '"' + hashes in text:
        hashes += "#"
    return f'r{hashes}"{text}"{hashes}'


def write_floor(calls, floor_dir):
    os.makedirs(os.path.join(floor_dir, "src"), exist_ok=True)
    shutil.copy(os.path.join(HERE, "floor", "Cargo.toml"), floor_dir)
    shutil.copy(os.path.join(HERE, "floor", "src", "lib.rs"), os.path.join(floor_dir, "src"))
    rows = [f'    ({line}, {col}, "{name}", {rust_raw_string(out)}),\n'
            for line, col, name, out in sorted(calls)]
    with open(os.path.join(floor_dir, "src", "calls.rs"), "w") as f:
        f.write("static CALLS: &[(u32, u32, &str, &str)] = &[\n" + "".join(rows) + "];\n")


def expander(*args):
    return subprocess.run([os.path.join(ROOT, "build", "release", "quorvel-expand"), *args],
                          capture_output=True, text=True)


def built_extra_macros(build):
    """Those of EXTRA_MACROS that the plug-in expands already: the expander gives a crate
    of one unit with them (and what they need) no compile error."""
    built = []
    for extra, (needs, _) in EXTRA_MACROS.items():
        probe = os.path.join(build, f"probe-{extra}")
        subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), "1", probe,
                        *sum((["--with", m] for m in [*needs, extra]), [])], check=True)
        if expander(os.path.join(probe, "src", "lib.rs")).returncode == 0:
            built.append(extra)
    return built


class Rustc:
    def __init__(self, env, runtime, out_dir, flags):
        self.env = env
        self.runtime = runtime
        self.out_dir = out_dir
        self.flags = flags
        os.makedirs(out_dir, exist_ok=True)

    def run(self, source, macros, *extra, prefix=(), rustc="rustc"):
        # The runtime's own dependencies (it re-exports the macros) are in the target's deps.
        deps = os.path.dirname(self.runtime)
        if os.path.isdir(os.path.join(deps, "deps")):
            deps = os.path.join(deps, "deps")
        cmd = [*prefix, rustc, "--crate-name", "bench_user", "--crate-type", "lib", "--edition", "2021",
               source, "--out-dir", self.out_dir, "--emit=metadata",
               "--extern", f"quorvel_macros={macros}", "--extern", f"quorvel={self.runtime}",
               "-L", f"dependency={deps}", *self.flags, *extra]
        return subprocess.run(cmd, capture_output=True, text=True, env=self.env)

    def expanded(self, source, macros):
        out = self.run(source, macros, "-Zunpretty=expanded")
        if out.returncode != 0:
            fail(f"expanding {source} with {macros} failed:\n{out.stderr[-4000:]}")
        return out.stdout

    def expand_time(self, source, macros):
        out = self.run(source, macros, "-Ztime-passes", "-Ztime-passes-format=json")
        errors = [l for l in out.stderr.splitlines() if l.startswith("error")]
        if errors != ["error: recursion limit reached while expanding `__stop_after_expansion!`",
                      "error: aborting due to 1 previous error"]:
            fail(f"the build of {source} with {macros} did not stop as planned:\n"
                 f"{out.stderr[-4000:]}")
        for line in out.stderr.splitlines():
            if line.startswith("time: "):
                m = json.loads(line[len("time: "):])
                if m["pass"] == "expand_crate":
                    return m["time"]
        fail(f"no expand_crate time in the build of {source}")


    def expand_instructions(self, source, macros):
        """Instructions executed in `expand_crate`, counted by callgrind."""
        sysroot = subprocess.run(["rustc", "--print", "sysroot"], capture_output=True,
                                 text=True, env=self.env).stdout.strip()
        profile = os.path.join(self.out_dir, "callgrind.out")
        # The compiler itself, not rustup's proxy, so that valgrind follows it.
        self.run(source, macros, prefix=["valgrind", "--tool=callgrind",
                                         f"--callgrind-out-file={profile}"],
                 rustc=os.path.join(sysroot, "bin", "rustc"))
        report = subprocess.run(["callgrind_annotate", "--inclusive=yes", profile],
                                capture_output=True, text=True).stdout
        for line in report.splitlines():
            if "MacroExpander>::expand_crate" in line:
                return int(line.split()[0].replace(",", ""))
        fail(f"callgrind counted no expand_crate in the build of {source}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--rounds", type=int, default=7)
    ap.add_argument("--repeat", type=int, default=3)
    ap.add_argument("--sizes", default="20,200")
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "bench-expansion"))
    ap.add_argument("--rustc-flag", action="append", default=[],
                    help="passed to each build of the user crate")
    ap.add_argument("--instructions", action="store_true",
                    help="also count the instructions of expand_crate (needs valgrind)")
    args = ap.parse_args()
    if args.instructions and not shutil.which("valgrind"):
        fail("--instructions needs valgrind (apt-get install valgrind)")
    sizes = [int(s) for s in args.sizes.split(",")]
    build = os.path.abspath(args.build)
    os.makedirs(build, exist_ok=True)

    env, version = toolchain_env()
    print(f"toolchain: {version}")
    plugin = cargo_artifact(env, os.path.join(ROOT, "host", "rust", "Cargo.toml"),
                            os.path.join(build, "target"), "proc-macro")
    runtime = cargo_artifact(env, os.path.join(ROOT, "tests", "rustc", "workers", "quorvel",
                                               "Cargo.toml"),
                             os.path.join(build, "target"), "lib")
    extra = built_extra_macros(build)
    print("macros: the conversion derives, verev_dyn, itest, bench, gdextension" +
          "".join(f", {EXTRA_MACROS[m][1]}" for m in extra) +
          "".join(f" (not yet: {EXTRA_MACROS[m][1]})" for m in EXTRA_MACROS if m not in extra))
    rustc = Rustc(env, runtime, os.path.join(build, "out"), args.rustc_flag)

    results = {}
    instructions = {}
    for size in sizes:
        with_extra = sum((["--with", m] for m in extra), [])
        user = os.path.join(build, f"user-{size}")
        stopped = os.path.join(build, f"user-{size}-stopped")
        for out, more in [(user, []), (stopped, ["--stop"])]:
            subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), str(size), out,
                            *with_extra, *more], check=True)
        source = os.path.join(user, "src", "lib.rs")
        listed = expander("--calls", source)
        if listed.returncode != 0:
            fail(f"quorvel-expand --calls {source} failed:\n{listed.stderr[-4000:]}")
        calls = read_calls(listed.stdout)
        floor_dir = os.path.join(build, f"floor-{size}")
        write_floor(calls, floor_dir)
        floor = cargo_artifact(env, os.path.join(floor_dir, "Cargo.toml"),
                               os.path.join(build, f"floor-target-{size}"), "proc-macro")

        with_plugin = rustc.expanded(source, plugin)
        with_floor = rustc.expanded(source, floor)
        if with_plugin != with_floor:
            for name, text in [("plugin", with_plugin), ("floor", with_floor)]:
                with open(os.path.join(build, f"expanded-{size}-{name}.rs"), "w") as f:
                    f.write(text)
            fail(f"the plug-in and the floor expand {source} differently: see "
                 f"{build}/expanded-{size}-{{plugin,floor}}.rs")
        print(f"\nsize {size}: {len(calls)} macro calls, {len(with_plugin)} bytes expanded, "
              "the same with both")

        stopped_source = os.path.join(stopped, "src", "lib.rs")
        rounds = []
        for r in range(args.rounds):
            order = [("plugin", plugin), ("floor", floor)]
            if r % 2:
                order.reverse()
            times = {}
            for _ in range(args.repeat):
                for name, macros in order:
                    t = rustc.expand_time(stopped_source, macros)
                    times[name] = min(times.get(name, t), t)
            rounds.append(times)
            print(f"  round {r + 1} ({order[0][0]} first): plug-in {times['plugin'] * 1000:8.1f} ms"
                  f"  floor {times['floor'] * 1000:8.1f} ms"
                  f"  ratio {times['plugin'] / times['floor']:.3f}", flush=True)
        ratio = statistics.median(t["plugin"] / t["floor"] for t in rounds)
        plugin_ms = statistics.median(t["plugin"] for t in rounds) * 1000
        floor_ms = statistics.median(t["floor"] for t in rounds) * 1000
        results[size] = (ratio, plugin_ms, floor_ms)
        print(f"  median: plug-in {plugin_ms:.1f} ms, floor {floor_ms:.1f} ms, "
              f"ratio {ratio:.3f}")
        if args.instructions:
            counts = {name: rustc.expand_instructions(stopped_source, macros)
                      for name, macros in [("plugin", plugin), ("floor", floor)]}
            instructions[size] = counts
            print(f"  instructions in expand_crate: plug-in {counts['plugin'] / 1e6:.1f} M, "
                  f"floor {counts['floor'] / 1e6:.1f} M, "
                  f"ratio {counts['plugin'] / counts['floor']:.3f}", flush=True)

    print("\nsummary")
    for size, (ratio, plugin_ms, floor_ms) in results.items():
        print(f"  size {size}: median ratio {ratio:.3f} (plug-in {plugin_ms:.1f} ms, "
              f"floor {floor_ms:.1f} ms)")
    if len(sizes) == 2:
        small, large = sizes
        growth = results[large][1] / results[small][1]
        print(f"  plug-in time grows {growth:.2f}x from size {small} to {large} "
              f"(sizes {large / small:.2f}x)")
        if instructions:
            grows = {name: instructions[large][name] / instructions[small][name]
                     for name in ("plugin", "floor")}
            extra = {size: instructions[size]["plugin"] - instructions[size]["floor"]
                     for size in sizes}
            print(f"  instructions grow {grows['plugin']:.2f}x with the plug-in, "
                  f"{grows['floor']:.2f}x with the floor; the plug-in's own share "
                  f"(plug-in minus floor) {extra[large] / extra[small]:.2f}x")


if __name__ == "__main__":
    main()

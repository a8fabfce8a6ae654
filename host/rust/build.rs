//! Builds the macros' C++ core (`core/`: the platform layer, the macros and the C entry
//! point) with the C++ compiler and links it statically, with the C++ standard library.
//!
//! In the repository `core/` links to the sources at the top of the tree; in the packaged
//! crate it holds copies of them. What it needs is a C++20 compiler (`CXX`, else `c++`)
//! and `ar` (`AR`).
//!
//! Speed. A compilation spends about a second on the headers that every source includes
//! (the standard library's above all) and most of the rest on generating the code of the
//! templates it instantiates, inlined copies included: the whole core compiled as one
//! translation unit takes half the compiler time of the same sources in ten. So the
//! sources compile in batches, one translation unit including several of them, as few as
//! keep every job that cargo allows busy (one per job, of about equal size). They compile
//! at `-O1`: the core runs on every build of a user's crate, and measured on a crate of
//! 4 200 macro calls it executes 1.5 times the instructions at `-Og` (2.7 G against 1.8 G),
//! while `-O2` saves only 5 % more for a first build of the plug-in that takes 1.5 s longer.
//!
//! The objects are kept in one folder per cargo target folder (`quorvel-core/` beside
//! `debug/` and `release/`), named after a hash of all that goes into them (compiler,
//! flags, sources, every header of the core), and the core is built with the same flags
//! for every cargo profile: the debug and release builds of one target folder share the
//! objects, and an edit of one source compiles its batch alone. The largest batches start
//! first, so that the longest compilation does not start last.

use std::collections::hash_map::DefaultHasher;
use std::env;
use std::fs;
use std::hash::{Hash, Hasher};
use std::io;
use std::path::{Path, PathBuf};
use std::process::{Child, Command, ExitStatus, Stdio};
use std::time::{Duration, SystemTime};

/// The flags of every compilation; warnings are the C++ test build's business.
const FLAGS: &[&str] = &["-std=c++20", "-O1", "-DNDEBUG", "-fPIC", "-w"];

/// The folders of `core/` that hold the core's sources.
const SOURCE_DIRS: &[&str] = &["platform", "src", "host/abi"];

/// The least text of a batch, when there are more jobs than batches of this size. Batches
/// depend on the sources and the number of jobs alone; cargo gives every build of a target
/// folder the same number (the machine's cores, or `-j`), so that its profiles make and
/// share the same objects.
const MIN_BATCH_BYTES: usize = 24_000;

/// Objects that no build used for this long are removed from the shared folder.
const UNUSED_FOR: Duration = Duration::from_secs(7 * 24 * 3600);

fn main() {
    let manifest = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("CARGO_MANIFEST_DIR"));
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").expect("OUT_DIR"));
    for var in ["CXX", "CXXFLAGS", "AR"] {
        println!("cargo:rerun-if-env-changed={var}");
    }
    let cxx = env::var("CXX").unwrap_or_else(|_| "c++".into());
    let ar = env::var("AR").unwrap_or_else(|_| "ar".into());
    let extra_flags = env::var("CXXFLAGS").unwrap_or_default();

    let core = Core::read(manifest.join("core"), shared_dir(&out_dir).join("objects"), &cxx, &extra_flags);
    for path in core.watched() {
        println!("cargo:rerun-if-changed={}", path.display());
    }

    let mut flags: Vec<String> = FLAGS.iter().map(|f| f.to_string()).collect();
    flags.extend(extra_flags.split_whitespace().map(String::from));
    flags.push(format!("-I{}", core.root.display()));
    let parallel = env::var("NUM_JOBS").ok().and_then(|n| n.parse().ok()).unwrap_or(4usize).max(1);
    let builder = Builder { core: &core, cxx: &cxx, flags: &flags, scratch: out_dir.join("units") };
    let objects = builder.build(parallel);

    let archive = out_dir.join("libquorvel_core.a");
    let _ = fs::remove_file(&archive);
    run(Command::new(&ar).arg("crs").arg(&archive).args(&objects), &ar);
    for object in &objects {
        touch(object);
    }
    remove_unused(&core.objects);

    let target = env::var("TARGET").unwrap_or_default();
    let cxx_lib = if target.contains("apple") || target.contains("freebsd") { "c++" } else { "stdc++" };
    println!("cargo:rustc-check-cfg=cfg(quorvel_bridge_library)");
    if build_bridge(&manifest, &out_dir, cxx_lib) {
        // The library holds the core and names the C++ library itself.
        println!("cargo:rustc-link-search=crate={}", out_dir.display());
        println!("cargo:rustc-cfg=quorvel_bridge_library");
    } else {
        println!("cargo:rustc-link-search=native={}", out_dir.display());
        println!("cargo:rustc-link-lib=static=quorvel_core");
        println!("cargo:rustc-link-lib=dylib={cxx_lib}");
    }
}

/// Compiles `src/bridge.rs`, the code that runs on every macro call besides the core, as a
/// library of its own, optimized (`-C opt-level=2`) whatever the profile of the build:
/// users build their procedural macros in the dev profile, in which the bridge and the
/// parts of `proc_macro` that it instantiates cost the compiler 7 % more instructions for
/// the expansion of a crate of 4 200 macro calls. The library takes in the core's archive
/// and the C++ library, so that they link wherever it links, and the plug-in finds it by
/// `extern crate`. It is compiled by the compiler that compiles the plug-in, with the
/// flags that cargo gives the plug-in, so that the two go together.
///
/// When the library cannot be made (or `QUORVEL_BRIDGE_INLINE` is set, as a test does),
/// the plug-in compiles the bridge as one of its modules: returns whether it was made.
fn build_bridge(manifest: &Path, out_dir: &Path, cxx_lib: &str) -> bool {
    let source = manifest.join("src").join("bridge.rs");
    println!("cargo:rerun-if-changed={}", source.display());
    for var in ["QUORVEL_BRIDGE_INLINE", "RUSTC", "CARGO_ENCODED_RUSTFLAGS"] {
        println!("cargo:rerun-if-env-changed={var}");
    }
    if env::var_os("QUORVEL_BRIDGE_INLINE").is_some() {
        return false;
    }
    let rustc = env::var_os("RUSTC").unwrap_or_else(|| "rustc".into());
    let flags: Vec<String> = match env::var("CARGO_ENCODED_RUSTFLAGS") {
        Ok(flags) if !flags.is_empty() => flags.split('\x1f').map(String::from).collect(),
        _ => Vec::new(),
    };
    let mut metadata = DefaultHasher::new();
    read(&source).hash(&mut metadata);
    flags.hash(&mut metadata);
    let mut cmd = Command::new(&rustc);
    cmd.args(["--crate-name", "quorvel_macros_bridge", "--crate-type", "rlib", "--edition", "2021"])
        .args(&flags)
        .args(["-C", "opt-level=2", "-C", "debuginfo=0", "-C", "embed-bitcode=no", "--cap-lints", "warn"])
        .arg("-C")
        .arg(format!("metadata={:016x}", metadata.finish()))
        .arg("-L")
        .arg(format!("native={}", out_dir.display()))
        .args(["-l", "static=quorvel_core", "-l"])
        .arg(format!("dylib={cxx_lib}"))
        .arg("--out-dir")
        .arg(out_dir)
        .arg(&source);
    if let (Ok(target), Ok(host)) = (env::var("TARGET"), env::var("HOST")) {
        if target != host {
            cmd.args(["--target", &target]);
        }
    }
    if env::var_os("CARGO_FEATURE_HYGIENE_CHECK").is_some() {
        cmd.args(["--cfg", "feature=\"hygiene-check\""]);
    }
    match cmd.output() {
        Ok(output) if output.status.success() => true,
        Ok(output) => {
            let message = String::from_utf8_lossy(&output.stderr);
            let first = message.lines().find(|line| !line.trim().is_empty()).unwrap_or("");
            println!("cargo:warning=the macros' bridge compiles unoptimized, as its library did not build: {first}");
            false
        }
        Err(e) => {
            println!("cargo:warning=the macros' bridge compiles unoptimized, as {} did not run: {e}", rustc.to_string_lossy());
            false
        }
    }
}

/// The core's files, read once.
struct Core {
    root: PathBuf,
    /// Where the objects are kept.
    objects: PathBuf,
    dirs: Vec<PathBuf>,
    headers: Vec<PathBuf>,
    /// The `.cc` files, relative to `root`, in path order, and their texts.
    sources: Vec<PathBuf>,
    texts: Vec<Vec<u8>>,
    /// Hash of what every object depends on besides its own sources.
    common: DefaultHasher,
}

impl Core {
    fn read(root: PathBuf, objects: PathBuf, cxx: &str, extra_flags: &str) -> Core {
        let mut core = Core {
            root,
            objects,
            dirs: Vec::new(),
            headers: Vec::new(),
            sources: Vec::new(),
            texts: Vec::new(),
            common: DefaultHasher::new(),
        };
        for dir in SOURCE_DIRS {
            core.collect(Path::new(dir));
        }
        if core.sources.is_empty() {
            panic!("no C++ sources under {}", core.root.display());
        }
        core.texts = core.sources.iter().map(|source| read(&core.root.join(source))).collect();
        compiler_identity(cxx).hash(&mut core.common);
        FLAGS.hash(&mut core.common);
        extra_flags.hash(&mut core.common);
        env::var("TARGET").unwrap_or_default().hash(&mut core.common);
        for header in &core.headers {
            header.hash(&mut core.common);
            read(&core.root.join(header)).hash(&mut core.common);
        }
        fs::create_dir_all(&core.objects)
            .unwrap_or_else(|e| panic!("cannot create {}: {e}", core.objects.display()));
        core
    }

    /// Every `.cc` source and `.h` / `.inc` header under `root/dir`, by paths relative to
    /// `root`, in path order. Links are followed: in the repository `core/` holds links.
    fn collect(&mut self, dir: &Path) {
        let full = self.root.join(dir);
        let mut entries: Vec<PathBuf> = fs::read_dir(&full)
            .unwrap_or_else(|e| panic!("cannot read {}: {e}", full.display()))
            .map(|entry| dir.join(entry.expect("a directory entry").file_name()))
            .collect();
        entries.sort();
        self.dirs.push(dir.to_path_buf());
        for path in entries {
            let full = self.root.join(&path);
            let meta = fs::metadata(&full).unwrap_or_else(|e| panic!("cannot read {}: {e}", full.display()));
            if meta.is_dir() {
                self.collect(&path);
                continue;
            }
            match path.extension().and_then(|e| e.to_str()) {
                Some("cc") => self.sources.push(path),
                Some("h") | Some("inc") => self.headers.push(path),
                _ => {}
            }
        }
    }

    /// The folders and files whose change reruns this script.
    fn watched(&self) -> impl Iterator<Item = PathBuf> + '_ {
        self.dirs.iter().chain(&self.sources).chain(&self.headers).map(|p| self.root.join(p))
    }

    /// The batches of sources for `parallel` jobs, as indices into `sources`: one batch per
    /// job (fewer when the batches would hold less than `MIN_BATCH_BYTES` each), filled
    /// largest source first, each into the batch that holds the least text so far, so that
    /// the batches are about equal and the jobs end together.
    fn batches(&self, parallel: usize) -> Vec<Vec<usize>> {
        let total: usize = self.texts.iter().map(Vec::len).sum();
        let count = parallel.min(total / MIN_BATCH_BYTES).clamp(1, self.sources.len());
        let mut order: Vec<usize> = (0..self.sources.len()).collect();
        order.sort_by_key(|&i| (std::cmp::Reverse(self.texts[i].len()), i));
        let mut batches: Vec<(usize, Vec<usize>)> = vec![(0, Vec::new()); count];
        for i in order {
            let (bytes, members) = batches.iter_mut().min_by_key(|(bytes, _)| *bytes).expect("a batch");
            *bytes += self.texts[i].len();
            members.push(i);
        }
        batches
            .into_iter()
            .map(|(_, mut members)| {
                members.sort();
                members
            })
            .filter(|members| !members.is_empty())
            .collect()
    }

    fn unit(&self, members: Vec<usize>) -> Unit {
        let mut hasher = self.common.clone();
        let mut size = 0;
        for &i in &members {
            self.sources[i].hash(&mut hasher);
            self.texts[i].hash(&mut hasher);
            size += self.texts[i].len();
        }
        let object = self.objects.join(format!("{:016x}.o", hasher.finish()));
        Unit { members, size, object }
    }

    fn names(&self, unit: &Unit) -> String {
        let names: Vec<String> = unit.members.iter().map(|&i| self.sources[i].display().to_string()).collect();
        names.join(", ")
    }
}

/// One translation unit: one source, or a batch of sources.
struct Unit {
    members: Vec<usize>,
    size: usize,
    object: PathBuf,
}

struct Builder<'a> {
    core: &'a Core,
    cxx: &'a str,
    flags: &'a [String],
    /// Where the files that include a batch's sources are written.
    scratch: PathBuf,
}

impl Builder<'_> {
    /// Compiles the units whose objects are not there yet, at most `parallel` at once, and
    /// returns the objects of all units. A batch that does not compile as one unit (two of
    /// its sources declaring one internal name, which scripts/check-source.sh rules out in
    /// the repository) is compiled in two halves, and so on.
    fn build(&self, parallel: usize) -> Vec<PathBuf> {
        let mut objects = Vec::new();
        let mut queue = Vec::new();
        for members in self.core.batches(parallel) {
            let unit = self.core.unit(members);
            objects.push(unit.object.clone());
            if !unit.object.exists() {
                queue.push(unit);
            }
        }
        // Taken from the end: the largest first.
        queue.sort_by_key(|unit| unit.size);
        let mut running: Vec<(Compilation, Unit)> = Vec::new();
        let mut failures = Vec::new();
        loop {
            while running.len() < parallel && failures.is_empty() {
                let Some(unit) = queue.pop() else { break };
                let source = self.unit_source(&unit);
                running.push((Compilation::start(self.cxx, self.flags, &source, &unit.object), unit));
            }
            if running.is_empty() {
                break;
            }
            let Some((i, status)) = wait_any(&mut running, self.cxx) else { continue };
            let (compilation, unit) = running.swap_remove(i);
            let messages = compilation.finish(status.success());
            if status.success() {
                continue;
            }
            if unit.members.len() == 1 {
                let source = self.core.root.join(&self.core.sources[unit.members[0]]);
                failures.push(format!("{} failed on {} ({status}):\n{messages}", self.cxx, source.display()));
                continue;
            }
            println!(
                "cargo:warning=the C++ sources {} do not compile as one unit; compiling them in two halves",
                self.core.names(&unit)
            );
            objects.retain(|object| *object != unit.object);
            let (first, second) = unit.members.split_at(unit.members.len() / 2);
            for half in [first, second] {
                let half = self.core.unit(half.to_vec());
                objects.push(half.object.clone());
                if !half.object.exists() {
                    queue.push(half);
                }
            }
        }
        if !failures.is_empty() {
            panic!(
                "the C++ core of quorvel-macros did not compile (it needs a C++20 compiler; set \
                 CXX to choose one)\n{}",
                failures.join("\n")
            );
        }
        objects
    }

    /// The file to compile for a unit: its source, or a file that includes the batch's sources.
    fn unit_source(&self, unit: &Unit) -> PathBuf {
        if let [only] = unit.members[..] {
            return self.core.root.join(&self.core.sources[only]);
        }
        fs::create_dir_all(&self.scratch)
            .unwrap_or_else(|e| panic!("cannot create {}: {e}", self.scratch.display()));
        let name = unit.object.file_stem().expect("an object name").to_string_lossy().into_owned();
        let path = self.scratch.join(format!("{name}.cc"));
        let text: String = unit
            .members
            .iter()
            .map(|&i| format!("#include \"{}\"\n", self.core.root.join(&self.core.sources[i]).display()))
            .collect();
        fs::write(&path, text).unwrap_or_else(|e| panic!("cannot write {}: {e}", path.display()));
        path
    }
}

/// The index and status of a compilation that has ended; after a short wait, none.
fn wait_any(running: &mut [(Compilation, Unit)], cxx: &str) -> Option<(usize, ExitStatus)> {
    for (i, (compilation, _)) in running.iter_mut().enumerate() {
        match compilation.child.try_wait() {
            Ok(Some(status)) => return Some((i, status)),
            Ok(None) => {}
            Err(e) => panic!("{}", cannot_run(cxx, &e)),
        }
    }
    std::thread::sleep(Duration::from_millis(5));
    None
}

/// One running compiler. It writes to a temporary file that is renamed to the object's name
/// once complete, so that a build that stops half-way, or runs beside another one, never
/// leaves a partial object under that name. Its messages go to a file, so that no pipe can
/// fill up and stop it.
struct Compilation {
    child: Child,
    object: PathBuf,
    temp: PathBuf,
    messages: PathBuf,
}

impl Compilation {
    fn start(cxx: &str, flags: &[String], source: &Path, object: &Path) -> Self {
        let temp = object.with_extension(format!("o.{}.tmp", std::process::id()));
        let messages = temp.with_extension("err");
        let log = fs::File::create(&messages)
            .unwrap_or_else(|e| panic!("cannot create {}: {e}", messages.display()));
        let child = Command::new(cxx)
            .args(flags)
            .arg("-c")
            .arg(source)
            .arg("-o")
            .arg(&temp)
            .stdin(Stdio::null())
            .stdout(Stdio::null())
            .stderr(log)
            .spawn()
            .unwrap_or_else(|e| panic!("{}", cannot_run(cxx, &e)));
        Compilation { child, object: object.to_path_buf(), temp, messages }
    }

    /// Stores the object when the compilation succeeded; returns the compiler's messages.
    fn finish(self, success: bool) -> String {
        let messages = fs::read_to_string(&self.messages).unwrap_or_default();
        let _ = fs::remove_file(&self.messages);
        if success {
            if let Err(e) = fs::rename(&self.temp, &self.object) {
                panic!("cannot store {}: {e}", self.object.display());
            }
        } else {
            let _ = fs::remove_file(&self.temp);
        }
        messages
    }
}

fn cannot_run(program: &str, e: &io::Error) -> String {
    format!("cannot run `{program}`: {e} (a C++20 compiler and `ar` are needed; set CXX and AR to choose them)")
}

fn run(cmd: &mut Command, program: &str) {
    let output = cmd.output().unwrap_or_else(|e| panic!("{}", cannot_run(program, &e)));
    if !output.status.success() {
        panic!(
            "{cmd:?} failed with {}:\n{}{}",
            output.status,
            String::from_utf8_lossy(&output.stdout),
            String::from_utf8_lossy(&output.stderr)
        );
    }
}

/// The compiler's path and version text: a different compiler gives different objects.
fn compiler_identity(cxx: &str) -> String {
    match Command::new(cxx).arg("--version").output() {
        Ok(output) => format!("{cxx}\n{}", String::from_utf8_lossy(&output.stdout)),
        Err(e) => panic!("{}", cannot_run(cxx, &e)),
    }
}

fn read(path: &Path) -> Vec<u8> {
    fs::read(path).unwrap_or_else(|e| panic!("cannot read {}: {e}", path.display()))
}

/// The folder shared by every profile of the cargo target folder that OUT_DIR lies in:
/// OUT_DIR is `<target>/<profile>/build/<package>-<hash>/out` (with `<target>/<triple>` in
/// place of `<target>` for a cross build), so the folder is `<target>/quorvel-core`. In a
/// layout that does not look like that, OUT_DIR itself.
fn shared_dir(out_dir: &Path) -> PathBuf {
    let ancestors: Vec<&Path> = out_dir.ancestors().collect();
    match ancestors.as_slice() {
        [_out, _package, build, _profile, target, ..] if build.file_name() == Some("build".as_ref()) => {
            target.join("quorvel-core")
        }
        _ => out_dir.join("quorvel-core"),
    }
}

fn touch(path: &Path) {
    if let Ok(file) = fs::File::options().write(true).open(path) {
        let _ = file.set_modified(SystemTime::now());
    }
}

/// Removes the objects (and temporary files left by a build that was stopped) that no build
/// used for a week: the objects of sources that have changed since.
fn remove_unused(dir: &Path) {
    let Ok(entries) = fs::read_dir(dir) else { return };
    let now = SystemTime::now();
    for entry in entries.flatten() {
        let unused = entry
            .metadata()
            .and_then(|m| m.modified())
            .ok()
            .and_then(|modified| now.duration_since(modified).ok())
            .is_some_and(|age| age > UNUSED_FOR);
        if unused {
            let _ = fs::remove_file(entry.path());
        }
    }
}


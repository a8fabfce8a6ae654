//! User-style code with every worker macro of this suite; running it lists what the
//! macros registered and calls what they emitted.

#[macro_use]
extern crate quorvel_macros;

mod benches;
mod common;
mod continued;
mod dyn_traits;
mod extensions;
mod framework;
mod from_macros;
mod hygiene;
mod itests;

use std::any::Any;
use std::sync::atomic::Ordering;

use dyn_traits::{Container, Crate, Health, Keyed, Monster, Source, Tank};
use quorvel::obj::AsDyn;
use quorvel::private::{dyn_cast, dyn_cast_mut, PluginItem, __VEREV_PLUGIN_REGISTRY};
use quorvel::sys::{
    GDExtensionBool, GDExtensionClassLibraryPtr, GDExtensionInitialization,
    GDExtensionInterfaceGetProcAddress,
};

// The entry symbols, found by name at link time.
extern "C" {
    fn quorvel_rust_init(
        get_proc_address: GDExtensionInterfaceGetProcAddress,
        library: GDExtensionClassLibraryPtr,
        init: *mut GDExtensionInitialization,
    ) -> GDExtensionBool;
    fn my_init(
        get_proc_address: GDExtensionInterfaceGetProcAddress,
        library: GDExtensionClassLibraryPtr,
        init: *mut GDExtensionInitialization,
    ) -> GDExtensionBool;
    fn legacy_init(
        get_proc_address: GDExtensionInterfaceGetProcAddress,
        library: GDExtensionClassLibraryPtr,
        init: *mut GDExtensionInitialization,
    ) -> GDExtensionBool;
}

fn main() {
    hygiene::check_mixed_site_locals();
    show_tests();
    show_benchmarks();
    show_entry_symbols();
    show_dyn_relations();
}

fn show_tests() {
    let mut tests = framework::__VEREV_ITEST.lock().unwrap();
    tests.sort_by_key(|t| (t.file, t.line));
    let ctx = framework::TestContext { scene: "main" };
    for t in tests.iter() {
        println!(
            "itest {} skipped={} focused={} at {}:{}",
            t.name, t.skipped, t.focused, t.file, t.line
        );
        if !t.skipped {
            (t.function)(&ctx);
            println!("    ran {}", t.name);
        }
    }
}

fn show_benchmarks() {
    let mut benches = framework::__VEREV_BENCH.lock().unwrap();
    benches.sort_by_key(|b| (b.file, b.line));
    for b in benches.iter() {
        common::BENCH_RUNS.store(0, Ordering::Relaxed);
        (b.function)();
        let runs = common::BENCH_RUNS.load(Ordering::Relaxed);
        println!(
            "bench {} repetitions={} at {}:{} ran {} times",
            b.name, b.repetitions, b.file, b.line, runs
        );
    }
}

fn show_entry_symbols() {
    type Entry = unsafe extern "C" fn(
        GDExtensionInterfaceGetProcAddress,
        GDExtensionClassLibraryPtr,
        *mut GDExtensionInitialization,
    ) -> GDExtensionBool;
    let entries: [(&str, Entry); 3] =
        [("quorvel_rust_init", quorvel_rust_init), ("my_init", my_init), ("legacy_init", legacy_init)];
    for (name, entry) in entries {
        let mut init = GDExtensionInitialization {
            minimum_initialization_level: 0,
            userdata: std::ptr::null_mut(),
            initialize: None,
            deinitialize: None,
        };
        let ok = unsafe { entry(None, std::ptr::null_mut(), &mut init) };
        let loaded = quorvel::init::LOADED_LIBRARIES.lock().unwrap().last().copied();
        println!(
            "entry {} returned {} loading {} with level {}",
            name,
            ok,
            loaded.unwrap_or("nothing"),
            init.minimum_initialization_level
        );
    }
}

fn show_dyn_relations() {
    {
        let registry = __VEREV_PLUGIN_REGISTRY.lock().unwrap();
        let mut relations: Vec<String> = registry
            .iter()
            .filter_map(|p| match &p.item {
                PluginItem::DynTraitImpl(d) => {
                    Some(format!("dyn relation {} as {}", p.class_name, d.dyn_trait_name))
                }
                #[allow(unreachable_patterns)]
                _ => None,
            })
            .collect();
        relations.sort();
        for r in relations {
            println!("{r}");
        }
    }

    let mut monster = Monster { hp: 10 };
    let health: &dyn Health = AsDyn::<dyn Health>::dyn_upcast(&monster);
    println!("upcast Monster: hitpoints {}", health.hitpoints());
    AsDyn::<dyn Health>::dyn_upcast_mut(&mut monster).heal(5);
    let any: &mut dyn Any = &mut monster;
    dyn_cast_mut::<dyn Health>(any).expect("Monster is registered as dyn Health").heal(1);
    let any: &dyn Any = &monster;
    let health = dyn_cast::<dyn Health>(any).expect("Monster is registered as dyn Health");
    println!("registry upcast Monster: hitpoints {}", health.hitpoints());
    println!("Monster as dyn Source: {}", dyn_cast::<dyn Source<Item = f32, Error = String>>(any).is_some());

    let mut tank = Tank { fuel: 1.0 };
    let any: &mut dyn Any = &mut tank;
    let source = dyn_cast_mut::<dyn Source<Item = f32, Error = String>>(any)
        .expect("Tank is registered as dyn Source");
    println!("registry upcast Tank: {:?} {:?} {:?}", source.next(), source.next(), source.next());

    let crate_ = Crate { items: vec![vec![7u8]] };
    let any: &dyn Any = &crate_;
    let container = dyn_cast::<dyn Container<Item = Vec<u8>>>(any)
        .expect("Crate<Vec<u8>> is registered as dyn Container");
    println!("registry upcast Crate: {:?}", container.first());

    // A trait with generic arguments of its own: the binding joins them.
    let shelf = Crate { items: vec![1u8, 2] };
    let any: &dyn Any = &shelf;
    let keyed = dyn_cast::<dyn Keyed<u8, Item = i32>>(any)
        .expect("Crate<u8> is registered as dyn Keyed<u8, Item = i32>");
    println!("registry upcast Crate<u8>: {}", keyed.label(5));

    // Relations that a macro wrote, the trait a path fragment.
    let gauge = from_macros::Gauge { level: 4 };
    let any: &dyn Any = &gauge;
    let container = dyn_cast::<dyn Container<Item = u8>>(any)
        .expect("Gauge is registered as dyn Container<Item = u8>");
    println!("registry upcast Gauge: {:?}", container.first());
    let keyed = dyn_cast::<dyn Keyed<u16, Item = u32>>(any)
        .expect("Gauge is registered as dyn Keyed<u16, Item = u32>");
    println!("registry upcast Gauge as Keyed: {}", keyed.label(10));
}

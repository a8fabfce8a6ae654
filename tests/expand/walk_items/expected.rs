#![doc = " Items of every shape pass through as they are; the macro inside modules runs."]
#![allow(unused)]
extern crate alloc;

use std::fmt::{self, Debug};

const ORIGIN: Point = Point { x: 0, y: 0 };

static NAMES: [&str; 2] = ["a", "b"];

type Pair = (i32, i32);

macro_rules! twice {
    ($e: expr) => {
        $e + $e
    };
}

thread_local! { static DEPTH: u32 = 0; }

std::thread_local!(static OTHER: u32 = 1);

mod outside;

pub(crate) mod outer {
    #[allow(dead_code)]
    #[doc = "after the macro"]
    impl Health for Monster {}
    impl ::quorvel::obj::AsDyn<dyn Health> for Monster {
        fn dyn_upcast(&self) -> &(dyn Health + 'static) {
            self
        }
        fn dyn_upcast_mut(&mut self) -> &mut (dyn Health + 'static) {
            self
        }
    }
    ::quorvel::sys::plugin_add!(
        __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
        ::quorvel::private::ClassPlugin::new::<Monster>(
            ::quorvel::private::PluginItem::DynTraitImpl(::quorvel::private::DynTraitImpl::new::<
                Monster,
                dyn Health
            >())
        )
    );
    mod inner {
        impl Health for Monster {}
        impl ::quorvel::obj::AsDyn<dyn Health> for Monster {
            fn dyn_upcast(&self) -> &(dyn Health + 'static) {
                self
            }
            fn dyn_upcast_mut(&mut self) -> &mut (dyn Health + 'static) {
                self
            }
        }
        ::quorvel::sys::plugin_add!(
            __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
            ::quorvel::private::ClassPlugin::new::<Monster>(
                ::quorvel::private::PluginItem::DynTraitImpl(
                    ::quorvel::private::DynTraitImpl::new::<Monster, dyn Health>()
                )
            )
        );
    }
    const fn limit() -> u32 {
        3
    }
}

unsafe extern "C" {
    fn abs(x: i32) -> i32;
}

//! The class `Player` and its two `#[verev_api]` blocks.

use quorvel::builtin::GString;
use quorvel::classes::Node;
use quorvel::obj::{Base, Gd};
use quorvel::register::RpcConfig;

#[derive(VerevClass)]
#[class(init, base = Node)]
pub struct Player {
    base: Base<Node>,
    #[init(val = 100)]
    pub hp: i64,
    pub jumps: u32,
}

// ---- the class's engine API

pub fn custom_rpc() -> RpcConfig {
    RpcConfig { call_local: true, channel: 7, ..RpcConfig::default() }
}

#[verev_api]
impl Player {
    #[func]
    fn jump(&mut self, height: f64) -> bool {
        self.jumps += 1;
        height > 1.0
    }

    #[func]
    fn health(&self) -> i64 {
        self.hp
    }

    #[func]
    fn add(a: i64, b: i64) -> i64 {
        a + b
    }

    #[func(gd_self)]
    fn poke(mut this: Gd<Self>, n: i64) -> i64 {
        this.bind_mut().hp -= n;
        this.bind().hp
    }

    #[func(rename = leap)]
    fn hop(&mut self) -> u32 {
        self.jumps += 2;
        self.jumps
    }

    /// Overridable by a script; the body uses the parameter as written.
    #[func(virtual)]
    pub fn language(&self, _count: i64) -> GString {
        GString::from(format!("rust x{_count} at {} hp", self.hp))
    }

    // Parameters named like the dispatcher's locals stay the caller's values.
    #[func(virtual)]
    fn clash(
        &mut self,
        object_ptr: i64,
        method_sname: i64,
        method_sname_ptr: i64,
        has_virtual_override: bool,
        args: i64,
    ) -> i64 {
        if has_virtual_override {
            object_ptr + method_sname + method_sname_ptr + args
        } else {
            -1
        }
    }

    #[func(virtual, gd_self)]
    fn greet(this: Gd<Self>, _: GString) -> GString {
        GString::from(format!("hello from {} hp", this.bind().hp))
    }

    #[func(virtual, rename = speak)]
    fn talk(&self) -> GString {
        GString::from("rust talks")
    }

    #[rpc(any_peer, unreliable_ordered, channel = 2)]
    fn shoot(&mut self) {}

    #[func]
    #[rpc(config = custom_rpc())]
    fn sync(&self) {}

    #[rpc(call_local)]
    #[func(rename = jumped)]
    fn sync_jump(&self) {}

    #[signal]
    fn hit(&self, damage: i32, source: Gd<Node>);

    #[signal]
    fn started();

    #[signal]
    fn joined(other: Gd<Self>);

    #[cfg(any())]
    #[signal]
    fn never_signalled(id: NoSuchType);

    #[constant]
    const MAX_HEALTH: i64 = 100;

    #[cfg(debug_assertions)]
    #[constant]
    const DEBUG_LEVEL: i32 = 2;

    #[cfg(any())]
    #[constant]
    const NEVER: NoSuchType = 1;

    #[constant]
    const SPEED: u8 = 7;

    const UNREGISTERED: i64 = 5;
}

// The self type as a path: the funcs collection is named through it.
#[verev_api(secondary)]
impl crate::player::Player {
    #[func]
    fn heal(&mut self, amount: i64) -> i64 {
        self.hp += amount + Self::UNREGISTERED - 5;
        self.hp
    }

    #[func(virtual)]
    fn mood(&self) -> GString {
        GString::from("calm")
    }

    // The dispatcher names the unnamed handle itself.
    #[func(virtual, gd_self)]
    fn wave(_: Gd<Self>, times: i64) -> i64 {
        times * 2
    }

    #[constant]
    const MIN_HEALTH: i64 = 0;
}

//! Remote-call settings of a method, applied to a node.

use std::sync::Mutex;

use crate::classes::multiplayer_api::RpcMode;
use crate::classes::multiplayer_peer::TransferMode;
use crate::classes::Node;
use crate::obj::Gd;

#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct RpcConfig {
    pub rpc_mode: RpcMode,
    pub transfer_mode: TransferMode,
    pub call_local: bool,
    pub channel: u32,
}

impl Default for RpcConfig {
    fn default() -> Self {
        Self {
            rpc_mode: RpcMode::AUTHORITY,
            transfer_mode: TransferMode::UNRELIABLE,
            call_local: false,
            channel: 0,
        }
    }
}

/// A method's remote-call settings as the engine keeps them for one node.
#[derive(Clone, Debug)]
pub struct ConfiguredRpc {
    pub node: usize,
    pub method_name: String,
    pub config: RpcConfig,
}

/// Every configuration applied so far, in order.
pub static CONFIGURED_RPCS: Mutex<Vec<ConfiguredRpc>> = Mutex::new(Vec::new());

impl RpcConfig {
    /// Makes `method_name` of `node` callable remotely with these settings.
    pub fn configure_node(&self, node: &mut Gd<Node>, method_name: &str) {
        CONFIGURED_RPCS.lock().unwrap().push(ConfiguredRpc {
            node: node.obj_sys() as usize,
            method_name: method_name.to_owned(),
            config: *self,
        });
    }
}

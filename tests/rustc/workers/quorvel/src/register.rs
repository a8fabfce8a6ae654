//! Registration of properties and exports.

pub mod private;
mod rpc_config;
pub use rpc_config::{ConfiguredRpc, RpcConfig, CONFIGURED_RPCS};

pub mod property {
    pub mod export_info_functions;

    use crate::meta::{PropertyHintInfo, VerevConvert};

    /// A type that can be the type of a class property.
    pub trait Var: VerevConvert {
        fn get_property(&self) -> Self::Via;
        fn set_property(&mut self, value: Self::Via);
        fn var_hint() -> PropertyHintInfo {
            PropertyHintInfo::none()
        }
    }

    /// A type that can be the type of an exported property.
    pub trait Export: Var {
        fn export_hint() -> PropertyHintInfo {
            Self::var_hint()
        }
    }

    macro_rules! var_as_itself {
        ($($ty:ty),*) => {$(
            impl Var for $ty {
                fn get_property(&self) -> $ty {
                    self.clone()
                }
                fn set_property(&mut self, value: $ty) {
                    *self = value;
                }
            }
            impl Export for $ty {}
        )*};
    }

    var_as_itself!(bool, i8, i16, i32, i64, u8, u16, u32, f32, f64, crate::builtin::GString);
}

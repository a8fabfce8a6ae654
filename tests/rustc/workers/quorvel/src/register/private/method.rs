//! Method registration: the description of one method and the engine's method table.

use std::any::type_name;
use std::sync::Mutex;

use crate::builtin::StringName;
use crate::global::MethodFlags;
use crate::meta::{PtrcallSignatureTuple, SignatureTuple, VarcallSignatureTuple};
use crate::sys;

/// A method as the engine keeps it after registration.
#[derive(Clone, Debug)]
pub struct RegisteredMethod {
    pub class_name: &'static str,
    pub method_name: StringName,
    pub varcall: sys::GDExtensionClassMethodCall,
    pub ptrcall: sys::GDExtensionClassMethodPtrCall,
    pub flags: MethodFlags,
    pub param_names: Vec<String>,
}

/// Every method registered so far, in registration order.
pub static REGISTERED_METHODS: Mutex<Vec<RegisteredMethod>> = Mutex::new(Vec::new());

/// The registered method `class_name::method_name`.
pub fn registered_method(class_name: &str, method_name: &str) -> Option<RegisteredMethod> {
    let methods = REGISTERED_METHODS.lock().unwrap();
    methods
        .iter()
        .find(|m| m.class_name == class_name && m.method_name == StringName::from(method_name))
        .cloned()
}

/// One method of class `C` with the signature `S`, ready to register.
pub struct ClassMethodInfo {
    method: RegisteredMethod,
}

impl ClassMethodInfo {
    /// # Safety
    /// The wrappers call a method of `C` with the signature `S`.
    pub unsafe fn from_signature<C: 'static, S>(
        method_name: StringName,
        varcall: sys::GDExtensionClassMethodCall,
        ptrcall: sys::GDExtensionClassMethodPtrCall,
        flags: MethodFlags,
        param_names: &[&str],
    ) -> Self
    where
        S: VarcallSignatureTuple + PtrcallSignatureTuple,
    {
        assert_eq!(
            param_names.len(),
            <S as SignatureTuple>::PARAM_COUNT,
            "{method_name}: one name per parameter"
        );
        let class_name = type_name::<C>().rsplit("::").next().unwrap_or_default();
        Self {
            method: RegisteredMethod {
                class_name,
                method_name,
                varcall,
                ptrcall,
                flags,
                param_names: param_names.iter().map(|n| n.to_string()).collect(),
            },
        }
    }

    pub fn register_extension_class_method(&self) {
        REGISTERED_METHODS.lock().unwrap().push(self.method.clone());
    }
}

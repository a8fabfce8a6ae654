//! Integer constants of classes.

use std::sync::Mutex;

use crate::meta::ClassName;

/// A constant as the engine keeps it after registration.
#[derive(Clone, Debug, PartialEq)]
pub struct RegisteredConstant {
    pub class_name: String,
    pub name: &'static str,
    pub value: i64,
}

/// Every constant registered so far, in registration order.
pub static REGISTERED_CONSTANTS: Mutex<Vec<RegisteredConstant>> = Mutex::new(Vec::new());

pub struct IntegerConstant {
    name: &'static str,
    value: i64,
}

impl IntegerConstant {
    pub fn new<T: TryInto<i64>>(name: &'static str, value: T) -> Self {
        let value = value.try_into().unwrap_or_else(|_| panic!("constant {name} out of range"));
        Self { name, value }
    }
}

pub enum ConstantKind {
    Integer(IntegerConstant),
}

pub struct ExportConstant {
    class_name: ClassName,
    kind: ConstantKind,
}

impl ExportConstant {
    pub fn new(class_name: ClassName, kind: ConstantKind) -> Self {
        Self { class_name, kind }
    }

    pub fn register(&self) {
        let ConstantKind::Integer(constant) = &self.kind;
        REGISTERED_CONSTANTS.lock().unwrap().push(RegisteredConstant {
            class_name: self.class_name.to_string(),
            name: constant.name,
            value: constant.value,
        });
    }
}

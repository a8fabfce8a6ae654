//! Integer constants of a class.

use std::sync::Mutex;

use crate::meta::ClassName;

/// A value that can be an integer constant of a class.
pub trait IntegerValue {
    fn to_i64(self) -> i64;
}

macro_rules! integer_value {
    ($($ty:ty),*) => {$(
        impl IntegerValue for $ty {
            fn to_i64(self) -> i64 {
                self as i64
            }
        }
    )*};
}
integer_value!(i8, i16, i32, i64, u8, u16, u32, u64, isize, usize, bool);

#[derive(Clone, Debug, PartialEq, Eq)]
pub struct IntegerConstant {
    pub name: String,
    pub value: i64,
}

impl IntegerConstant {
    pub fn new(name: &str, value: impl IntegerValue) -> Self {
        Self { name: name.to_owned(), value: value.to_i64() }
    }
}

#[derive(Clone, Debug, PartialEq, Eq)]
pub enum ConstantKind {
    Integer(IntegerConstant),
}

/// A constant ready to register with its class.
#[derive(Clone, Debug)]
pub struct ExportConstant {
    pub class_name: ClassName,
    pub kind: ConstantKind,
}

/// Every constant registered so far, in registration order.
pub static REGISTERED_CONSTANTS: Mutex<Vec<ExportConstant>> = Mutex::new(Vec::new());

impl ExportConstant {
    pub fn new(class_name: ClassName, kind: ConstantKind) -> Self {
        Self { class_name, kind }
    }

    pub fn register(&self) {
        REGISTERED_CONSTANTS.lock().unwrap().push(self.clone());
    }
}

use std::fmt;

#[repr(u8)]
enum Level {
    Low = 1,
    High = -1,
}

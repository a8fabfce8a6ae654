//! What the classes note while the engine drives them, in order.

use std::sync::Mutex;

static JOURNAL: Mutex<Vec<String>> = Mutex::new(Vec::new());

pub fn note(line: impl Into<String>) {
    JOURNAL.lock().unwrap().push(line.into());
}

/// The lines noted since the last call.
pub fn take() -> Vec<String> {
    std::mem::take(&mut *JOURNAL.lock().unwrap())
}

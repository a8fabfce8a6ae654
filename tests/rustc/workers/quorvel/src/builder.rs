//! What a class's `register_class` receives.

use std::marker::PhantomData;

/// Collects what a class registers by hand in its `register_class`.
pub struct VerevBuilder<C> {
    notes: Vec<String>,
    _class: PhantomData<fn() -> C>,
}

impl<C> VerevBuilder<C> {
    pub(crate) fn new() -> Self {
        Self { notes: Vec::new(), _class: PhantomData }
    }

    /// Records one registration made by hand.
    pub fn note(&mut self, what: impl Into<String>) {
        self.notes.push(what.into());
    }

    pub(crate) fn into_notes(self) -> Vec<String> {
        self.notes
    }
}

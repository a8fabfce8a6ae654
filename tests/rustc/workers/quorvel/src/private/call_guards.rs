//! Panic guards of the call wrappers: no panic unwinds into the engine.

use std::panic::{catch_unwind, AssertUnwindSafe};

use crate::meta::{CallContext, CallError};
use crate::sys;

fn panic_message(payload: &(dyn std::any::Any + Send)) -> String {
    if let Some(s) = payload.downcast_ref::<&str>() {
        s.to_string()
    } else if let Some(s) = payload.downcast_ref::<String>() {
        s.clone()
    } else {
        "(no message)".to_string()
    }
}

/// Runs a variant call; a refused call or a panic is reported through `out_err`.
pub fn handle_varcall_panic<F>(call_ctx: &CallContext, out_err: &mut sys::GDExtensionCallError, code: F)
where
    F: FnOnce() -> Result<(), CallError>,
{
    let (error, message) = match catch_unwind(AssertUnwindSafe(code)) {
        Ok(Ok(())) => return,
        Ok(Err(e @ CallError::ArgumentCount { expected, given, .. })) => {
            let error = if given > expected {
                sys::GDEXTENSION_CALL_ERROR_TOO_MANY_ARGUMENTS
            } else {
                sys::GDEXTENSION_CALL_ERROR_TOO_FEW_ARGUMENTS
            };
            out_err.expected = expected as i32;
            (error, e.to_string())
        }
        Ok(Err(e @ CallError::ArgumentType { index, .. })) => {
            out_err.argument = index as i32;
            (sys::GDEXTENSION_CALL_ERROR_INVALID_ARGUMENT, e.to_string())
        }
        Err(payload) => (
            sys::GDEXTENSION_CALL_ERROR_INVALID_METHOD,
            format!("{call_ctx} panicked: {}", panic_message(&*payload)),
        ),
    };
    out_err.error = error;
    println!("call failed: {message}");
}

/// Runs a pointer call; a panic is reported with the context that `call_ctx` gives.
pub fn handle_panic<'a, 'b, C, F, R>(call_ctx: C, code: F) -> Result<R, String>
where
    C: FnOnce() -> &'a CallContext<'b>,
    'b: 'a,
    F: FnOnce() -> R,
{
    catch_unwind(AssertUnwindSafe(code)).map_err(|payload| {
        let message = format!("{} panicked: {}", call_ctx(), panic_message(&*payload));
        println!("call failed: {message}");
        message
    })
}

/// Runs a virtual call; a panic is reported.
pub fn handle_ptrcall_panic<F, R>(call_ctx: &CallContext, code: F) -> Result<R, String>
where
    F: FnOnce() -> R,
{
    handle_panic(|| call_ctx, code)
}

//! Generated locals at the mixed-site span: the plug-in's mapping of such spans.

// A local that generated code binds at the mixed-site span leaves the caller's variable of
// the same name visible; located at the caller's token, it still is the generated local.
pub fn check_mixed_site_locals() {
    let x = 1;
    assert_eq!(quorvel_macros::__mixed_site_check!(x), (1, 2));
    let storage = "user";
    assert_eq!(quorvel_macros::__mixed_site_check!(storage), ("user", 2));
}

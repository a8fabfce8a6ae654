// One failure with three messages: three compile errors, back to back, in entry order.
#[itest(alpha, beta, gamma)]
fn three_keys() {}

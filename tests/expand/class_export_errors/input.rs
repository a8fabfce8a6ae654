// Malformed `#[export]` arguments. The hint keys are read in a fixed order and the first one
// present decides, so a second hint key is reported as unrecognized: the one later in that
// order, whatever order the keys are written in.
#[derive(VerevClass)]
struct S0 {
    #[export(file, range = (0.0, 1.0))]
    field: i32,
}

#[derive(VerevClass)]
struct S1 {
    #[export(dir, file)]
    field: i32,
}

#[derive(VerevClass)]
struct S2 {
    #[export(multiline, dir, foo)]
    field: i32,
}

#[derive(VerevClass)]
struct S3 {
    #[export(enum = (A), placeholder)]
    field: i32,
}

#[derive(VerevClass)]
struct S4 {
    #[export(range)]
    field: i32,
}

#[derive(VerevClass)]
struct S5 {
    #[export(range = (1.0))]
    field: i32,
}

#[derive(VerevClass)]
struct S6 {
    #[export(range = 1.0)]
    field: i32,
}

#[derive(VerevClass)]
struct S7 {
    #[export(range = (0.0, 1.0, 0.1, 0.2))]
    field: i32,
}

#[derive(VerevClass)]
struct S8 {
    #[export(range = (0.0, 1.0, STEP))]
    field: i32,
}

#[derive(VerevClass)]
struct S9 {
    #[export(range = (0.0, 1.0, suffix))]
    field: i32,
}

#[derive(VerevClass)]
struct S10 {
    #[export(range = (0.0, 1.0, or_greater = true))]
    field: i32,
}

#[derive(VerevClass)]
struct S11 {
    #[export(enum = (A, 1))]
    field: i32,
}

#[derive(VerevClass)]
struct S12 {
    #[export(exp_easing = (attenuation, positive))]
    field: i32,
}

#[derive(VerevClass)]
struct S13 {
    #[export(flags_3d_physics = 1)]
    field: i32,
}

#[derive(VerevClass)]
struct S14 {
    #[export(placeholder)]
    field: i32,
}

#[derive(VerevClass)]
struct S15 {
    #[export(range = (0.0, 1.0, -0.5))]
    field: f64,
}

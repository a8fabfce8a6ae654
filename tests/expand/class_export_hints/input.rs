// Every hint kind of `#[export]`, and `#[export]` without one, which asks the field's type.
// The accessors are the user's, so that only the property registrations stand here.
#[derive(VerevClass)]
#[class(no_init)]
struct Hints {
    #[export(range = (0.0, 10.0, or_greater))]
    #[var(get = read, set = write)]
    health: f64,
    #[export(range = (0, 100, 5, hide_slider, suffix = "px"))]
    #[var(get = read, set = write)]
    width: i32,
    #[export(range = (0.0, MAX_ANGLE, 0.5, degrees, radians_as_degrees, or_less, exp))]
    #[var(get = read, set = write)]
    angle: f64,
    #[export(range = (-1.0, 1.0, radians))]
    #[var(get = read, set = write)]
    turn: f64,
    #[export(enum = (One, Two, Ten = 10))]
    #[var(get = read, set = write)]
    count: i32,
    #[export(flags = (Fire = 1, Water = 2, Earth))]
    #[var(get = read, set = write)]
    elements: u32,
    #[export(flags = ())]
    #[var(get = read, set = write)]
    nothing: u32,
    #[export(exp_easing)]
    #[var(get = read, set = write)]
    ease: f32,
    #[export(exp_easing = (positive_only))]
    #[var(get = read, set = write)]
    ease_out: f32,
    #[export(flags_2d_render)]
    #[var(get = read, set = write)]
    layers_2d_render: u32,
    #[export(flags_2d_physics)]
    #[var(get = read, set = write)]
    layers_2d_physics: u32,
    #[export(flags_2d_navigation)]
    #[var(get = read, set = write)]
    layers_2d_navigation: u32,
    #[export(flags_3d_render)]
    #[var(get = read, set = write)]
    layers_3d_render: u32,
    #[export(flags_3d_physics)]
    #[var(get = read, set = write)]
    layers_3d_physics: u32,
    #[export(flags_3d_navigation)]
    #[var(get = read, set = write)]
    layers_3d_navigation: u32,
    #[export(file)]
    #[var(get = read, set = write)]
    script: GString,
    #[export(file = "*.png")]
    #[var(get = read, set = write)]
    image: GString,
    #[export(global_file = "*.gd")]
    #[var(get = read, set = write)]
    tool_script: GString,
    #[export(dir)]
    #[var(get = read, set = write)]
    folder: GString,
    #[export(global_dir)]
    #[var(get = read, set = write)]
    global_folder: GString,
    #[export(multiline)]
    #[var(get = read, set = write)]
    notes: GString,
    #[export(placeholder = "Name")]
    #[var(get = read, set = write)]
    nickname: GString,
    #[export(color_no_alpha)]
    #[var(get = read, set = write)]
    tint: Color,
    #[export]
    #[var(get = read, set = write)]
    plain: i32,
}

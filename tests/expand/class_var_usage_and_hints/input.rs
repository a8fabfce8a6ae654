// Usage flags and hints written in `#[var]`, alone and beside `#[export]`: written flags stay,
// an empty list is no flag, and a hint string of its own leaves the export hint out.
#[derive(VerevClass)]
#[class(no_init)]
struct Usage {
    #[var(get = read, set = write, usage_flags = [EDITOR, STORAGE])]
    #[export]
    a: i32,
    #[var(get = read, set = write, usage_flags = [STORAGE])]
    b: i32,
    #[var(get = read, set = write, usage_flags = [])]
    c: i32,
    #[var(get = read, set = write, usage_flags)]
    #[export]
    d: i32,
    #[export]
    #[var(get = read, set = write)]
    e: i32,
    #[var(get = read, set = write, hint = ENUM, hint_string = "A,B")]
    f: i32,
    #[var(get = read, set = write, hint = RANGE)]
    g: f64,
    #[export(file)]
    #[var(get = read, set = write, hint = FILE)]
    h: GString,
    #[export(enum = (X, Y))]
    #[var(get = read, set = write, hint = ENUM, hint_string = "A,B")]
    i: i32,
}

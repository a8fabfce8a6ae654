// A registration block with methods and a signal; the bodies hold literals of every kind,
// a lifetime and a raw identifier, which pass through as the user wrote them.
// verev_api keeps spans: Player jump height 2.0 r#loop 'é' "a\"b\n" b"x\0" r#"raw"# 0x1Fu8 1e3
#[verev_api]
impl Player {
    #[func]
    fn jump(&mut self, height: f64) -> bool {
        self.speed > height * 2.0
    }

    #[func]
    fn r#loop(&self, r#in: i32) -> i32 {
        let _chars = ('é', b'q', "a\"b\n", b"x\0", r#"raw"#, c"c");
        let _numbers = (0x1Fu8, 1e3, 7_000i64);
        let _name: &'static str = "loop";
        r#in
    }

    #[signal]
    fn landed(&self, at: Vector2);
}

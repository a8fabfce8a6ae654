// Integers: bases, underscores, suffixes.
0 1 123 1_000_000 0_ 00 007 0b1010 0b_1 0o777 0o_7 0xdead_BEEF 0x_f 0xFFu8
1u8 2i16 3u32 4i64 5u128 6isize 7usize 1_u8 0b1i8 0o7u64 0x1fi32 1foo 0x1e3 0xE
// Floats: fractions, exponents, suffixes.
1.0 1. 0.5 1.5e10 1.5E10 1e10 1E-5 1e+5 2.5e-3f32 1_000.000_1 1e_3 1.0e_3 3f32 4f64 1.0f64
1.e 1.foo 1..2 1...3 1..=4 1.0.0 x.0.1 0.1.2 tuple.0 1.max(2)
// Characters and bytes.
'a' 'é' '字' '🦀' '\n' '\r' '\t' '\\' '\0' '\'' '"' '\x7f' '\u{0}' '\u{10FFFF}' '\u{1_F6_00}'
b'a' b'\n' b'\x00' b'\xff' b'\'' b'"' 'a'suf b'a'suf
// Strings.
"" "abc" "a\"b" "\\" "\n\r\t\0\'\"" "\x41\u{42}\u{1F600}" "é字🦀" "line one
line two" "continued \
    here" "tab	in" "suffix"x
// Byte strings and C strings.
b"" b"abc" b"\xff\x00\n" b"multi
line" c"" c"abc" c"\xff" c"é\u{1F600}" c"line \
   continued"
// Raw forms with any number of hashes.
r"" r"a\nb" r#"a "quoted" b"# r##"a "# b"## r###"###"### br"" br"\x" br#"a"b"# cr"" cr"\0" cr#"x"y"#
r"multi
line" r#"suffix"#s

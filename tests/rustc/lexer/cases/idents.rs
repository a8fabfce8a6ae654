// Keywords and identifiers.
fn let mut ref match if else while loop for in as impl trait struct enum union type where
self Self super crate async await dyn move static const unsafe extern use mod pub return
break continue true false abstract become box do final macro override priv typeof unsized
virtual yield try gen _ _x x_ __ a1 A1 ___a
// Raw identifiers.
r#fn r#match r#type r#async r#try r#dyn r#foo r#gen r#union r#r r#_x
// Unicode identifiers.
café naïve 字母 Ωmega Ελληνικά русский मानक ℮x _ü x̄ bar_ß
// Not yet NFC: e + U+0301, A + ring, the Angstrom and Kelvin signs.
café Åx Å Kx ẛ̣ q̣̇ 가 각 ẍ́

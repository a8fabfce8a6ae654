// Every punctuation character, alone and joint.
= < > ! ~ + - * / % ^ & | @ . , ; : # $ ?
=< >! ~+ -* /% ^& |@ ., ;: #$ ?=
== != <= >= && || += -= *= /= %= ^= &= |= <<= >>= << >> -> => :: .. ... ..= ## #! !# $$ ?? @@
a+b a + b -1 --x !x x? x?; a::<b>() #[a] #![b] $x
// Before a quote, a comment, a literal, an identifier, a group, a doc comment.
&'a +'b' +"s" +1 +x +() +[] +{} +// comment
+/* block */- /**/ +/*x*/ + //
+/// doc
x
+/** block doc */
y
(a)(b)[c]{d}((e))

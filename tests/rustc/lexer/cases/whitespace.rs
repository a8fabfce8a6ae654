// Whitespace of every kind between tokens; columns count characters.
ab‎c‏d e f	ghi j
		x	= 1;
é字_ = 'é'; /* multi
 line ✓ comment */ k
/* */ l r##########"ten"########## m
#![inner] #[outer] $x @y ~z
'static '_ 'a: 'b

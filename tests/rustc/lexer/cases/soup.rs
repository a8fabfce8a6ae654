// Generated token soup: adjacency of every kind of token, comment and space.
1.5e-3f64
    ; '_ br K
 @ /*! bi */ &
     # let b 2.0f32 'a 'static 'abc 0x1F "" x1 2.0f32  {}  ,
     ~ < foo  | 字 café‎ b | 1 . self .ßß {'\n'   r r '_ }
 [0 ; /* a /* n */ b */  ] "" * : foo a /// é́ 	 tab
 2.0f32 'r#a   'a' //// no
 ['a'c 0 {> '\n' br‎ ~ 'a }  < foo //! i
 ]
 ~ [café /*! bi */ 'static r  ]   "s"suf‎ _
 'a'c K '\''
     "abc" a /**/
 .	 ~ r#fn 

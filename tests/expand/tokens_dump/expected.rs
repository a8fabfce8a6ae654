1:1 punct # alone
1:1 open [
1:1 ident doc
1:1 punct = alone
1:1 literal " Doc."
1:1 close ]
2:1 ident fn
2:4 ident f
2:5 punct < alone
2:6 punct ' joint
2:6 ident a
2:8 punct > alone
2:9 open (
2:10 ident x
2:11 punct : alone
2:13 punct & alone
2:14 punct ' joint
2:14 ident a
2:17 open [
2:18 ident u8
2:20 close ]
2:21 close )
2:23 punct - joint
2:24 punct > alone
2:26 ident u8
2:29 open {
3:5 ident x
3:6 open [
3:7 literal 0
3:8 close ]
3:10 punct + joint
3:11 punct = alone
3:13 literal "two
lines"
4:7 punct . alone
4:8 ident len
4:11 open (
4:12 close )
5:1 close }

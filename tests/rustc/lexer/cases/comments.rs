//! Inner line doc.
/*! Inner block doc. */
// Plain comment.
//// Not a doc comment.
/// Outer doc with "quotes", 'single', back\slash, tab	here.
/** Outer block doc
 * on several lines
 */
/*** not a doc */
/**/
/***/
/*!*/
/** nested /* inside */ still doc */
/* a /* nested /* deeply */ comment */ end */
fn f() {
    /// Unicode: café, 字, 🦀, é ́start, zw [​], nbsp [ ], bom [﻿], rlo [‮], pua [], del [], c1 [], ls [ ], unassigned [͸], cjk ext [𠀀], ideographic space [　], soft hyphen [­], vs16 [️], zwj [‍], combining at end ́
    x();
    //!no space
    ///
    /**/
    /***/
    y /* inline */ (/* in group */);
}
///	tab at start
/// ends with backslash \
struct S;

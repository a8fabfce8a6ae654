// The Unicode tables against Node's Unicode (its ICU), an independent implementation of the
// version the tables are made for: identifier classes, emoji, debug escaping and NFC of
// every code point, and NFC of sequences that reorder and compose marks.
//
//   node check_unicode.mjs PROBE     (PROBE: the unicode_probe binary)
import { spawnSync } from 'node:child_process';

const want = '17.0';
if (process.versions.unicode !== want) {
  console.log(`Node implements Unicode ${process.versions.unicode}, the tables ${want}`);
  console.log('0 passed, 1 failed');
  process.exit(1);
}

const hex = (s) => [...s].map((c) => c.codePointAt(0).toString(16)).join(' ');
const is = (re, c) => (re.test(c) ? '1' : '0');
const xidStart = /^\p{XID_Start}$/u, xidContinue = /^\p{XID_Continue}$/u;
const emoji = /^\p{Emoji}$/u;
// What Rust's debug formatting escapes: grapheme extenders, and what it does not print.
const escaped = /^[\p{Grapheme_Extend}\p{Cc}\p{Cf}\p{Cs}\p{Co}\p{Cn}\p{Zl}\p{Zp}\p{Zs}]$/u;

const lines = [], expected = [];
const add = (text, classes) => {
  lines.push(hex(text));
  const first = String.fromCodePoint(text.codePointAt(0));
  const [s, c, e] = classes
    ? [is(xidStart, first), is(xidContinue, first), first.codePointAt(0) >= 0x80 ? is(emoji, first) : '0']
    : ['-', '-', '-'];
  const esc = classes ? (first === ' ' ? '0' : is(escaped, first)) : '-';
  expected.push([s, c, e, esc, hex(text.normalize('NFC'))]);
};
for (let cp = 0x80; cp < 0x110000; ++cp) {
  if (cp >= 0xd800 && cp <= 0xdfff) continue;
  add(String.fromCodePoint(cp), true);
}
// Each mark after `a` and before or after another mark: reordering and composition.
const marks = [];
for (let cp = 0x300; cp < 0x110000; ++cp) {
  if (cp >= 0xd800 && cp <= 0xdfff) continue;
  const c = String.fromCodePoint(cp);
  if (/^\p{M}$/u.test(c)) marks.push(c);
}
for (const m of marks) {
  add('a' + m + '\u0323', false);
  add('a\u0301' + m, false);
  add('\u1100\u1161' + m, false);
}

const probe = spawnSync(process.argv[2], { input: lines.join('\n') + '\n', maxBuffer: 1 << 28 });
const got = probe.stdout.toString().trimEnd().split('\n');
let failed = 0;
for (let i = 0; i < lines.length; ++i) {
  const ours = (got[i] ?? '').split(' ');
  const theirs = expected[i];
  const same = theirs.every((v, k) => v === '-' || (k < 4 ? ours[k] === v : ours.slice(4).join(' ') === v));
  if (!same) {
    if (++failed <= 20) console.log(`${lines[i]}: ours ${got[i]}, Node's ${theirs.join(' ')}`);
  }
}
console.log(`unicode: ${lines.length} texts against Node's Unicode ${process.versions.unicode}`);
console.log(`${failed ? 0 : 1} passed, ${failed ? 1 : 0} failed`);
process.exit(failed ? 1 : 0);

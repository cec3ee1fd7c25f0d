#pragma once

class QTextDocument;

// Print steers where lines break with characters that show nothing (word joiners that keep a
// word whole, zero-width spaces where an overlong name may break). A PDF carries each of them as
// a glyph of its own, which readers and searches take for a gap inside the word. Once the pages
// are laid out they are taken out: each block that held one keeps the lines it was given, by
// line separators, which print nothing, and wraps no more.
void FixLinesAsLaidOut(QTextDocument& document);

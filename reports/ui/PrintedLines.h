#pragma once

#include <QChar>

class QTextDocument;

// Kept within a word: no line breaks at it.
inline constexpr QChar kWordJoiner(0x2060);
// Where a word longer than its column can ever be breaks.
inline constexpr QChar kBreakHere(0x200B);

// Print steers where lines break with characters that show nothing (word joiners that keep a
// word whole, zero-width spaces where an overlong name may break). A PDF carries each of them as
// a glyph of its own, which readers and searches take for a gap inside the word. Once the pages
// are laid out they are taken out: each block that held one keeps the lines it was given, by
// line separators, which print nothing, and wraps no more.
void FixLinesAsLaidOut(QTextDocument& document);

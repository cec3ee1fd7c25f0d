#pragma once

#include <QString>

// Qt's PDF writer tells readers which character each glyph of a font stands for by the lowest
// character the font draws with that glyph: a CJK font's ideograph that shares its glyph with a
// radical ("风" with "⻛", "用" with "⽤") is named by the radical, and the blank by a tab.
// Viewers, copies and searches of the PDF then find other characters than were printed.

// Names every such glyph of the PDF's character maps after the character printed, each map as the
// font it belongs to draws, in place, each name as long as before, so the file stays whole at
// every step. False where the file could not be read or written; a file without such glyphs is
// left as it is.
bool NameGlyphsAsPrinted(const QString& pdf);

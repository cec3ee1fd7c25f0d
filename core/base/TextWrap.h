#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;

// The text broken between words into lines no wider than the width, where a word allows: a
// word wider than the width stands on a line of its own.
QStringList WrappedLines(const QString& text, const QFontMetrics& metrics, int width);

// The advance of the text's widest word.
int WidestWord(const QString& text, const QFontMetrics& metrics);

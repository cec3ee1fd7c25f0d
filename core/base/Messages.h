#pragma once

#include <QString>

class QObject;

// The program's message boxes, shown through the interaction seam.

// A message with an OK button and no icon, without owner window, captioned with the
// translated product title. The text is shown as given: callers translate it first where
// they want it translated.
void ShowMessage(const QString& text);

// "File save failed" and the path of the file that was not written, as the user knows it
// (ShownPath).
void ShowSaveFailed(const QString& path);

// An OK/Cancel question with the question icon; true when the user chose OK. Note the order:
// caption before text.
bool AskOkCancel(QObject* owner, const QString& caption, const QString& text);

#pragma once

#include <QString>

class QObject;

// Prints a bitmap file on one page of a printer the user picks: enlarged twenty times at the
// top left when that fits, else stretched to the page's width. A cancelled print dialog is
// silent; a missing printer or an unreadable file shows its message.
void PrintBitmapFile(const QString& path, QObject* owner = nullptr);

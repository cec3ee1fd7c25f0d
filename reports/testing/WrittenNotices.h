#pragma once

#include <QStringList>

// What the user is told of each document handed to the desktop, which cannot say whether a
// program opened it: the file's name and its folder by its name (ShownPath), in English.
QStringList WrittenNotices(const QStringList& paths);

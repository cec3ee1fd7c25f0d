#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The pictures of the windows: icons and bitmaps by name from the resource file beside the
// programs (Resource.rcc, a Qt binary resource file). Without it every window goes on without
// its pictures.

// Set while the resource file is loaded.
extern bool g_hResourceDll;

// Loads the program folder's resource file once. When it cannot be loaded, shows
// "Initialize resource file(resoure.dll) failed!" and answers false; start-up goes on.
bool LoadResourceLibrary();

// Forgets the resource file (tests, and a program folder that changes).
void UnloadResourceLibrary();

// The icon of that name ("IDI_ICON_NEXT"), scalable, default size 32 × 32; null when unknown
// or without the resource file.
QIcon LoadResourceIcon(const QString& name);

// The bitmap of that name ("IDB_BITMAP_MS") at its own size, transparent where it draws
// nothing; null when unknown or without the resource file.
QImage LoadResourceBitmap(const QString& name);

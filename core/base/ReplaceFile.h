#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Whether a file's new bytes are forced to disk before they take the old file's place.
enum class DiskSync
{
    // A file the user keeps (a project, a document): after a power cut it is either the old
    // file or the whole new one.
    Forced,
    // A file the program makes again whenever it finds it missing, stale or short (the
    // drawings' pictures under result\image): forcing each costs more than writing it.
    Deferred,
};

// Replaces the file at path by what write puts into the device, only when write returns true
// and every byte reached the file: the bytes go to a new file beside it, which then takes its
// place, so no reader ever sees it half written. False when the file could not be replaced.
bool ReplaceFile(const QString& path, DiskSync sync, const std::function<bool(QIODevice&)>& write);

// How many files were replaced with DiskSync::Forced; for tests.
int FilesForcedToDisk();

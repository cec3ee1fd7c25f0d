#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes, or "(unreadable)" for a file that is gone or cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// A file holding the bytes, made or written over.
inline bool Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

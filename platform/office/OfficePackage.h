#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// An OOXML package (a zip of XML parts) held in memory: read whole from a template, edited,
// written whole to a new file.
class OfficePackage
{
public:
    // False, with the reason in *error, when the file cannot be read or is no zip.
    bool load(const QString& path, QString* error);

    bool contains(const QString& name) const;
    QByteArray part(const QString& name) const; // empty when absent
    // Replaces a part or adds it at the end.
    void setPart(const QString& name, const QByteArray& data);
    void removePart(const QString& name);
    QStringList partNames() const;

    // Writes the package atomically: the file appears complete or not at all. A document is a
    // result: a link at the path is replaced, never followed. False, with the reason in
    // *error, when it could not be written.
    bool save(const QString& path, QString* error) const;

private:
    std::vector<std::pair<QString, QByteArray>> m_parts;
};

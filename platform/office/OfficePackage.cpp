#include "platform/office/OfficePackage.h"

#include "core/base/ReplaceFile.h"

#include <QFile>
#include <cstdio>
#include <zip.h>

namespace {

bool IsPicture(const QString& name)
{
    for (const char* suffix : {".png", ".jpeg", ".jpg", ".gif"})
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

QString ZipErrorText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// Reads one entry; false when it is damaged.
bool ReadEntry(zip_t* archive, zip_uint64_t index, QByteArray& data)
{
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return false;
    if (stat.size > 256u * 1024 * 1024)
        return false;
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file)
        return false;
    data.resize(qsizetype(stat.size));
    const zip_int64_t read = zip_fread(file, data.data(), stat.size);
    zip_fclose(file);
    return read == zip_int64_t(stat.size);
}

} // namespace

bool OfficePackage::load(const QString& path, QString* error)
{
    m_parts.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &zipError);
    zip_t* archive =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr;
    if (!archive) {
        *error = ZipErrorText(&zipError);
        zip_error_fini(&zipError);
        if (source)
            zip_source_free(source);
        return false;
    }
    bool ok = true;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        const char* name = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        QByteArray data;
        ok = name && ReadEntry(archive, zip_uint64_t(i), data);
        if (ok && !QString::fromUtf8(name).endsWith(u'/'))
            m_parts.emplace_back(QString::fromUtf8(name), data);
    }
    zip_discard(archive);
    zip_error_fini(&zipError);
    if (!ok) {
        m_parts.clear();
        *error = QStringLiteral("damaged zip entry");
    }
    return ok;
}

bool OfficePackage::contains(const QString& name) const
{
    for (const auto& [partName, data] : m_parts)
        if (partName == name)
            return true;
    return false;
}

QByteArray OfficePackage::part(const QString& name) const
{
    for (const auto& [partName, data] : m_parts)
        if (partName == name)
            return data;
    return {};
}

void OfficePackage::setPart(const QString& name, const QByteArray& data)
{
    for (auto& [partName, partData] : m_parts)
        if (partName == name) {
            partData = data;
            return;
        }
    m_parts.emplace_back(name, data);
}

void OfficePackage::removePart(const QString& name)
{
    std::erase_if(m_parts, [&](const auto& entry) { return entry.first == name; });
}

QStringList OfficePackage::partNames() const
{
    QStringList names;
    for (const auto& entry : m_parts)
        names << entry.first;
    return names;
}

bool OfficePackage::save(const QString& path, QString* error) const
{
    // The zip is built in memory, so a failure never leaves a partial file behind.
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &zipError) : nullptr;
    bool ok = archive != nullptr;
    if (ok)
        zip_source_keep(buffer);
    std::vector<QByteArray> names;
    for (const auto& [name, data] : m_parts) {
        if (!ok)
            break;
        names.push_back(name.toUtf8());
        zip_source_t* entry =
            zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index =
            entry ? zip_file_add(archive, names.back().constData(), entry, ZIP_FL_ENC_UTF_8) : -1;
        ok = index >= 0;
        if (!ok && entry)
            zip_source_free(entry);
        // A picture is compressed already: deflating it again takes long and saves nothing.
        if (ok && IsPicture(name))
            ok = zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
    }
    if (archive && !ok) {
        *error = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
    } else if (archive && zip_close(archive) != 0) {
        *error = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        ok = false;
    }
    QByteArray bytes;
    if (ok && zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        bytes.resize(qsizetype(zip_source_tell(buffer)));
        zip_source_seek(buffer, 0, SEEK_SET);
        ok = zip_source_read(buffer, bytes.data(), zip_uint64_t(bytes.size())) == bytes.size();
        zip_source_close(buffer);
    } else if (ok) {
        ok = false;
        *error = QStringLiteral("zip buffer");
    }
    if (buffer)
        zip_source_free(buffer); // ours alone now: kept above, or never taken by an archive
    zip_error_fini(&zipError);
    if (!ok) {
        if (error->isEmpty())
            *error = ZipErrorText(&zipError);
        return false;
    }
    CWholeFile out(path, DiskSync::Forced, LinkAtName::Replaced);
    if (!out.Open() || out.write(bytes) != bytes.size() || !out.Commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

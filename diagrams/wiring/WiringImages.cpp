#include "diagrams/wiring/WiringImages.h"

#include "core/base/Messages.h"
#include "core/base/ResultsFolder.h"
#include "core/base/Translate.h"
#include "core/services/HeldProductTables.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/wiring/WiringLayout.h"
#include "diagrams/wiring/WiringNodes.h"
#include "project/Project.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace {

// What a drawing was written for, and the file as it was then.
struct WrittenImage
{
    QByteArray signature;
    QDateTime modified;
    qint64 size = -1;
};

QHash<QString, WrittenImage>& Written()
{
    static QHash<QString, WrittenImage> written;
    return written;
}

} // namespace

QString WiringImagePath(const QString& keyName, const QString& extension)
{
    QString name = keyName + QStringLiteral("_Electric");
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return ResultImagePath(name + extension);
}

QByteArray WiringSignature(const CUnitSystem& system, const CProject& project)
{
    // Each unit's picture is looked up by its model; a system has few models.
    const CHeldProductTables productTables;
    QStringList parts{system.m_szKeyName, CableText(project.m_nUnit != 0)};
    for (const auto& node : system.m_EquipmentAr) {
        if (node->m_nStyle == kOutdoorUnit && node == system.m_EquipmentAr.front()) {
            const OutdoorWiringContent out = WiringContent(static_cast<const COutUnitMap&>(*node));
            parts << out.title << out.picture << out.modules.join(u'|');
        } else if (node->m_nStyle == kIndoorUnit) {
            const auto& in = static_cast<const CInUnitMap&>(*node);
            if (!in.m_pUnit) {
                parts << QStringLiteral("-");
                continue;
            }
            const IndoorWiringContent c = WiringContent(in, project);
            parts << c.title << c.picture << c.controllerModel << QString::number(c.drawController)
                  << c.controllerPicture;
        }
    }
    return QCryptographicHash::hash(parts.join(QChar(0)).toUtf8(), QCryptographicHash::Sha1);
}

void RecordWiringImage(const QString& emfPath, const QByteArray& signature)
{
    const QFileInfo file(emfPath);
    Written().insert(emfPath, {signature, file.lastModified(), file.size()});
}

void ForgetWiringImage(const QString& emfPath)
{
    Written().remove(emfPath);
}

bool IsWiringImageFresh(const QString& emfPath, const QByteArray& signature)
{
    const auto found = Written().constFind(emfPath);
    if (found == Written().constEnd() || found->signature != signature)
        return false;
    const QFileInfo file(emfPath);
    return file.isFile() && file.lastModified() == found->modified && file.size() == found->size;
}

bool IsWiringDrawingFresh(const CUnitSystem& system, const CProject& project)
{
    return IsWiringImageFresh(WiringImagePath(system.m_szKeyName, QStringLiteral(".emf")),
                              WiringSignature(system, project));
}

QString WiringNotWrittenText(const QString& path)
{
    return Translate(QStringLiteral("The wiring drawing could not be written to %s."))
        .replace(QStringLiteral("%s"), ShownPath(path));
}

int CheckWiringImages(const CProject& project, int calculation)
{
    const CHeldProductTables productTables;
    for (const auto& system : project.UnitSystems()) {
        if (!system)
            continue;
        if (!IsWiringDrawingFresh(*system, project)) {
            ShowMessage(system->m_szSystemName + QLatin1Char(' ') +
                        Translate(QStringLiteral("system haven't finished wiring drawing")));
            return 0;
        }
    }
    return calculation;
}

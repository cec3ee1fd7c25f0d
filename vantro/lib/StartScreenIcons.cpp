#include "vantro/lib/StartScreenIcons.h"

CFileButtonIcons StartScreenIcons(const QString& language)
{
    struct Row
    {
        const char* language;
        const char* suffix;
    };
    static constexpr Row kRows[] = {
        {"Italian", "_IT"}, {"Russian", "_R"},     {"Spanish", "_SP"},  {"German", "_GE"},
        {"French", "_FR"},  {"Korean", "_KO"},     {"Turkish", "_TUR"}, {"Polish", "_PO"},
        {"Chinese", "_CN"}, {"Portuguese", "_PT"},
    };
    QString suffix;
    for (const Row& row : kRows) {
        if (language == QLatin1String(row.language)) {
            suffix = QLatin1String(row.suffix);
            break;
        }
    }
    return {QStringLiteral("IDI_ICON_NEW") + suffix, QStringLiteral("IDI_ICON_OPEN") + suffix};
}

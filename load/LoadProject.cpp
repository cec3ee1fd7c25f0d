#include "load/LoadProject.h"

#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/Translate.h"
#include "load/AirState.h"

namespace {

ILoadProject* g_installed = nullptr;

} // namespace

CLoadDesignData::CLoadDesignData() : m_WallAr(DefaultWallStructure())
{
    RebuildSolarData();
}

void CLoadDesignData::RebuildSolarData()
{
    const double summer = LeadingNumber(m_szSummeryDry);
    m_pSolarData = std::make_unique<CSolarData>(LeadingNumber(m_szLatitude),
                                                LeadingNumber(m_szLongitude), 4, summer, summer);
}

int CheckPressure(const QString& text)
{
    if (IsPlausiblePressure(LeadingNumber(text)))
        return 1;
    ShowMessage(
        Translate(QStringLiteral("The barometric pressure must lie between 50000 and 110000 Pa.")));
    return 0;
}

const ILoadProject& LoadProject()
{
    if (g_installed)
        return *g_installed;
    // Built only when no project is installed.
    static const CLoadDesignData defaults;
    return defaults;
}

ILoadProject* InstalledLoadProject()
{
    return g_installed;
}

void SetLoadProject(ILoadProject* project)
{
    g_installed = project;
}

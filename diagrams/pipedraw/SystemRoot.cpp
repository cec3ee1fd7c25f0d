#include "diagrams/pipedraw/SystemRoot.h"

#include "core/base/Files.h"
#include "core/services/ProductIndex.h"
#include "diagrams/EquipmentMap.h"
#include "project/UnitSystem.h"

namespace {

int StyleOfFamily(const QString& family)
{
    if (family == QStringLiteral("UNIT"))
        return 0;
    if (family == QStringLiteral("MULTI"))
        return 1;
    return 2;
}

} // namespace

bool InitSystemRoot(CUnitSystem& system)
{
    if (!system.m_EquipmentAr.empty())
        return false;
    const CIndexContent row = FindIndexContent(&system.m_OutUnit);
    auto root = std::make_unique<COutUnitMap>();
    if (!row.m_szBmp.isEmpty())
        root->m_szFileName = GetBmpDirectory() + row.m_szBmp;
    root->SetPosition(20, 53);
    root->m_pOutUnit = &system.m_OutUnit;
    system.m_nSystemStyle = StyleOfFamily(row.m_szStyle);
    system.m_OutUnit.m_nStyle = system.m_nSystemStyle;
    system.AddEquipment(std::move(root));
    return true;
}

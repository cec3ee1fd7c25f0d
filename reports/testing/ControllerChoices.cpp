#include "reports/testing/ControllerChoices.h"

#include "diagrams/Controllers.h"

namespace {

CControlStyle Controller(const char* model, int selected, int count)
{
    CControlStyle style;
    style.m_szModel = QString::fromLatin1(model);
    style.m_szControlName = QStringLiteral("Name of ") + style.m_szModel;
    style.m_bSelect = selected;
    style.m_nNum = count;
    return style;
}

} // namespace

CControllerCatalogue MixedControllerChoices()
{
    CControllerCatalogue catalogue;
    catalogue.m_ControllerAr = {Controller("WIRED", 1, 3), Controller("IDLE", 1, 0)};
    catalogue.m_CentrAr = {Controller("CENTRAL", 1, 2), Controller("UNUSED", 0, 1),
                           Controller("DEFAULT", 1, 0)};
    catalogue.m_NetWorkAr = {Controller("GATEWAY", 1, 0), Controller("BMS", 1, 1)};
    return catalogue;
}

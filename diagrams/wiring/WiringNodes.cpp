#include "diagrams/wiring/WiringNodes.h"

#include "core/base/Texts.h"
#include "core/services/OutUnit.h"
#include "diagrams/Controllers.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/wiring/ElectricInEntity.h"
#include "diagrams/wiring/ElectricOutEntity.h"
#include "diagrams/wiring/UnitLabel.h"
#include "diagrams/wiring/WiringLayout.h"
#include "project/Project.h"

namespace {

void Show(CElectricInEntity& entity, const IndoorWiringContent& content)
{
    entity.SetTitle(content.title);
    entity.SetFileName(content.picture);
    entity.SetController(content.controllerModel, content.drawController,
                         content.controllerPicture);
}

void Show(CElectricOutEntity& entity, const OutdoorWiringContent& content)
{
    entity.SetTitle(content.title);
    if (content.modules.isEmpty())
        entity.SetPicture(content.picture);
    else
        entity.SetModulePictures(content.modules);
}

} // namespace

IndoorWiringContent WiringContent(const CInUnitMap& node, const CProject& project)
{
    IndoorWiringContent content;
    content.title = IndoorUnitLabel(node, project.m_nSelection);
    if (node.m_pUnit)
        content.picture = node.m_pUnit->GetIndexPicturePath();
    content.controllerModel = node.m_szControlModel;
    content.drawController = node.m_bDrawController;
    if (const CControllerCatalogue* catalogue = project.Host().ControllerCatalogue())
        content.controllerPicture = GetControllerBmpPath(*catalogue, node.m_szControlModel);
    return content;
}

OutdoorWiringContent WiringContent(const COutUnitMap& node)
{
    OutdoorWiringContent content;
    content.title = QStringLiteral("OU-%1").arg(node.m_nNo);
    if (node.m_pOutUnit && !GetModulePictures(*node.m_pOutUnit, content.modules))
        content.picture = node.m_pOutUnit->GetPicturePath();
    return content;
}

bool GetModulePictures(const COutUnit& unit, QStringList& pictures)
{
    pictures.clear();
    if (!unit.IndexTableName().contains(QStringLiteral("COMBINATION")))
        return false;
    QStringList modules;
    SplitString(modules, unit.GetModelList(), QStringLiteral("+"));
    for (const QString& model : modules) {
        COutUnit module;
        module.m_szContents = unit.m_szContents;
        module.m_szProductName = unit.m_szProductName;
        module.m_szRefrigerant = unit.m_szRefrigerant;
        module.m_szModel = model;
        pictures << module.GetTablePicturePath();
    }
    return !pictures.isEmpty();
}

std::unique_ptr<CElectricInEntity> CreateWiringEntity(CInUnitMap& node, const CProject& project)
{
    const IndoorWiringContent content = WiringContent(node, project);
    auto entity = std::make_unique<CElectricInEntity>(content.title, content.picture);
    Show(*entity, content);
    entity->SetPosition(node.m_ElePoint.x(), node.m_ElePoint.y());
    node.m_pWiring = entity.get();
    return entity;
}

std::unique_ptr<CElectricOutEntity> CreateWiringEntity(COutUnitMap& node)
{
    const OutdoorWiringContent content = WiringContent(node);
    auto entity = content.modules.isEmpty()
                      ? std::make_unique<CElectricOutEntity>(content.title, content.picture)
                      : std::make_unique<CElectricOutEntity>(content.title, content.modules);
    entity->SetPosition(kOutdoorWiringPosition.x(), kOutdoorWiringPosition.y());
    node.m_pWiring = entity.get();
    return entity;
}

void UpdateWiringEntity(CInUnitMap& node, const CProject& project)
{
    auto* entity = static_cast<CElectricInEntity*>(node.m_pWiring);
    if (entity && entity->m_bRefreshable)
        Show(*entity, WiringContent(node, project));
}

void UpdateWiringEntity(COutUnitMap& node)
{
    if (auto* entity = static_cast<CElectricOutEntity*>(node.m_pWiring))
        Show(*entity, WiringContent(node));
}

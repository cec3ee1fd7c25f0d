#include "diagrams/pipedraw/tests/EditFixture.h"

#include "core/base/Numbers.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"
#include "diagrams/pipedraw/SystemRoot.h"
#include "diagrams/pipedraw/tests/TreeText.h"

namespace {

constexpr char kSql[] = R"SQL(
CREATE TABLE "_INDEX" ("ID" INTEGER PRIMARY KEY, "_TableName" TEXT, "_ProductName" TEXT,
  "_Contents" TEXT, "_Refrigerant" TEXT, "_INOROUT" TEXT, "_STYLE" TEXT, "_BMP" TEXT,
  "BookName" TEXT, "PipeCalRule" TEXT, "_AdditionalCharge" TEXT, "ISHIDE" TEXT,
  "ISTHREEPIPE" TEXT, "ISMP4" TEXT, "MAXRATIO" TEXT, "ISWSERIES" TEXT);
INSERT INTO "_INDEX" VALUES
 (1, 'T_OUT', 'OUT', 'S', 'R410A', 'OUT', 'VRF', 'o.bmp', '', 'TR', 'CH', 'NO', 'NO', 'YES', '0', 'NO'),
 (2, 'T_OUT', 'OUT3', 'S', 'R410A', 'OUT', 'VRF', 'o3.bmp', '', 'TR', 'CH', 'NO', 'YES', 'NO', '0', 'NO'),
 (3, 'T_OUT', 'NORULE', 'S', 'R410A', 'OUT', 'MULTI', 'o.bmp', '', '', 'CH', 'NO', 'YES', 'YES', '0', 'NO'),
 (4, 'T_IN', 'IN', 'S', 'R410A', 'IN', 'VRF', 'i.bmp', '', 'TR', 'CH', 'NO', 'NO', 'YES', '0', 'NO');
CREATE TABLE "_PipeDimension" ("ID" INTEGER PRIMARY KEY, "PipeCalRule" TEXT, "STYLE" TEXT,
  "Capacity_MIN" TEXT, "Capacity_MAX" TEXT, "Liquid" TEXT, "Gas" TEXT, "Gas1" TEXT,
  "BranchPart" TEXT, "LiquidPipeLength_Min" TEXT, "LiquidPipeLength_Max" TEXT);
INSERT INTO "_PipeDimension" ("PipeCalRule", "STYLE", "Capacity_MIN", "Capacity_MAX", "Liquid",
  "Gas", "Gas1", "BranchPart", "LiquidPipeLength_Min", "LiquidPipeLength_Max") VALUES
 ('TR', 'MS', '0', '5600', 'Φ6.35*0.8', 'Φ12.7*1.0', 'Φ9.52*0.8', 'M-1', '0', '0'),
 ('TR', 'MS', '5600', '16000', 'Φ9.52*0.8', 'Φ15.88*1.0', 'Φ12.7*1.0', 'M-2', '0', '0');
)SQL";

} // namespace

bool FakeEditHost::EditNewIndoorUnit(CInUnitMap& node)
{
    ++dialogs;
    if (dialogModels.empty())
        return false;
    const QString model = dialogModels.front();
    dialogModels.pop_front();
    if (model.isEmpty())
        return false;
    node.m_pUnit->m_szModel = model;
    node.m_pUnit->m_szCapacityCoolLoad = FormatNumber("%g", model.toDouble() / 10);
    return true;
}

EditFixture::EditFixture()
{
    const QString path = m_folder.file(QStringLiteral("Product.mdb"));
    EXPECT_TRUE(MakeFixtureDatabase(path, QString::fromUtf8(kSql)));
    EXPECT_EQ(m_db.AdoConnect(BuildConnectionText(path, DatabasePassword()), -1), 1);
    SetProductDb(&m_db);
    LoadProductIndex(m_index);
    project.SetHost(&projectHost);
}

EditFixture::~EditFixture()
{
    project.DeleteAllUnitSystems();
    project.SetHost(nullptr);
    g_pProductIndex = nullptr;
    SetProductDb(nullptr);
}

CUnit EditFixture::Unit(const QString& model, const char* series)
{
    CUnit unit;
    unit.m_szModel = model;
    unit.m_szProductName = QStringLiteral("IN");
    unit.m_szContents = QString::fromLatin1(series);
    unit.m_szRefrigerant = QStringLiteral("R410A");
    unit.m_nStyle = 2;
    unit.m_szCapacityCoolLoad = FormatNumber("%g", model.toDouble() / 10);
    return unit;
}

QStringList EditFixture::Texts(const std::vector<const char*>& texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

CUnitSystem* EditFixture::AddSystem(const char* product)
{
    auto system = std::make_unique<CUnitSystem>(2);
    system->m_szSystemName = QStringLiteral("S%1").arg(project.UnitSystems().size() + 1);
    system->m_szContents = QStringLiteral("S");
    system->m_szRefrigerant = QStringLiteral("R410A");
    COutUnit& outdoor = system->m_OutUnit;
    outdoor.m_szModel = QStringLiteral("O-224");
    outdoor.m_szProductName = QString::fromLatin1(product);
    outdoor.m_szContents = QStringLiteral("S");
    outdoor.m_szRefrigerant = QStringLiteral("R410A");
    outdoor.m_szCapacityCoolLoad = QStringLiteral("22.4");
    system->m_bIsThree = outdoor.IsThreePipe();
    InitSystemRoot(*system);
    return project.AddUnitSystem(std::move(system));
}

QHash<QString, CEquipmentMap*> EditFixture::Build(CUnitSystem* system, const char* text)
{
    return BuildTree(*system, QString::fromLatin1(text), [this, system](const QString& model) {
        if (projectHost.selectionMode == 1) {
            m_Units.push_back(std::make_unique<CUnit>(Unit(model)));
            return m_Units.back().get();
        }
        auto row = std::make_unique<CRowData>();
        row->m_szSystemName = system->m_szSystemName;
        row->m_Unit = Unit(model);
        CUnit* unit = &row->m_Unit;
        system->m_SystemRows.append(row.get());
        project.m_RowList.push_back(std::move(row));
        return unit;
    });
}

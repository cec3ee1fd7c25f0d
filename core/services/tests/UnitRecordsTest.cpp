#include "core/base/AppPaths.h"
#include "core/base/Files.h"
#include "core/base/IDPEx.h"
#include "core/services/Language.h"
#include "core/services/OutUnit.h"
#include "core/services/ProductIndex.h"
#include "core/services/tests/ProductDbFixture.h"
#include "core/testing/InteractionRecorder.h"

#include <QDir>
#include <QFile>

namespace {

// Indoor table T_WALL; outdoor single units in T_OUT; combinations in C_ (their modules and
// their own rows in C_COMBINATION); E_EMPTY has no rows; _Metric gives one sensible pair.
const char* const kProductSql = R"sql(
CREATE TABLE "_INDEX" ("ID" INTEGER PRIMARY KEY, "_TableName" TEXT, "_ProductName" TEXT,
  "_Contents" TEXT, "_Refrigerant" TEXT, "_INOROUT" TEXT, "_STYLE" TEXT, "_BMP" TEXT,
  "ISTHREEPIPE" TEXT, "ISMP4" TEXT, "MAXRATIO" REAL, "ISWSERIES" TEXT, "ISHIDE" TEXT,
  "PipeCalRule" TEXT, "_AdditionalCharge" TEXT);
INSERT INTO "_INDEX" VALUES
 (1, 'T_WALL', 'Wall', 'Aero', 'R410A', 'IN', 'VRF', 'wall.bmp', '', '', 0, '', '', '', ''),
 (2, 'T_OUT', 'Outdoor', 'Aero', 'R410A', 'OUT', 'VRF', '', 'yes', 'Yes', 0, 'no', '', 'RULE_A', 'CHG_A'),
 (3, 'C_COMBINATION', 'Combi', 'Aero', 'R410A', 'OUT', 'VRF', '', '', '', 0, '', '', '', ''),
 (4, 'E_EMPTY', 'Empty', 'Aero', 'R410A', 'OUT', 'VRF', '', '', '', 0, '', '', '', ''),
 (5, 'T_OUT', 'Hidden', 'Aero', 'R410A', 'OUT', 'VRF', '', '', '', 0, '', 'YES', 'RULE_H', 'CHG_H');
CREATE TABLE "T_WALL" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT, "_BMP" TEXT,
  "PipeDiameter+LiquidSide+mm" TEXT, "PipeDiameter+GasSide+mm" TEXT,
  "PipeDiameter+DrainageWaterSide+mm" TEXT, "Performance+AirFlowVolume+m^3/h" TEXT,
  "Performance+AirFlowVolume+CFM" TEXT, "Performance+NoiseLevel+dB(A)" TEXT,
  "NetDimension+WxHxD+mm" TEXT, "NetDimension+Body(WxHxD)+mm" TEXT, "NetWeight+Body+kg" TEXT,
  "NetWeight+Panel+kg" TEXT, "PowerSupply+PowerSupply+V_ph_Hz" TEXT,
  "PowerSupply+PowerSupply+V_Hz_ph" TEXT, "Cooling+RLA+Ampere" TEXT,
  "RatedPower+RatedPower+W" TEXT, "Performance+StaticPressure+Pa" TEXT, "_PRICE" TEXT,
  "Capacity+Cooling+kW" TEXT, "Capacity+Heating+kW" TEXT, "Capacity+Cooling+kW+Low" TEXT,
  "Capacity+Heating+kW+Low" TEXT, "Capacity+Cooling+kW+Mid" TEXT,
  "Capacity+Heating+kW+Mid" TEXT, "Capacity+Cooling+kW+SH" TEXT);
INSERT INTO "T_WALL" VALUES
 (1, 'W28', 'w28.bmp', 'Φ6.35', 'Φ9.52', '16', '', '300', '32', '', '800*280*200', '', '12',
  '', '220-240V/1ph/50Hz', '0.4', '30', '0', '1200', '2.8', '3.2', '0', '2.6', '2.5', '3.0', ''),
 (2, 'W36', '', 'Φ6.35', 'Φ12.7', '16', '600', '', '35', '900*300*220', '', '13', '',
  '220V/1ph/50Hz', '', '0.5', '40', '10', '1500', '3.6', '4.0', '', '', '', '', '2.9'),
 (3, 'W28', 'second.bmp', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x',
  'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x');
CREATE TABLE "T_OUT" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT, "_OUTBMP" TEXT,
  "MaxIndoorUnitNos+MaxIndoorUnitNos+Pieces" TEXT, "PowerSupply+PowerSupply+V_ph_Hz" TEXT,
  "PowerSupply+PowerSupply+VV_ph_Hz" TEXT, "PowerSupply+PowerSupply+V_Hz_ph" TEXT,
  "Cooling+RLA+Ampere" TEXT, "RatedPower+RatedPower+W" TEXT, "_Model" TEXT, "PIPE" TEXT,
  "BRANCH" TEXT, "_GasPipe" TEXT, "_TShaps" TEXT, "PERMITTEDCALRULE" TEXT);
INSERT INTO "T_OUT" VALUES
 (1, 'O8', 'o8.bmp', '16 units', '', '', '380V/3ph/50Hz', '12', '7000', '', 'Φ9.52', '', 'G', 'T', 'P_A');
CREATE TABLE "C_" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT, "_Model" TEXT,
  "PIPE" TEXT, "BRANCH" TEXT);
INSERT INTO "C_" VALUES
 (1, 'C18', 'M8+M10', 'Φ22.2,Φ9.52+Φ28.6,Φ12.7', 'FQ1+FQ2'),
 (2, 'C3', 'M8++M10+M10', 'a+b+c', 'b1+b2+b3+b4'),
 (3, 'C4', 'M8+MX+M10', 'a+b+c+d', 'b1'),
 (4, 'C1', '', 'p', '');
CREATE TABLE "C_COMBINATION" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT,
  "Performance+NoiseLevel+dB(A)" TEXT, "NetDimension+WxHxD+mm" TEXT, "NetWeight+Body+kg" TEXT);
INSERT INTO "C_COMBINATION" VALUES
 (1, 'M8', '58', '930*1690*765', '200'), (2, 'M10', '60', '1240*1690*765', '210'),
 (3, 'C18', '61', '', '999');
CREATE TABLE "E_EMPTY" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT, "_Model" TEXT);
CREATE TABLE "_Metric" ("ID" INTEGER PRIMARY KEY, "Metric" TEXT, "British" TEXT, "kW" REAL,
  "Horse" REAL, "COOLLOAD" REAL, "SCOOLLOAD" REAL);
INSERT INTO "_Metric" VALUES (1, '', '', 0, 0, 2.8, 2.1);
)sql";

class UnitRecordsTest : public ProductDbFixture
{
protected:
    void SetUp() override
    {
        openProductDb(QString::fromUtf8(kProductSql));
        ASSERT_EQ(LoadProductIndex(m_index), 1);
        m_language = std::make_unique<CLanguage>(QStringLiteral("English"));
        g_pLanguage = m_language.get();
    }
    void TearDown() override
    {
        g_pProductIndex = nullptr;
        m_language.reset();
    }

    template <class Unit> static Unit unitOf(const char* product, const char* model)
    {
        Unit unit;
        unit.m_szProductName = QString::fromUtf8(product);
        unit.m_szContents = QStringLiteral("Aero");
        unit.m_szRefrigerant = QStringLiteral("R410A");
        unit.m_szModel = QString::fromUtf8(model);
        return unit;
    }

    InteractionRecorder m_user; // no look-up may show anything
    CProductIndex m_index;
    std::unique_ptr<CLanguage> m_language;
};

TEST_F(UnitRecordsTest, CapacitiesFollowFanSpeed)
{
    struct Case
    {
        const char* model;
        int fanSpeed;
        const char* cool;
        const char* heat;
        const char* sensible;
    } cases[] = {
        {"W28", 0, "2.8", "3.2", "2.10"}, // no SH column value: the _Metric pair
        {"W28", 1, "2.5", "3.0", "2.5"},  // Mid; no pair within 0.2 kW of 2.5
        {"W28", 2, "2.8", "2.6", "2.10"}, // Low cooling 0 falls back to rated
        {"W28", 3, "2.8", "3.2", "2.10"}, // any other speed: rated
        {"W36", 2, "3.6", "4.0", "2.9"},  // empty Low columns fall back; SH read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " speed " << c.fanSpeed);
        auto unit = unitOf<CUnit>("Wall", c.model);
        unit.m_nFanSpeed = c.fanSpeed;
        ASSERT_EQ(unit.LoadSpecifications(), 1);
        EXPECT_EQ(unit.m_szCapacityCoolLoad, c.cool);
        EXPECT_EQ(unit.m_szCapacityHeatLoad, c.heat);
        EXPECT_EQ(unit.m_szCapacitySCoolLoad, c.sensible);
    }
}

TEST_F(UnitRecordsTest, DataTextsAndTheirFallbacks)
{
    auto w28 = unitOf<CUnit>("Wall", "W28");
    ASSERT_EQ(w28.LoadSpecifications(), 1);
    EXPECT_EQ(w28.m_szAirFlow, "300") << "CFM when m^3/h is empty";
    EXPECT_EQ(w28.m_szDimension, "800*280*200") << "body when WxHxD is empty";
    EXPECT_EQ(w28.m_szWeight, "12") << "panel when body is empty";
    EXPECT_EQ(w28.m_szPower, "220-240V/1ph/50Hz");
    EXPECT_EQ(w28.m_szPrice, "1200");
    EXPECT_EQ(w28.m_szSound, "32") << "the first of two rows of a model wins";

    auto w36 = unitOf<CUnit>("Wall", "W36");
    ASSERT_EQ(w36.LoadSpecifications(), 1);
    EXPECT_EQ(w36.m_szDimension, "900*300*220");
    EXPECT_EQ(w36.m_szPower, "220V/1ph/50Hz");

    // A combination's own row is in its index table, not in the base table of its modules.
    auto combination = unitOf<CUnit>("Combi", "C18");
    ASSERT_EQ(combination.LoadSpecifications(), 1);
    EXPECT_EQ(combination.m_szSound, "61");
    EXPECT_EQ(combination.m_szWeight, "999");

    // A model in another letter case is not in the table: found nothing, changed nothing.
    auto other = unitOf<CUnit>("Wall", "w28");
    other.m_szSound = "kept";
    EXPECT_EQ(other.LoadSpecifications(), 1);
    EXPECT_EQ(other.m_szSound, "kept");
    // A unit without an index row has no table: failed, silently.
    auto none = unitOf<CUnit>("Nothing", "W28");
    EXPECT_EQ(none.LoadSpecifications(), 0);
    EXPECT_EQ(none.GetPipeDiameters(), 0);
    EXPECT_TRUE(m_user.messages.isEmpty());
}

TEST_F(UnitRecordsTest, PicturesAndConnectionSizes)
{
    auto w28 = unitOf<CUnit>("Wall", "W28");
    EXPECT_EQ(w28.GetPicturePath(), GetBmpDirectory() + "w28.bmp");
    EXPECT_EQ(w28.GetIndexPicturePath(), GetBmpDirectory() + "wall.bmp");
    EXPECT_TRUE(w28.GetOutdoorPicturePath().isEmpty()) << "a column the table lacks";
    // An empty picture column, or no index row, means no picture, never the folder.
    EXPECT_TRUE(unitOf<CUnit>("Wall", "W36").GetPicturePath().isEmpty());
    EXPECT_TRUE(unitOf<CUnit>("Nothing", "W28").GetIndexPicturePath().isEmpty());
    EXPECT_EQ(unitOf<CUnit>("Outdoor", "O8").GetOutdoorPicturePath(), GetBmpDirectory() + "o8.bmp");
    // The data's picture name need not match the file's letter case.
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("bmp")));
    QFile picture(m_folder.file(QStringLiteral("bmp/W28.BMP")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    EXPECT_EQ(w28.GetPicturePath(), picture.fileName());
    // Only its folder and its name are looked up on disk: a grid asks it for every row.
    const int lookups = AppPathLookups();
    EXPECT_EQ(w28.GetPicturePath(), picture.fileName());
    EXPECT_EQ(AppPathLookups() - lookups, 2);

    ASSERT_EQ(w28.GetPipeDiameters(), 1);
    EXPECT_EQ(w28.m_szLiquidSide, "Φ6.35");
    EXPECT_EQ(w28.m_szGasSide, "Φ9.52");
    EXPECT_EQ(w28.m_szDrainSide, "16");
}

TEST_F(UnitRecordsTest, OutdoorFlagsAndRowTexts)
{
    auto out = unitOf<COutUnit>("Outdoor", "O8");
    EXPECT_EQ(out.IsThreePipe(), 1) << "yes in small letters";
    EXPECT_EQ(out.SupportsFourWay(), 1);
    EXPECT_EQ(out.IsWaterSourceSeries(), 0);
    EXPECT_EQ(out.GetMaxIndoorUnitCount(), 16);
    EXPECT_EQ(out.m_nMaxInUnitCount, 16);
    EXPECT_EQ(out.LoadPowerData(), "380V/3ph/50Hz") << "the third power column";
    EXPECT_EQ(out.m_szCurrent, "12");
    EXPECT_EQ(out.m_szRatedPower, "7000");
    EXPECT_EQ(out.GetGasPipeText(), "G");
    EXPECT_EQ(out.GetTShapeText(), "T");
    EXPECT_EQ(out.GetPermittedRuleName(), "P_A");
    EXPECT_EQ(out.GetModelList(), "O8") << "a single unit is its own module";
    EXPECT_EQ(out.GetModuleCount(), 1);
    EXPECT_EQ(out.GetPipeCalRuleName(), "RULE_A");
    EXPECT_EQ(out.GetAdditionalChargeName(), "CHG_A");
    auto hidden = unitOf<COutUnit>("Hidden", "O8");
    EXPECT_EQ(hidden.GetPipeCalRuleName(), "RULE_H") << "read from the table, hidden rows too";
    EXPECT_EQ(hidden.IsThreePipe(), 0) << "a hidden row is not in the index";

    auto missing = unitOf<COutUnit>("Outdoor", "O99");
    EXPECT_EQ(missing.GetMaxIndoorUnitCount(), -1);
    EXPECT_EQ(missing.GetModelList(), "O99");
    auto empty = unitOf<COutUnit>("Empty", "E1");
    empty.m_nMaxInUnitCount = 5;
    EXPECT_EQ(empty.GetMaxIndoorUnitCount(), 0);
    EXPECT_EQ(empty.m_nMaxInUnitCount, -1);
    EXPECT_TRUE(empty.GetModelList().isEmpty());
}

TEST_F(UnitRecordsTest, ModulePipesAndBranches)
{
    struct Case
    {
        const char* model;
        QStringList pipes;
        QStringList branches;
    } cases[] = {
        {"C18", {"Φ28.6,Φ12.7", "Φ22.2,Φ9.52", ""}, {"FQ1", "FQ2"}},
        {"C3", {"c", "b", "a"}, {}},  // four branch parts: none
        {"C4", {"", "", ""}, {"b1"}}, // four pipe parts: none
        {"C1", {"p", "", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        auto unit = unitOf<COutUnit>("Combi", c.model);
        unit.m_szModulePipeLength2 = "7.5";
        unit.AddBranch("old", 3);
        unit.BuildModules();
        EXPECT_EQ(QStringList({unit.m_szModulePipe1, unit.m_szModulePipe2, unit.m_szModulePipe3}),
                  c.pipes);
        EXPECT_EQ(unit.m_szModulePipeLength2, "1.0");
        QStringList parts;
        for (const auto& branch : unit.m_BranchAr) {
            parts << branch->m_szPart;
            EXPECT_EQ(branch->m_nCount, 1);
        }
        EXPECT_EQ(parts, c.branches);
    }
}

TEST_F(UnitRecordsTest, ModulePipesKeepTheLengthsTheUserGaveThem)
{
    auto unit = unitOf<COutUnit>("Combi", "C18");
    unit.BuildModules();
    unit.m_szModulePipeLength1 = QStringLiteral("0.4");
    unit.m_szModulePipeLength2 = QStringLiteral("0.7");
    unit.BuildModules(); // the calculation builds them again at every run
    EXPECT_EQ(unit.m_szModulePipeLength1, "0.4");
    EXPECT_EQ(unit.m_szModulePipeLength2, "0.7");

    // Another model: the pipes are others and start again from 1 m.
    unit.m_szModel = QStringLiteral("C1");
    unit.BuildModules();
    EXPECT_EQ(unit.m_szModulePipe1, "p");
    EXPECT_EQ(unit.m_szModulePipeLength1, "1.0");
    EXPECT_EQ(unit.m_szModulePipeLength2, "1.0");
}

TEST_F(UnitRecordsTest, CombinationSumsItsModules)
{
    struct Case
    {
        const char* model;
        int modules;
        const char* sound;
        const char* weight;
        const char* dimension;
    } cases[] = {
        {"C18", 2, "60", "410", "930*1690*765\n1240*1690*765"},
        // The empty part is dropped; the loudest module, the summed weight.
        {"C3", 3, "60", "620", "930*1690*765\n1240*1690*765\n1240*1690*765"},
        // A module missing from its table adds nothing, not the previous module again.
        {"C4", 3, "60", "410", "930*1690*765\n\n1240*1690*765"},
        {"C1", 1, "own", "own", "own"}, // a single module keeps its texts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        auto unit = unitOf<COutUnit>("Combi", c.model);
        unit.m_szSound = unit.m_szWeight = unit.m_szDimension = "own";
        EXPECT_EQ(unit.GetModuleCount(), c.modules);
        unit.SumModuleSpecifications();
        EXPECT_EQ(unit.m_szSound, c.sound);
        EXPECT_EQ(unit.m_szWeight, c.weight);
        EXPECT_EQ(unit.m_szDimension, c.dimension);
    }
    // A module list that cannot be read leaves good values alone.
    auto empty = unitOf<COutUnit>("Empty", "E1");
    empty.m_szSound = "57";
    empty.m_szWeight = "180";
    empty.SumModuleSpecifications();
    EXPECT_EQ(empty.m_szSound, "57");
    EXPECT_EQ(empty.m_szWeight, "180");
}

TEST_F(UnitRecordsTest, SoundDimensionWeightKeepsSoundAndWeightOfAMissingModel)
{
    QString sound = "1", dimension = "d", weight = "2";
    EXPECT_EQ(CUnit::LoadSoundDimensionWeight("MX", "C_COMBINATION", sound, dimension, weight), 1);
    EXPECT_EQ(QStringList({sound, dimension, weight}), QStringList({"1", "", "2"}));
    EXPECT_EQ(CUnit::LoadSoundDimensionWeight("M8", "NO_TABLE", sound, dimension, weight), 0);
}

} // namespace

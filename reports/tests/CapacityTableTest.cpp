#include "reports/CapacityTable.h"

#include "core/base/tests/PrintQString.h"
#include "core/services/Language.h"
#include "core/services/OutUnit.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/pipedraw/CapacityTableModels.h"
#include "platform/office/WordDocument.h"
#include "reports/testing/SampleProject.h"

#include <gtest/gtest.h>

namespace {

using Runs = std::vector<std::pair<int, int>>;

CapacityTable FirstColumn(const QStringList& values)
{
    CapacityTable table;
    table.found = true;
    table.fields = {"pre", "DB"};
    for (const QString& value : values)
        table.records << QStringList{value, QStringLiteral("7")};
    return table;
}

// A combined outdoor unit of the delivered catalogue.
COutUnit Combination(const char* model)
{
    COutUnit unit;
    unit.m_szModel = QString::fromLatin1(model);
    unit.m_szProductName = QStringLiteral("OUTDOOR-24-88HP");
    unit.m_szContents = QStringLiteral("VRF-A");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    return unit;
}

class DeliveredCapacityTables : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb"))); }

    TempProgramFolder folder;
    InteractionRecorder user;
};

} // namespace

TEST(CapacityTable, EntriesOfTheModelsEachOnce)
{
    struct Case
    {
        QStringList models, entries;
    } cases[] = {
        {{}, {}},
        {{"VMA-224"}, {"VMA-224_C", "VMA-224_H"}},
        {{"VMA-615", "VMA-615", "VMA-560"}, {"VMA-615_C", "VMA-615_H", "VMA-560_C", "VMA-560_H"}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(CapacityTableEntries(k.models), k.entries) << k.models.join('+').toStdString();
}

TEST(CapacityTable, RunsOfEqualValuesInTheFirstColumn)
{
    struct Case
    {
        QStringList values;
        Runs runs;
    } cases[] = {
        {{"30", "30", "30", "50", "50", "70"}, {{0, 2}, {3, 4}}},
        {{"30", "50", "30"}, {}},
        {{"30", "30"}, {{0, 1}}},
        {{}, {}},
        {{"0.5", "0.50"}, {}}, // compared as texts
    };
    for (const Case& k : cases)
        EXPECT_EQ(EqualRuns(FirstColumn(k.values)), k.runs) << k.values.join(',').toStdString();
}

TEST(CapacityTable, HeadingsNameWhatEachColumnHoldsAndItsUnit)
{
    const struct
    {
        const char* field;
        const char* heading;
    } cases[] = {
        {"pre", "Combination ratio (%)"},
        {"DB", "Outdoor dry bulb (℃)"},
        {"Water_Inlet_Temperature", "Water inlet temperature (℃)"},
        {"Water_Flow", "Water flow (m^3/h)"},
        {"14TC", "Total capacity at 14℃ (kW)"},
        {"19SC", "Sensible capacity at 19℃ (kW)"},
        {"24PI", "Power input at 24℃ (kW)"},
        {"16TC", "Total capacity at 16℃ (kW)"},
        // Columns of other names show as stored.
        {"Remark", "Remark"},
        {"TC", "TC"},
        {"19TCX", "19TCX"},
        {"19tc", "19tc"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(CapacityHeading(QString::fromUtf8(k.field)), QString::fromUtf8(k.heading))
            << k.field;
}

// The columns before the figures are repeated in every part of a table cut for the page; the
// figures of one indoor temperature stay together.
TEST(CapacityTable, ColumnsGroupedByIndoorTemperatureBehindTheKeys)
{
    const struct
    {
        QStringList fields;
        int keys;
        std::vector<int> sizes;
    } cases[] = {
        {{"pre", "DB", "14TC", "14SC", "14PI", "16TC", "16SC", "16PI"}, 2, {3, 3}},
        {{"pre", "DB", "16TC", "16PI", "18TC", "18PI", "20TC", "20PI"}, 2, {2, 2, 2}},
        {{"pre", "Water_Inlet_Temperature", "Water_Flow", "20TC", "20PI"}, 3, {2}},
        {{"pre", "DB", "19TC", "22TC", "22PI"}, 2, {1, 2}},
        {{"pre", "DB"}, 2, {}},
        {{"14TC", "14SC"}, 0, {2}},
        // A column of another name behind the figures goes alone.
        {{"pre", "14TC", "14PI", "Remark", "16TC"}, 1, {2, 1, 1}},
    };
    for (const auto& k : cases) {
        const WordTable::ColumnGroups groups = CapacityColumnGroups(k.fields);
        EXPECT_EQ(groups.keyColumns, k.keys) << k.fields.join(',').toStdString();
        EXPECT_EQ(groups.sizes, k.sizes) << k.fields.join(',').toStdString();
    }
}

// Every column of the delivered tables gets a heading of words from the translation table, in
// every language, the indoor temperature put in.
TEST_F(DeliveredCapacityTables, EveryColumnIsHeadedInEveryLanguage)
{
    const SampleCatalogue catalogue;
    ASSERT_TRUE(catalogue.ok());
    QStringList fields;
    for (const char* entry : {"VOA-160_C", "VOA-160_H", "VWA-224_C", "VWA-224_H"}) {
        const CapacityTable table = ReadCapacityTable(QString::fromLatin1(entry));
        ASSERT_TRUE(table.found) << entry;
        for (const QString& field : table.fields)
            if (!fields.contains(field))
                fields << field;
    }
    ASSERT_TRUE(fields.contains(QStringLiteral("Water_Flow")));
    ASSERT_TRUE(fields.contains(QStringLiteral("24PI")));
    const QStringList languages = LoadOfferedLanguages();
    ASSERT_EQ(languages.size(), 11);
    for (const QString& name : languages) {
        CLanguage language(name);
        g_pLanguage = &language;
        ASSERT_EQ(language.LoadTranslations(), 1);
        QStringList headings;
        for (const QString& field : fields) {
            const QString heading = CapacityHeading(field);
            EXPECT_NE(heading, field) << name.toStdString();
            EXPECT_FALSE(heading.contains(QStringLiteral("%1"))) << heading.toStdString();
            EXPECT_FALSE(headings.contains(heading)) << heading.toStdString();
            headings << heading;
        }
        if (name == QLatin1String("German")) {
            EXPECT_EQ(CapacityHeading(QStringLiteral("19TC")), "19℃ Gesamtleistung (kW)");
            EXPECT_EQ(CapacityHeading(QStringLiteral("Water_Flow")), "Wasservolumenstrom (m^3/h)");
        }
        g_pLanguage = nullptr;
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

TEST_F(DeliveredCapacityTables, ACombinationListsItsModulesTables)
{
    const SampleCatalogue catalogue;
    ASSERT_TRUE(catalogue.ok());
    const QStringList entries = CapacityTableEntries(CapacityTableModels(Combination("VCA-2295")));
    EXPECT_EQ(entries, (QStringList{"VMA-615_C", "VMA-615_H", "VMA-560_C", "VMA-560_H"}));
    for (const QString& entry : entries) {
        const CapacityTable table = ReadCapacityTable(entry);
        EXPECT_TRUE(table.found) << entry.toStdString();
        EXPECT_FALSE(table.damaged);
        // The key column stays out; the ratio and the outdoor temperature lead.
        EXPECT_EQ(table.fields.mid(0, 2), (QStringList{"pre", "DB"}));
        ASSERT_FALSE(table.records.isEmpty());
        EXPECT_EQ(table.records.front().size(), table.fields.size());
        EXPECT_FALSE(EqualRuns(table).empty());
    }
    // The combination has no table of its own: nothing, and nothing said.
    EXPECT_FALSE(ReadCapacityTable(QStringLiteral("VCA-2295_C")).found);
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

TEST_F(DeliveredCapacityTables, PrintoutHeadsEachTableWithItsEntry)
{
    const SampleCatalogue catalogue;
    ASSERT_TRUE(catalogue.ok());
    const CapacityTable cooling = ReadCapacityTable(QStringLiteral("VMA-224_C"));
    ASSERT_TRUE(cooling.found);

    WordDocument document;
    BuildCapacityDocument(document, {"VMA-224_C", "NO-SUCH_H"});
    EXPECT_TRUE(document.removeModelTable);
    QStringList outline;
    const WordTable* printed = nullptr;
    for (const WordBlock& block : document.blocks()) {
        if (const auto* paragraph = std::get_if<WordParagraph>(&block)) {
            if (!paragraph->runs.empty())
                outline << paragraph->style + QStringLiteral(": ") + paragraph->runs.front().text;
        } else if (const auto* table = std::get_if<WordTable>(&block)) {
            outline << QStringLiteral("table");
            printed = table;
        }
    }
    // The missing table gives its heading alone.
    EXPECT_EQ(outline, (QStringList{"TITLE 2: VMA-224_C", "table", "TITLE 2: NO-SUCH_H"}));
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->rows(), cooling.records.size() + 1);
    EXPECT_EQ(printed->columns(), cooling.fields.size());
    // The headings the dialog shows, then the records in the table's order.
    EXPECT_EQ(printed->text(1, 1), QStringLiteral("Combination ratio (%)"));
    EXPECT_EQ(printed->text(1, 2), QStringLiteral("Outdoor dry bulb (℃)"));
    ASSERT_EQ(cooling.fields[2], QStringLiteral("14TC"));
    EXPECT_EQ(printed->text(1, 3), QStringLiteral("Total capacity at 14℃ (kW)"));
    for (int column = 1; column <= printed->columns(); ++column)
        EXPECT_EQ(printed->text(1, column), CapacityHeading(cooling.fields[column - 1]));
    EXPECT_EQ(printed->text(2, 3), cooling.records[0][2]);
    // Too wide a table is printed in parts of whole temperatures.
    EXPECT_EQ(printed->columnGroups, CapacityColumnGroups(cooling.fields));
    EXPECT_FALSE(printed->columnGroups.sizes.empty());
    EXPECT_EQ(printed->text(printed->rows(), printed->columns()), cooling.records.back().back());
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

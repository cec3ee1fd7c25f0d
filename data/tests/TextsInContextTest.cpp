#include "data/tests/BuiltCatalogue.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace catalogue;

namespace {

BuiltCatalogue& db()
{
    return BuiltCatalogue::Product();
}

// Every language but English, each with its texts by key.
QHash<QString, QHash<QString, QString>> TextsByLanguage()
{
    QHash<QString, QHash<QString, QString>> out;
    const QString keyColumn = db().columns("_TRANSLATE").value(1);
    for (const Row& language : db().rows("_TRANSLATE_LANGUAGE")) {
        const QString name = language.value("LANGUAGE");
        if (name == "English" || language.value("ISSELECT").toLower() != "yes")
            continue;
        for (const Row& row : db().rows("_TRANSLATE"))
            out[name].insert(row.value(keyColumn), row.value(name));
    }
    return out;
}

// Texts read where they stand: a label names what its value is, a button what it does.
TEST(TextsInContext, LabelsAndButtonsSayWhatTheyStandFor)
{
    const auto languages = TextsByLanguage();
    ASSERT_EQ(languages.size(), 10);
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QHash<QString, QString>& texts = it.value();
        // "Power" labels the outdoor unit's supply ("380-415/3/50"), not its input
        EXPECT_EQ(texts.value("Power"), texts.value("Power Supply"));
        // the second delete removes the joint the unit leaves unused: it names the joint and
        // keeps the escaped ampersand of its key
        const QString undo = texts.value("Delete&&Undo");
        EXPECT_TRUE(undo.contains("&&")) << undo.toStdString();
        EXPECT_TRUE(undo.contains(texts.value("Branch joint"), Qt::CaseInsensitive))
            << undo.toStdString();
    }
}

// The screens write decimals with a point in every language; messages write them the same way.
TEST(TextsInContext, NumbersKeepTheDecimalPoint)
{
    const QRegularExpression point(QStringLiteral("\\d\\.\\d"));
    const QRegularExpression comma(QStringLiteral("\\d,\\d"));
    int checked = 0;
    for (const auto& texts : TextsByLanguage()) {
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (!point.match(it.key()).hasMatch())
                continue;
            EXPECT_FALSE(comma.match(it.value()).hasMatch()) << it.value().toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The piping result's "(Above OU)" line carries the rise of the indoor units above the outdoor
// unit (the outdoor unit stands lower), "(Below OU)" their drop beneath it.
TEST(TextsInContext, HeightLinesSayWhichUnitStandsHigher)
{
    struct Case
    {
        const char* language;
        const char* above; // the mark the line of the units above the outdoor unit carries
        const char* below;
    };
    const Case cases[] = {
        {"Russian", "(наружный ниже)", "(наружный выше)"},
        {"Polish", "(JZ niżej)", "(JZ wyżej)"},
        {"Turkish", "(DÜ aşağıda)", "(DÜ yukarıda)"},
        {"Korean", "(실외기가 아래)", "(실외기가 위)"},
        {"Chinese", "（室外机以上）", "（室外机以下）"},
        {"German", "(Außengerät unten)", "(Außengerät oben)"},
        {"French", "(UE en dessous)", "(UE au-dessus)"},
        {"Spanish", "(UE abajo)", "(UE arriba)"},
        {"Italian", "(UE sotto)", "(UE sopra)"},
        {"Portuguese", "(UE abaixo)", "(UE acima)"},
    };
    const auto languages = TextsByLanguage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const QHash<QString, QString> texts = languages.value(c.language);
        const QString above = texts.value("Drop height between IU and OU(Above OU)");
        const QString below = texts.value("Drop height between IU and OU(Below OU)");
        EXPECT_TRUE(above.endsWith(QString::fromUtf8(c.above))) << above.toStdString();
        EXPECT_TRUE(below.endsWith(QString::fromUtf8(c.below))) << below.toStdString();
    }
}

// Polish names the branch joint one way wherever it appears.
TEST(TextsInContext, PolishNamesTheBranchJointOneWay)
{
    const QHash<QString, QString> texts = TextsByLanguage().value("Polish");
    const QString joint = texts.value("Branch joint");
    EXPECT_EQ(joint, QString::fromUtf8("Rozgałęźnik"));
    for (const char* key : {"BRANCH", "Branch"})
        EXPECT_EQ(texts.value(key), joint) << key;
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QString::fromUtf8("Trójnik rozgałęźny"), Qt::CaseInsensitive) ||
                     text.contains(QString::fromUtf8("rozgałęzieni"), Qt::CaseInsensitive))
            << text.toStdString();
}

// Every language names the branch joint one way: the material list, the joint's dialog and the
// limit messages too ("distributor" reads as a header or the four-way distributor there).
TEST(TextsInContext, EveryLanguageNamesTheBranchJointOneWay)
{
    const struct
    {
        const char* language;
        const char* stem; // of the joint's name, as inflected in the sentences
    } cases[] = {
        {"German", "Abzweig"},     {"French", "dérivation"}, {"Spanish", "derivaci"},
        {"Italian", "derivazion"}, {"Portuguese", "deriva"}, {"Russian", "разветвител"},
        {"Polish", "rozgałęźnik"}, {"Turkish", "branşman"},  {"Korean", "분기관"},
        {"Chinese", "分歧管"},
    };
    const auto languages = TextsByLanguage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QHash<QString, QString> texts = languages.value(c.language);
        const QString joint = texts.value("Branch joint");
        for (const char* key : {"Distributor", "Branch", "BRANCH"})
            EXPECT_EQ(texts.value(key), joint) << key;
        for (const char* key : {"Distributor Edit", "Pipe And Refrigerant Distributors",
                                "Equivalent pipe length from 1st distributor to the farthest one"})
            EXPECT_TRUE(texts.value(key).contains(QString::fromUtf8(c.stem), Qt::CaseInsensitive))
                << texts.value(key).toStdString();
    }
}

// The project page's indoor cooling condition is the wet bulb the capacity tables are read at
// (19 by default): named as a plain temperature it is filled in with a dry-bulb set point.
TEST(TextsInContext, IndoorCoolingConditionNamesTheWetBulb)
{
    const struct
    {
        const char* language;
        const char* wetBulb;
    } cases[] = {
        {"German", "Feuchtkugel"},  {"French", "humide"},          {"Spanish", "húmeda"},
        {"Italian", "bulbo umido"}, {"Portuguese", "húmida"},      {"Russian", "мокрому"},
        {"Polish", "mokrego"},      {"Turkish", "yaş termometre"}, {"Korean", "습구"},
        {"Chinese", "湿球"},
    };
    const auto languages = TextsByLanguage();
    for (const auto& c : cases) {
        const QString text = languages.value(c.language).value("Cool Temperature");
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.wetBulb), Qt::CaseInsensitive))
            << c.language << ": " << text.toStdString();
    }
}

// The unit's rated power reads as its power input; where the word for a unit of measure also
// names an indoor or outdoor unit, the main menu's entry to the units of measure says so as its
// dialog does.
TEST(TextsInContext, UnitsOfMeasureAndPowerInputReadAsSuch)
{
    const struct
    {
        const char* language;
        bool unitNamesADevice;
    } cases[] = {
        {"German", true},     {"French", true},   {"Spanish", true},  {"Italian", true},
        {"Portuguese", true}, {"Polish", true},   {"Russian", false}, {"Turkish", false},
        {"Korean", false},    {"Chinese", false},
    };
    const auto languages = TextsByLanguage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QHash<QString, QString> texts = languages.value(c.language);
        if (c.unitNamesADevice) {
            EXPECT_TRUE(texts.value("Unit Set")
                            .contains(texts.value("Unit selection"), Qt::CaseInsensitive))
                << texts.value("Unit selection").toStdString();
        }
        EXPECT_TRUE(
            texts.value("RatedPower").contains(texts.value("PowerInput"), Qt::CaseInsensitive))
            << texts.value("RatedPower").toStdString();
    }
}

} // namespace

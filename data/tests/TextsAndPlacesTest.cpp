#include "core/base/Numbers.h"
#include "data/tests/BuiltCatalogue.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace catalogue;

namespace {

BuiltCatalogue& db()
{
    return BuiltCatalogue::Product();
}

QStringList OfferedLanguages()
{
    QStringList out;
    for (const Row& row : db().rows("_TRANSLATE_LANGUAGE")) {
        if (row.value("ISSELECT").toLower() == "yes")
            out << row.value("LANGUAGE");
    }
    return out;
}

// key -> text in `language`
QHash<QString, QString> Texts(const QString& language)
{
    QHash<QString, QString> out;
    const QString keyColumn = db().columns("_TRANSLATE").value(1);
    for (const Row& row : db().rows("_TRANSLATE"))
        out.insert(row.value(keyColumn), row.value(language));
    return out;
}

TEST(CatalogueTexts, KeysAreUniqueAndOfferedLanguagesHaveEveryText)
{
    // column 1 holds the keys; English is a language's column as every other
    const QStringList columns = db().columns("_TRANSLATE");
    const QString keyColumn = columns.value(1);
    ASSERT_EQ(keyColumn, "Key");
    ASSERT_TRUE(columns.indexOf("English") > 1);
    QSet<QString> keys;
    for (const Row& row : db().rows("_TRANSLATE")) {
        const QString key = row.value(keyColumn);
        EXPECT_FALSE(key.isEmpty());
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys << key;
    }
    // keys the code passes, with the blanks, formats and line feeds they carry
    for (const char* key :
         {"Database error", "Tevoxa 1.0", "Model            ", " No support three pipe",
          "Pipe L%d : %s\n", "\nRight click to copy IU.", "Delete&&Undo",
          "(C)Water inlet temperature(℃):", "Estimated Cooling load index by area"})
        EXPECT_TRUE(keys.contains(QString::fromUtf8(key))) << key;
    EXPECT_GE(keys.size(), 500);

    // every language with a text file, spelt as the start screen's icon table spells it
    const QStringList offered = OfferedLanguages();
    const QStringList names = {"English", "Italian", "Russian", "Spanish", "German",    "French",
                               "Korean",  "Turkish", "Polish",  "Chinese", "Portuguese"};
    EXPECT_EQ(offered.value(0), "English");
    EXPECT_TRUE(offered.contains("Chinese"));
    for (const QString& language : offered)
        EXPECT_TRUE(names.contains(language)) << language.toStdString();
    for (const Row& language : db().rows("_TRANSLATE_LANGUAGE")) {
        SCOPED_TRACE(language.value("LANGUAGE").toStdString());
        ASSERT_TRUE(columns.contains(language.value("LANGUAGE")));
        if (!offered.contains(language.value("LANGUAGE")))
            continue;
        for (const Row& row : db().rows("_TRANSLATE"))
            EXPECT_FALSE(row.value(language.value("LANGUAGE")).isEmpty())
                << row.value(keyColumn).toStdString();
    }
    // formats keep their conversions, in their order, in translation
    const QRegularExpression conversion(QStringLiteral("%[-+ #0-9.]*[a-zA-Z%]"));
    const auto conversions = [&](const QString& text) {
        QStringList out;
        for (auto m = conversion.globalMatch(text); m.hasNext();)
            out << m.next().captured();
        return out;
    };
    for (const QString& language : offered) {
        const QHash<QString, QString> texts = Texts(language);
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            EXPECT_EQ(conversions(it.value()), conversions(it.key()))
                << language.toStdString() << ": " << it.key().toStdString();
    }
}

TEST(CatalogueTexts, DataTextsShownThroughTranslationHaveTexts)
{
    QStringList wanted;
    for (const Row& row : db().rows("_Meteorology"))
        wanted << row.value("Nation") << row.value("City");
    for (const Row& row : db().rows("_ControlSystem"))
        wanted << row.value("ControlName") << row.value("Notice");
    for (const Row& index : db().rows("_INDEX")) {
        wanted << index.value("_ProductName") << index.value("_Contents");
        for (const QString& column : db().columns(BaseTable(index.value("_TableName"))).mid(1))
            wanted << column.split('+');
    }
    for (const QString& language : OfferedLanguages()) {
        const QHash<QString, QString> texts = Texts(language);
        for (const QString& key : wanted)
            EXPECT_FALSE(texts.value(key).isEmpty())
                << language.toStdString() << ": " << key.toStdString();
    }
}

// The English program names every listed nation and city as English writes it, not by a key
// that joins its words ("NewYork", "GuangZhou"): each English name is its key with the words
// apart, or, where English spells the place otherwise than its key's pinyin, as the Encyclopaedia
// Britannica spells it.
TEST(CatalogueTexts, EveryListedPlaceHasItsEnglishName)
{
    const QHash<QString, QString> spelt = {
        {"XiAn", "Xi'an"},     {"HuHeHaoTe", "Hohhot"}, {"HaErBin", "Harbin"},
        {"LaSa", "Lhasa"},     {"WuLuMuQi", "Ürümqi"},  {"KaShi", "Kashgar"},
        {"TuLuFan", "Turpan"}, {"QiQiHaEr", "Qiqihar"},
    };
    const QHash<QString, QString> english = Texts("English");
    const QRegularExpression joined(QStringLiteral("\\p{Ll}\\p{Lu}"));
    const auto plain = [](QString name) {
        return name.remove(' ').toLower();
    };
    ASSERT_FALSE(db().rows("_Meteorology").isEmpty());
    for (const Row& row : db().rows("_Meteorology")) {
        for (const char* column : {"Nation", "City"}) {
            const QString key = row.value(column);
            const QString name = english.value(key);
            SCOPED_TRACE(key.toStdString() + " -> " + name.toStdString());
            EXPECT_FALSE(joined.match(name).hasMatch());
            if (spelt.contains(key))
                EXPECT_EQ(name, spelt.value(key));
            else
                EXPECT_EQ(plain(name), plain(key));
        }
    }
    EXPECT_EQ(english.value("NewYork"), "New York");
    EXPECT_EQ(english.value("GuangZhou"), "Guangzhou");
}

// Ten well-known terms of each language, as an engineer of that language writes them: a column
// written under another language's name, or a language copied from another, fails here. A
// language that is offered has its ten terms here.
TEST(CatalogueTexts, WellKnownTermsReadAsInTheirLanguage)
{
    const struct
    {
        const char* language;
        const char* key;
        const char* text;
    } terms[] = {
        {"Chinese", "Indoor Unit", "室内机"},
        {"Chinese", "Outdoor Unit", "室外机"},
        {"Chinese", "Refrigerant", "冷媒"},
        {"Chinese", "Branch joint", "分歧管"},
        {"Chinese", "Additional Refrigerant", "追加冷媒量"},
        {"Chinese", "Combination Ratio", "配比"},
        {"Chinese", "Wet Temp", "湿球温度"},
        {"Chinese", "Liquid Pipe", "液管"},
        {"Chinese", "Gas Pipe", "气管"},
        {"Chinese", "Cooling Capacity", "制冷能力"},
        {"German", "Indoor Unit", "Innengerät"},
        {"German", "Outdoor Unit", "Außengerät"},
        {"German", "Refrigerant", "Kältemittel"},
        {"German", "Branch joint", "Abzweigstück"},
        {"German", "Additional Refrigerant", "Zusätzliche Kältemittelfüllung"},
        {"German", "Combination Ratio", "Kombinationsverhältnis"},
        {"German", "Wet Temp", "Feuchtkugeltemperatur"},
        {"German", "Liquid Pipe", "Flüssigkeitsleitung"},
        {"German", "Gas Pipe", "Gasleitung"},
        {"German", "Cooling Capacity", "Kühlleistung"},
        {"Russian", "Indoor Unit", "Внутренний блок"},
        {"Russian", "Outdoor Unit", "Наружный блок"},
        {"Russian", "Refrigerant", "Хладагент"},
        {"Russian", "Branch joint", "Разветвитель"},
        {"Russian", "Additional Refrigerant", "Дозаправка хладагента"},
        {"Russian", "Combination Ratio", "Коэффициент комбинации"},
        {"Russian", "Wet Temp", "Температура по мокрому термометру"},
        {"Russian", "Liquid Pipe", "Жидкостная труба"},
        {"Russian", "Gas Pipe", "Газовая труба"},
        {"Russian", "Cooling Capacity", "Холодопроизводительность"},
        {"French", "Indoor Unit", "Unité intérieure"},
        {"French", "Outdoor Unit", "Unité extérieure"},
        {"French", "Refrigerant", "Frigorigène"},
        {"French", "Branch joint", "Dérivation"},
        {"French", "Additional Refrigerant", "Charge complémentaire de frigorigène"},
        {"French", "Combination Ratio", "Taux de raccordement"},
        {"French", "Wet Temp", "Température humide"},
        {"French", "Liquid Pipe", "Tube liquide"},
        {"French", "Gas Pipe", "Tube gaz"},
        {"French", "Cooling Capacity", "Puissance frigorifique"},
        {"Spanish", "Indoor Unit", "Unidad interior"},
        {"Spanish", "Outdoor Unit", "Unidad exterior"},
        {"Spanish", "Refrigerant", "Refrigerante"},
        {"Spanish", "Branch joint", "Derivación"},
        {"Spanish", "Additional Refrigerant", "Carga adicional de refrigerante"},
        {"Spanish", "Combination Ratio", "Índice de combinación"},
        {"Spanish", "Wet Temp", "Temperatura húmeda"},
        {"Spanish", "Liquid Pipe", "Tubería de líquido"},
        {"Spanish", "Gas Pipe", "Tubería de gas"},
        {"Spanish", "Cooling Capacity", "Capacidad de refrigeración"},
        {"Italian", "Indoor Unit", "Unità interna"},
        {"Italian", "Outdoor Unit", "Unità esterna"},
        {"Italian", "Refrigerant", "Refrigerante"},
        {"Italian", "Branch joint", "Derivazione"},
        {"Italian", "Additional Refrigerant", "Carica aggiuntiva di refrigerante"},
        {"Italian", "Combination Ratio", "Rapporto di combinazione"},
        {"Italian", "Wet Temp", "Temperatura a bulbo umido"},
        {"Italian", "Liquid Pipe", "Tubo liquido"},
        {"Italian", "Gas Pipe", "Tubo gas"},
        {"Italian", "Cooling Capacity", "Capacità frigorifera"},
        {"Portuguese", "Indoor Unit", "Unidade interior"},
        {"Portuguese", "Outdoor Unit", "Unidade exterior"},
        {"Portuguese", "Refrigerant", "Refrigerante"},
        {"Portuguese", "Branch joint", "Derivação"},
        {"Portuguese", "Additional Refrigerant", "Carga adicional de refrigerante"},
        {"Portuguese", "Combination Ratio", "Taxa de combinação"},
        {"Portuguese", "Wet Temp", "Temperatura húmida"},
        {"Portuguese", "Liquid Pipe", "Tubo de líquido"},
        {"Portuguese", "Gas Pipe", "Tubo de gás"},
        {"Portuguese", "Cooling Capacity", "Capacidade de arrefecimento"},
        {"Polish", "Indoor Unit", "Jednostka wewnętrzna"},
        {"Polish", "Outdoor Unit", "Jednostka zewnętrzna"},
        {"Polish", "Refrigerant", "Czynnik chłodniczy"},
        {"Polish", "Branch joint", "Rozgałęźnik"},
        {"Polish", "Additional Refrigerant", "Dodatkowa ilość czynnika"},
        {"Polish", "Combination Ratio", "Współczynnik połączenia"},
        {"Polish", "Wet Temp", "Temperatura mokra"},
        {"Polish", "Liquid Pipe", "Rura cieczowa"},
        {"Polish", "Gas Pipe", "Rura gazowa"},
        {"Polish", "Cooling Capacity", "Wydajność chłodnicza"},
        {"Turkish", "Indoor Unit", "İç ünite"},
        {"Turkish", "Outdoor Unit", "Dış ünite"},
        {"Turkish", "Refrigerant", "Soğutucu akışkan"},
        {"Turkish", "Branch joint", "Branşman"},
        {"Turkish", "Additional Refrigerant", "İlave soğutucu akışkan"},
        {"Turkish", "Combination Ratio", "Kombinasyon oranı"},
        {"Turkish", "Wet Temp", "Yaş termometre sıcaklığı"},
        {"Turkish", "Liquid Pipe", "Sıvı borusu"},
        {"Turkish", "Gas Pipe", "Gaz borusu"},
        {"Turkish", "Cooling Capacity", "Soğutma kapasitesi"},
        {"Korean", "Indoor Unit", "실내기"},
        {"Korean", "Outdoor Unit", "실외기"},
        {"Korean", "Refrigerant", "냉매"},
        {"Korean", "Branch joint", "분기관"},
        {"Korean", "Additional Refrigerant", "추가 냉매량"},
        {"Korean", "Combination Ratio", "조합비"},
        {"Korean", "Wet Temp", "습구온도"},
        {"Korean", "Liquid Pipe", "액관"},
        {"Korean", "Gas Pipe", "가스관"},
        {"Korean", "Cooling Capacity", "냉방 능력"},
    };
    for (const QString& language : OfferedLanguages()) {
        if (language == "English")
            continue;
        SCOPED_TRACE(language.toStdString());
        const QHash<QString, QString> texts = Texts(language);
        int checked = 0;
        for (const auto& term : terms) {
            if (language != QLatin1String(term.language))
                continue;
            EXPECT_EQ(texts.value(QString::fromUtf8(term.key)), QString::fromUtf8(term.text));
            ++checked;
        }
        EXPECT_EQ(checked, 10) << "ten terms of each offered language are written here";
    }
}

TEST(CatalogueTexts, EachOfferedLanguageStartsInACatalogueCity)
{
    const QList<Row>& defaults = db().rows("_TRANSLATE_DEFAULT_PARAMETER");
    for (const QString& language : OfferedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const QList<Row> rows =
            db().rowsWhere("_TRANSLATE_DEFAULT_PARAMETER", "LANGUAGE", language);
        ASSERT_EQ(rows.size(), 1);
        const QHash<QString, QString> texts = Texts(language);
        const QList<Row>& cities = db().rows("_Meteorology");
        EXPECT_TRUE(std::any_of(cities.cbegin(), cities.cend(), [&](const Row& c) {
            return texts.value(c.value("Nation"))
                           .compare(rows[0].value("Nation"), Qt::CaseInsensitive) == 0 &&
                   texts.value(c.value("City"))
                           .compare(rows[0].value("City"), Qt::CaseInsensitive) == 0;
        }));
        EXPECT_FALSE(rows[0].value("ProjectName").isEmpty());
    }
    EXPECT_EQ(defaults.size(), OfferedLanguages().size());
}

TEST(CatalogueCities, DesignWeatherIsPlausible)
{
    const QList<Row>& cities = db().rows("_Meteorology");
    EXPECT_GE(cities.size(), 100);
    QSet<QString> keys;
    QSet<QString> nations;
    for (const Row& c : cities) {
        const QString key = c.value("Nation") + '|' + c.value("City");
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(keys.contains(key));
        keys << key;
        nations << c.value("Nation");
        EXPECT_LE(std::abs(LeadingNumber(c.value("Longitude"))), 180);
        EXPECT_LE(std::abs(LeadingNumber(c.value("Latitude"))), 90);
        EXPECT_TRUE(LeadingNumber(c.value("Press")) > 60000 &&
                    LeadingNumber(c.value("Press")) < 105000);
        EXPECT_GT(LeadingNumber(c.value("Velocity")), 0);
        EXPECT_LT(LeadingNumber(c.value("SummeryWet")), LeadingNumber(c.value("SummeryDry")));
        EXPECT_LE(LeadingNumber(c.value("WinterWet")), LeadingNumber(c.value("WinterDry")));
        EXPECT_LT(LeadingNumber(c.value("WinterDry")), LeadingNumber(c.value("SummeryDry")));
        EXPECT_LE(LeadingNumber(c.value("SummeryDry")), 46)
            << "no catalogue city trips the 46 degree warning";
    }
    EXPECT_TRUE(keys.contains("China|GuangZhou")) << "the built-in new-project city";
    EXPECT_GE(nations.size(), 5);
}

// Every city of a nation lies in the nation's hemispheres: latitude north positive, longitude
// east positive.
TEST(CatalogueCities, CoordinatesLieInTheirNationsHemispheres)
{
    const struct
    {
        const char* nation;
        int north; // +1 north of the equator, -1 south
        int east;  // +1 east of Greenwich, -1 west, 0 on both sides of it
    } nations[] = {
        {"China", 1, 1},      {"United States", 1, -1}, {"Canada", 1, -1},
        {"Australia", -1, 1}, {"New Zealand", -1, 1},   {"South Africa", -1, 1},
        {"India", 1, 1},      {"Singapore", 1, 1},      {"United Kingdom", 1, -1},
        {"Germany", 1, 1},    {"Russia", 1, 1},         {"South Korea", 1, 1},
        {"France", 1, 0},     {"Spain", 1, 0},          {"Portugal", 1, -1},
        {"Brazil", -1, -1},   {"Italy", 1, 1},          {"Poland", 1, 1},
        {"Turkey", 1, 1},
    };
    QSet<QString> listed;
    for (const auto& n : nations)
        listed << QLatin1String(n.nation);
    for (const Row& c : db().rows("_Meteorology")) {
        const QString nation = c.value("Nation");
        SCOPED_TRACE((nation + " " + c.value("City")).toStdString());
        const auto* n = std::find_if(std::begin(nations), std::end(nations), [&](const auto& x) {
            return nation == QLatin1String(x.nation);
        });
        ASSERT_NE(n, std::end(nations)) << "a nation without its hemispheres here";
        EXPECT_GT(n->north * LeadingNumber(c.value("Latitude")), 0);
        // London's airport lies just west of Greenwich, as do the other British cities
        if (n->east != 0) {
            EXPECT_GT(n->east * LeadingNumber(c.value("Longitude")), 0);
        }
    }
}

// Saturation vapour pressures (hPa) over water and over ice, Magnus as the WMO guide has them.
double WaterVapour(double t)
{
    return 6.112 * std::exp(17.62 * t / (243.12 + t));
}

double IceVapour(double t)
{
    return 6.112 * std::exp(22.46 * t / (272.62 + t));
}

// Vapour pressure (hPa) at a dew point; below 0 C the handbook's dew point is a frost point,
// saturation over ice.
double DewPointVapour(double dewPoint)
{
    return dewPoint < 0 ? IceVapour(dewPoint) : WaterVapour(dewPoint);
}

// The winter wet bulb follows from the design dry bulb and the air's vapour pressure `vapour`
// (hPa) at the station's pressure. The expectation here uses the WMO psychrometer formula (CIMO
// guide: Magnus vapour pressures, psychrometer coefficient 6.53e-4 (1 + 0.000944 Tw) per K over
// water, 5.75e-4 per K over ice); thin air lowers the wet bulb, by about 1 K at Lhasa. Below
// 0 C the bulb is ice; just above 0 C an ice bulb and a water bulb can both balance the air,
// and the ice bulb is taken.
double WmoWetBulbOfVapour(double dry, double vapour, double hPa)
{
    const auto iceBalance = [&](double t) {
        return IceVapour(t) - 5.75e-4 * hPa * (dry - t);
    };
    const auto waterBalance = [&](double t) {
        return WaterVapour(t) - 6.53e-4 * (1 + 0.000944 * t) * hPa * (dry - t);
    };
    const bool ice = dry < 0 || iceBalance(0) >= vapour;
    double low = ice ? dry - 40 : 0;
    double high = ice ? std::min(dry, 0.0) : dry;
    for (int i = 0; i < 60; ++i) {
        const double t = (low + high) / 2;
        ((ice ? iceBalance(t) : waterBalance(t)) > vapour ? high : low) = t;
    }
    return (low + high) / 2;
}

// The same at a relative humidity `rh` (%, over water as stations report it).
double WmoWetBulb(double dry, double rh, double hPa)
{
    return WmoWetBulbOfVapour(dry, rh / 100 * WaterVapour(dry), hPa);
}

// The air's vapour pressure (hPa) by the same psychrometer formula, from its dry and wet bulb.
double WmoVapour(double dry, double wet, double hPa)
{
    if (wet <= 0)
        return IceVapour(wet) - 5.75e-4 * hPa * (dry - wet);
    return WaterVapour(wet) - 6.53e-4 * (1 + 0.000944 * wet) * hPa * (dry - wet);
}

TEST(CatalogueCities, WinterWetBulbAtTheStationPressure)
{
    const struct
    {
        const char* nation;
        const char* city;
        double rh; // winter design relative humidity of the source, %
    } cases[] = {
        {"China", "LaSa", 28},           {"China", "HuHeHaoTe", 58},
        {"China", "GuangZhou", 72},      {"China", "BeiJing", 44},
        {"United States", "Denver", 55}, {"South Africa", "Johannesburg", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        const QList<Row> rows = db().rowsWhere("_Meteorology", "City", c.city);
        ASSERT_EQ(rows.size(), 1);
        const double hPa = LeadingNumber(rows[0].value("Press")) / 100;
        const double expected = WmoWetBulb(LeadingNumber(rows[0].value("WinterDry")), c.rh, hPa);
        EXPECT_NEAR(LeadingNumber(rows[0].value("WinterWet")), expected, 0.15);
    }
    // the worked value: Lhasa, -7.6 C and 28 % at 652.9 hPa
    EXPECT_NEAR(WmoWetBulb(-7.6, 28, 652.9), -11.2, 0.05);
}

// GB 50736-2012, Appendix A: summer air-conditioning dry and wet bulb, winter
// air-conditioning dry bulb (°C) and relative humidity (%), summer station pressure (hPa).
// A city the table does not list (WuXi, DongGuan, FoShan, ZhuHai, QuanZhou, HongKong) takes
// the row of its nearest listed station, as the standard has it for places without records.
struct Published
{
    const char* city;
    double summerDry, summerWet, winterDry;
    int winterHumidity;
    double summerPressure;
};

const Published kPublished[] = {
    {"GuangZhou", 34.2, 27.8, 5.2, 72, 1004.0},    {"BeiJing", 33.5, 26.4, -9.9, 44, 1000.2},
    {"ShangHai", 34.4, 27.9, -2.2, 75, 1005.4},    {"ShenZhen", 33.7, 27.5, 6.0, 72, 1002.4},
    {"TianJin", 33.9, 26.8, -9.6, 56, 1005.2},     {"ChongQing", 35.5, 26.5, 2.2, 83, 963.8},
    {"ShiJiaZhuang", 35.1, 26.8, -8.8, 55, 995.8}, {"TaiYuan", 31.5, 23.8, -12.8, 50, 919.8},
    {"HuHeHaoTe", 30.6, 21.0, -20.3, 58, 889.6},   {"ShenYang", 31.5, 25.3, -20.7, 60, 1000.9},
    {"DaLian", 29.0, 24.9, -13.0, 56, 997.8},      {"ChangChun", 30.5, 24.1, -24.3, 66, 978.4},
    {"HaErBin", 30.7, 23.9, -27.1, 73, 987.7},     {"NanJing", 34.8, 28.1, -4.1, 76, 1004.3},
    {"HangZhou", 35.6, 27.9, -2.4, 76, 1000.9},    {"HeFei", 35.0, 28.1, -4.2, 76, 1001.2},
    {"FuZhou", 35.9, 28.0, 4.4, 74, 996.6},        {"XiaMen", 33.5, 27.5, 6.6, 79, 994.5},
    {"NanChang", 35.5, 28.2, -1.5, 77, 999.5},     {"JiNan", 34.7, 26.8, -7.7, 53, 997.9},
    {"QingDao", 29.4, 26.0, -7.2, 63, 1000.4},     {"ZhengZhou", 34.9, 27.4, -6.0, 61, 992.3},
    {"WuHan", 35.2, 28.4, -2.6, 77, 1002.1},       {"ChangSha", 35.8, 27.7, -1.9, 83, 999.2},
    {"NanNing", 34.5, 27.9, 5.7, 78, 995.5},       {"GuiLin", 34.2, 27.3, 1.1, 74, 986.1},
    {"HaiKou", 35.1, 28.1, 10.3, 86, 1002.8},      {"SanYa", 32.8, 28.1, 15.8, 73, 1005.6},
    {"ChengDu", 31.8, 26.4, 1.0, 83, 948.0},       {"GuiYang", 30.1, 23.0, -2.5, 80, 887.8},
    {"KunMing", 26.2, 20.0, 0.9, 68, 808.2},       {"LaSa", 24.1, 13.5, -7.6, 28, 652.9},
    {"XiAn", 35.0, 25.8, -5.7, 66, 959.8},         {"LanZhou", 31.2, 20.1, -11.5, 54, 843.2},
    {"XiNing", 26.5, 16.6, -13.6, 45, 772.9},      {"YinChuan", 31.2, 22.1, -17.3, 55, 883.9},
    {"WuLuMuQi", 33.5, 18.2, -23.7, 78, 911.2},    {"KaShi", 33.8, 21.2, -14.6, 67, 866.0},
    {"TuLuFan", 40.3, 24.2, -17.1, 60, 997.6},     {"XuZhou", 34.3, 27.6, -5.9, 66, 1000.8},
    {"SuZhou", 34.4, 28.3, -2.5, 77, 1003.7},      {"WuXi", 34.6, 28.1, -3.5, 75, 1005.3},
    {"ChangZhou", 34.6, 28.1, -3.5, 75, 1005.3},   {"NingBo", 35.1, 28.0, -1.5, 79, 1005.9},
    {"WenZhou", 33.8, 28.3, 1.4, 76, 1007.0},      {"DongGuan", 34.2, 27.8, 5.2, 72, 1004.0},
    {"FoShan", 34.2, 27.8, 5.2, 72, 1004.0},       {"HuiZhou", 34.1, 27.6, 4.8, 71, 1003.2},
    {"ZhuHai", 33.7, 27.5, 6.0, 72, 1002.4},       {"ShanTou", 33.2, 27.7, 7.1, 78, 1005.7},
    {"ZhanJiang", 33.9, 28.1, 7.5, 81, 1001.3},    {"LuoYang", 35.4, 26.9, -5.1, 59, 988.2},
    {"TangShan", 32.9, 26.3, -11.6, 55, 1002.4},   {"YanTai", 31.1, 25.4, -8.1, 59, 1001.2},
    {"WeiFang", 34.2, 26.9, -9.3, 63, 1000.9},     {"BaoDing", 34.8, 26.6, -9.5, 55, 1002.9},
    {"DaTong", 30.9, 21.2, -18.9, 50, 889.1},      {"BaoTou", 31.7, 20.9, -19.7, 55, 889.1},
    {"JiLin", 30.4, 24.1, -27.5, 72, 984.8},       {"QiQiHaEr", 31.1, 23.5, -27.2, 67, 987.9},
    {"MuDanJiang", 31.0, 23.5, -25.8, 69, 978.9},  {"ZunYi", 31.8, 24.3, -1.7, 83, 911.8},
    {"MianYang", 32.6, 26.4, 0.7, 79, 951.2},      {"YiChang", 35.6, 27.8, -1.1, 74, 990.0},
    {"JiuJiang", 35.8, 27.8, -2.3, 77, 1000.7},    {"GanZhou", 35.4, 27.0, 0.5, 77, 991.2},
    {"QuanZhou", 33.5, 27.5, 6.6, 79, 994.5},      {"LiuZhou", 34.8, 27.5, 3.0, 75, 993.2},
    {"BeiHai", 33.1, 28.2, 6.2, 79, 1002.5},       {"XiangYang", 34.7, 27.6, -3.7, 71, 990.8},
    {"HongKong", 33.7, 27.5, 6.0, 72, 1002.4},
};

TEST(CatalogueCities, EveryChineseCityAsTheStandardPublishesIt)
{
    QSet<QString> pinned;
    for (const Published& p : kPublished) {
        SCOPED_TRACE(p.city);
        pinned << QString::fromUtf8(p.city);
        const QList<Row> rows = db().rowsWhere("_Meteorology", "City", p.city);
        ASSERT_EQ(rows.size(), 1);
        const Row& c = rows[0];
        EXPECT_EQ(c.value("Nation"), "China");
        EXPECT_DOUBLE_EQ(LeadingNumber(c.value("SummeryDry")), p.summerDry);
        EXPECT_DOUBLE_EQ(LeadingNumber(c.value("SummeryWet")), p.summerWet);
        EXPECT_DOUBLE_EQ(LeadingNumber(c.value("WinterDry")), p.winterDry);
        EXPECT_NEAR(LeadingNumber(c.value("Press")), p.summerPressure * 100, 1); // Pa
        EXPECT_NEAR(LeadingNumber(c.value("WinterWet")),
                    WmoWetBulb(p.winterDry, p.winterHumidity, p.summerPressure), 0.15);
    }
    // TaiPei lies outside the standard: the handbook's station pins it below.
    for (const Row& c : db().rowsWhere("_Meteorology", "Nation", "China")) {
        if (c.value("City") != "TaiPei") {
            EXPECT_TRUE(pinned.contains(c.value("City")))
                << c.value("City").toStdString() << " is not pinned here";
        }
    }
}

// ASHRAE Handbook Fundamentals, chapter 14, for each city's station as its weather file's design
// record or the handbook's 2013 table prints it (stations, editions and files in
// data/product/catalogue/cities-sources.md): 0.4 % cooling dry bulb with its mean coincident wet
// bulb and wind, 99.6 % heating dry bulb, 99.6 % humidification dew point (a frost point below
// 0 C) with its mean coincident dry bulb, and the station's elevation (m).
struct AshraeStation
{
    const char* nation;
    const char* city;
    double coolingDry, coolingWet, coolingWind, heatingDry;
    double humidificationDewPoint, humidificationDry, elevation;
};

const AshraeStation kAshrae[] = {
    {"Germany", "Berlin", 30.0, 18.7, 3.9, -12.4, -15.6, -11.1, 37.0},
    {"Germany", "Munich", 29.5, 19.0, 2.6, -11.9, -15.1, -10.1, 520.0},
    {"Russia", "Moscow", 29.4, 20.9, 1.4, -22.8, -25.5, -22.5, 156.0},
    {"South Korea", "Seoul", 32.0, 24.4, 2.8, -11.1, -22.0, -7.7, 86.0},
    {"Germany", "Hamburg", 27.8, 18.9, 4.6, -11.6, -13.6, -10.1, 16.0},
    {"Germany", "Frankfurt", 30.8, 19.1, 3.6, -9.7, -14.0, -6.9, 112.0},
    {"Germany", "Cologne", 30.0, 19.5, 3.4, -9.7, -13.9, -7.2, 91.0},
    {"South Korea", "Busan", 31.1, 25.6, 4.6, -5.0, -21.4, -0.1, 70.0},
    {"South Korea", "Incheon", 30.9, 24.6, 2.8, -10.1, -20.3, -7.7, 70.0},
    {"South Korea", "Daegu", 34.0, 24.3, 3.5, -6.9, -21.1, -0.5, 59.0},
    {"France", "Paris", 31.0, 20.1, 3.5, -5.4, -9.7, -2.8, 90.0},
    {"France", "Lyon", 32.4, 20.2, 4.6, -6.1, -9.2, -4.1, 240.0},
    {"France", "Bordeaux", 33.1, 21.4, 3.6, -3.2, -6.9, 0.1, 49.4},
    {"France", "Nantes", 31.3, 20.3, 3.9, -3.1, -6.9, -1.0, 26.0},
    {"Russia", "Saint Petersburg", 28.4, 19.6, 3.1, -22.9, -25.9, -22.6, 24.1},
    {"Russia", "Kazan", 30.7, 19.8, 3.7, -28.6, -31.8, -28.4, 116.0},
    {"Russia", "Nizhny Novgorod", 30.8, 20.4, 2.8, -26.6, -29.7, -26.5, 157.0},
    {"Russia", "Yekaterinburg", 29.4, 19.5, 3.3, -30.8, -33.9, -30.5, 283.0},
    {"Spain", "Madrid", 36.2, 19.6, 3.7, -4.1, -9.0, 1.9, 582.0},
    {"Spain", "Barcelona", 30.2, 23.8, 4.4, 0.9, -7.1, 5.5, 6.0},
    {"Spain", "Valencia", 33.1, 21.2, 5.0, 0.9, -7.5, 7.6, 62.0},
    {"Spain", "Seville", 39.9, 23.8, 3.4, 1.3, -4.7, 8.0, 31.0},
    {"Spain", "Granada", 37.6, 20.7, 4.5, -3.8, -7.8, 3.1, 559.0},
    {"Portugal", "Lisbon", 34.2, 20.0, 4.4, 4.2, -3.1, 10.3, 71.0},
    {"Portugal", "Porto", 30.5, 19.0, 3.7, 1.9, -4.9, 8.0, 77.0},
    {"Portugal", "Coimbra", 34.1, 21.2, 2.8, 2.3, -3.5, 7.3, 140.0},
    {"Portugal", "Faro", 32.0, 20.1, 4.8, 5.0, -3.9, 11.6, 8.0},
    {"Brazil", "Brasilia", 32.2, 17.7, 3.4, 10.0, 1.2, 26.4, 1060.0},
    {"Brazil", "Sao Paulo", 32.2, 20.2, 3.7, 9.0, 3.2, 20.1, 801.9},
    {"Brazil", "Rio de Janeiro", 34.1, 25.1, 3.8, 16.2, 11.9, 19.7, 3.4},
    {"Brazil", "Belo Horizonte", 32.0, 20.4, 3.3, 10.8, 4.0, 21.9, 828.0},
    {"Brazil", "Salvador", 32.4, 26.6, 5.1, 20.2, 17.1, 23.3, 20.0},
    {"Brazil", "Porto Alegre", 34.9, 24.7, 3.6, 3.9, 1.1, 7.9, 47.0},
    {"Brazil", "Recife", 34.0, 27.1, 5.5, 21.3, 17.8, 25.0, 10.0},
    {"Brazil", "Curitiba", 30.9, 20.1, 4.6, 2.9, -1.6, 8.2, 924.0},
    {"Italy", "Rome", 34.0, 21.5, 4.1, -0.9, -8.2, 4.6, 105.0},
    {"Italy", "Milan", 33.1, 24.0, 2.3, -4.9, -11.4, 2.9, 104.0},
    {"Italy", "Naples", 33.4, 22.4, 3.3, 1.2, -7.8, 4.5, 72.0},
    {"Italy", "Palermo", 33.4, 21.5, 6.1, 6.6, -1.8, 10.7, 34.0},
    {"Italy", "Florence", 36.1, 21.8, 3.4, -3.0, -10.1, 3.4, 38.0},
    {"Poland", "Warsaw", 30.4, 20.4, 3.7, -14.6, -17.4, -13.6, 106.0},
    {"Poland", "Krakow", 29.9, 20.4, 2.8, -16.1, -18.6, -16.0, 237.0},
    {"Poland", "Lodz", 29.6, 19.4, 3.5, -15.3, -18.0, -14.6, 190.0},
    {"Poland", "Wroclaw", 30.1, 19.8, 3.5, -14.9, -17.1, -14.3, 124.0},
    {"Poland", "Poznan", 30.1, 19.4, 3.5, -14.0, -16.7, -13.6, 84.0},
    {"Poland", "Gdansk", 27.1, 18.9, 4.4, -16.1, -18.8, -15.9, 138.0},
    {"Turkey", "Ankara", 33.7, 17.3, 3.9, -14.8, -17.7, -13.8, 949.0},
    {"Turkey", "Istanbul", 31.8, 21.5, 5.7, -2.0, -6.8, 1.4, 37.0},
    {"Turkey", "Izmir", 37.1, 20.7, 7.2, -2.8, -8.9, 2.6, 120.0},
    {"Turkey", "Bursa", 34.4, 22.0, 3.7, -3.2, -6.4, -0.5, 100.0},
    {"Turkey", "Antalya", 38.2, 20.4, 4.4, 1.8, -11.2, 5.9, 54.0},
};

// One city's design values against its station's record: cooling and heating dry bulbs, the
// cooling wet bulb and wind, the pressure of the standard atmosphere at the station's elevation
// (ASHRAE Fundamentals, chapter 1), and the winter wet bulb of air holding `winterVapour` (hPa).
void ExpectHandbookCity(const char* nation, const char* city, double coolingDry, double coolingWet,
                        double coolingWind, double heatingDry, double elevation,
                        double winterVapour)
{
    SCOPED_TRACE(city);
    const QList<Row> rows = db().rowsWhere("_Meteorology", "City", city);
    ASSERT_EQ(rows.size(), 1);
    const Row& c = rows[0];
    EXPECT_EQ(c.value("Nation"), nation);
    EXPECT_DOUBLE_EQ(LeadingNumber(c.value("SummeryDry")), coolingDry);
    EXPECT_DOUBLE_EQ(LeadingNumber(c.value("SummeryWet")), coolingWet);
    EXPECT_DOUBLE_EQ(LeadingNumber(c.value("Velocity")), coolingWind);
    EXPECT_DOUBLE_EQ(LeadingNumber(c.value("WinterDry")), heatingDry);
    const double pascal = 101325 * std::pow(1 - 2.25577e-5 * elevation, 5.2559);
    EXPECT_NEAR(LeadingNumber(c.value("Press")), pascal, 10);
    EXPECT_NEAR(LeadingNumber(c.value("WinterWet")),
                WmoWetBulbOfVapour(heatingDry, winterVapour, pascal / 100), 0.15);
}

// The winter design air keeps the moisture of the record's humidification dew point at the
// colder heating dry bulb.
TEST(CatalogueCities, StationsOfTheHandbookAsItPublishesThem)
{
    for (const AshraeStation& s : kAshrae) {
        ExpectHandbookCity(s.nation, s.city, s.coolingDry, s.coolingWet, s.coolingWind,
                           s.heatingDry, s.elevation, DewPointVapour(s.humidificationDewPoint));
    }
}

// The humidity ratio of the winter design air the program reads (dry and wet bulb at the
// station's pressure), against the record's dew point, by hand: W = 621.945 e / (P - e) g/kg
// with e the vapour pressure at the dew point (Magnus, over ice below 0 C). Brasilia: e(1.2 C) =
// 6.112 exp(17.62 * 1.2 / 244.32) = 6.665 hPa, at 892.2 hPa W = 4.681 g/kg; carried down as a
// relative humidity the record's moisture was 1.6 g/kg.
TEST(CatalogueCities, WinterAirHoldsTheRecordsMoisture)
{
    const struct
    {
        const char* city;
        double dewPoint; // the record's, C
        double ratio;    // g/kg, by hand
    } cases[] = {
        {"Brasilia", 1.2, 4.681}, {"Sao Paulo", 3.2, 5.235}, {"Lisbon", -3.1, 2.936},
        {"Madrid", -9.0, 1.874},  {"Milan", -11.4, 1.429},   {"Berlin", -15.6, 0.966},
        {"Seoul", -22.0, 0.528},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        const QList<Row> rows = db().rowsWhere("_Meteorology", "City", c.city);
        ASSERT_EQ(rows.size(), 1);
        const double hPa = LeadingNumber(rows[0].value("Press")) / 100;
        const double vapour = WmoVapour(LeadingNumber(rows[0].value("WinterDry")),
                                        LeadingNumber(rows[0].value("WinterWet")), hPa);
        // the wet bulb's tenth of a degree and the two psychrometer formulas: 0.04 g/kg
        EXPECT_NEAR(621.945 * vapour / (hPa - vapour), c.ratio, 0.04);
        EXPECT_NEAR(621.945 * DewPointVapour(c.dewPoint) / (hPa - DewPointVapour(c.dewPoint)),
                    c.ratio, 0.001)
            << "the hand calculation";
    }
}

// Coordinates of a city's station as the handbook's 2013 table prints them (degrees, two
// decimals), to the catalogue's tenth.
TEST(CatalogueCities, StationsLieWhereTheHandbookPutsThem)
{
    const struct
    {
        const char* city;
        double latitude, longitude;
    } cases[] = {
        {"Munich", 48.13, 11.55},   {"Daegu", 35.88, 128.62}, {"Seoul", 37.57, 126.97},
        {"Frankfurt", 50.05, 8.60}, {"Gdansk", 54.38, 18.47},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        const QList<Row> rows = db().rowsWhere("_Meteorology", "City", c.city);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_NEAR(LeadingNumber(rows[0].value("Latitude")), c.latitude, 0.051);
        EXPECT_NEAR(LeadingNumber(rows[0].value("Longitude")), c.longitude, 0.051);
    }
}

// One city of each other nation, TaiPei and Wellington, at its station's record of the
// handbook's 2013 table (cities-sources.md): the values of AshraeStation but the humidification
// record; their winter relative humidity (%) stays the round typical value of the coldest month.
struct OtherNationCity
{
    const char* nation;
    const char* city;
    double coolingDry, coolingWet, coolingWind, heatingDry, elevation;
    double winterHumidity;
};

const OtherNationCity kOtherNations[] = {
    {"United Kingdom", "London", 28.2, 18.6, 4.5, -2.8, 25.0, 85},
    {"United States", "NewYork", 33.6, 23.4, 5.5, -10.1, 9.0, 60},
    {"Canada", "Toronto", 31.4, 22.4, 5.8, -18.1, 173.0, 75},
    {"Australia", "Melbourne", 34.9, 18.1, 7.5, 2.8, 119.0, 75},
    {"New Zealand", "Auckland", 25.2, 19.7, 5.8, 1.9, 6.0, 85},
    {"New Zealand", "Wellington", 23.8, 17.8, 8.0, 1.8, 8.0, 85},
    {"South Africa", "CapeTown", 31.2, 19.3, 5.5, 3.8, 42.0, 80},
    {"India", "NewDelhi", 42.2, 22.7, 3.1, 6.2, 216.0, 75},
    {"Singapore", "Singapore", 33.2, 26.4, 3.9, 23.1, 16.0, 80},
    {"China", "TaiPei", 35.0, 26.8, 3.6, 9.7, 9.0, 80},
};

TEST(CatalogueCities, OneCityOfEachOtherNationAsTheHandbookPublishesIt)
{
    QSet<QString> pinned = {QStringLiteral("China")}; // every city of the standard, above
    for (const AshraeStation& s : kAshrae)
        pinned << QString::fromUtf8(s.nation);
    for (const OtherNationCity& c : kOtherNations) {
        ExpectHandbookCity(c.nation, c.city, c.coolingDry, c.coolingWet, c.coolingWind,
                           c.heatingDry, c.elevation,
                           c.winterHumidity / 100 * WaterVapour(c.heatingDry));
        pinned << QString::fromUtf8(c.nation);
    }
    for (const Row& c : db().rows("_Meteorology"))
        EXPECT_TRUE(pinned.contains(c.value("Nation")))
            << c.value("Nation").toStdString() << " has no city pinned to a published record";
}

// Every engineer starts a new project in the capital of the language's country, shown in the
// language.
TEST(CatalogueTexts, LanguagesStartInTheirCapital)
{
    const struct
    {
        const char* language;
        const char* nation;
        const char* city;
    } homes[] = {
        {"English", "United Kingdom", "London"},
        {"German", "Germany", "Berlin"},
        {"French", "France", "Paris"},
        {"Russian", "Russia", "Moscow"},
        {"Korean", "South Korea", "Seoul"},
        {"Spanish", "Spain", "Madrid"},
        {"Italian", "Italy", "Rome"},
        {"Portuguese", "Portugal", "Lisbon"},
        {"Polish", "Poland", "Warsaw"},
        {"Turkish", "Turkey", "Ankara"},
    };
    for (const auto& home : homes) {
        SCOPED_TRACE(home.language);
        const QList<Row> rows =
            db().rowsWhere("_TRANSLATE_DEFAULT_PARAMETER", "LANGUAGE", home.language);
        ASSERT_EQ(rows.size(), 1);
        const QHash<QString, QString> texts = Texts(home.language);
        EXPECT_EQ(rows[0].value("Nation"), texts.value(home.nation));
        EXPECT_EQ(rows[0].value("City"), texts.value(home.city));
        EXPECT_EQ(db().rowsWhere("_Meteorology", "City", home.city).value(0).value("Nation"),
                  home.nation);
    }
}

// A language of its own script is written in it: a text copied from the English key shows
// English to its user. Units, codes and names that every language spells the same way are
// allowed.
TEST(CatalogueTexts, TextsAreWrittenInTheirLanguagesScript)
{
    const QHash<QString, QRegularExpression> scripts = {
        {"Chinese", QRegularExpression(QStringLiteral("[\u3400-\u9fff]"))},
        {"Russian", QRegularExpression(QStringLiteral("[\u0400-\u04ff\u2116]"))}, // with the sign №
        {"Korean", QRegularExpression(QStringLiteral("[\uac00-\ud7af]"))},
    };
    const QRegularExpression sameEverywhere(QStringLiteral(
        "^(K|W|kW|kg|m|mm|Pa|m\\^3/h|CFM|dBA|dB\\(A\\)|Word|Excel|[A-Z]{2,4}|VRF-[A-Z]|"
        "[A-Z][a-z]+ \\d+(\\.\\d+)?)$"));
    QSet<QString> cities;
    for (const Row& row : db().rows("_Meteorology"))
        cities << row.value("City");
    const QString keyColumn = db().columns("_TRANSLATE").value(1);
    for (const QString& language : OfferedLanguages()) {
        if (!scripts.contains(language))
            continue;
        SCOPED_TRACE(language.toStdString());
        const QRegularExpression& script = scripts[language];
        int texts = 0;
        for (const Row& row : db().rows("_TRANSLATE")) {
            const QString key = row.value(keyColumn);
            const QString text = row.value(language);
            EXPECT_FALSE(script.match(key).hasMatch())
                << "a key in the script: " << key.toStdString();
            // place names keep their Latin spelling where a language has no name of its own
            if (sameEverywhere.match(key).hasMatch() ||
                (language != "Chinese" && cities.contains(key)))
                continue;
            EXPECT_TRUE(script.match(text).hasMatch())
                << key.toStdString() << " -> " << text.toStdString();
            ++texts;
        }
        EXPECT_GT(texts, 500);
    }
}

// Each language's table lists the common table's indices row by row, with the room functions
// and nations in that language.
TEST(CatalogueLoadIndex, EachLanguageHasTheCommonIndicesInItsWords)
{
    const QList<Row> common = db().rows("_LoadIndex");
    for (const QString& language : OfferedLanguages()) {
        if (language == "English")
            continue;
        SCOPED_TRACE(language.toStdString());
        const QHash<QString, QString> texts = Texts(language);
        const QList<Row> own = db().rows("_LoadIndex_" + language);
        ASSERT_EQ(own.size(), common.size());
        for (int i = 0; i < own.size(); ++i) {
            for (const char* column : {"Function of room", "Nation"})
                EXPECT_EQ(own[i].value(column), texts.value(common[i].value(column)));
            for (const char* column :
                 {"Estimated Cooling load index by area", "Estimated Heating load index by area"})
                EXPECT_EQ(own[i].value(column), common[i].value(column));
        }
    }
}

TEST(CatalogueLoadIndex, EveryNationListsRoomsWithNumericIndices)
{
    for (const char* table : {"_LoadIndex", "_LoadIndex_Chinese"}) {
        SCOPED_TRACE(table);
        QHash<QString, int> perNation;
        for (const Row& row : db().rows(table)) {
            EXPECT_FALSE(row.value("Function of room").isEmpty());
            const double cooling = LeadingNumber(row.value("Estimated Cooling load index by area"));
            const double heating = LeadingNumber(row.value("Estimated Heating load index by area"));
            EXPECT_TRUE(cooling > 50 && cooling < 500) << cooling;
            EXPECT_TRUE(heating >= 0 && heating < 300) << heating;
            perNation[row.value("Nation")]++;
        }
        EXPECT_GE(perNation.size(), 5);
        for (auto it = perNation.cbegin(); it != perNation.cend(); ++it)
            EXPECT_GE(it.value(), 8) << it.key().toStdString();
    }
}

// The row of a room function of a nation in the common load index table; empty when there is
// none, or more than one.
Row LoadIndexRow(const char* nation, const char* function)
{
    QList<Row> rows;
    for (const Row& row : db().rowsWhere("_LoadIndex", "Nation", nation)) {
        if (row.value("Function of room") == QLatin1String(function))
            rows << row;
    }
    return rows.size() == 1 ? rows[0] : Row();
}

// A project may be placed in any nation of the city list; the load index list offers each of
// them in every language, with every room function once.
TEST(CatalogueLoadIndex, EveryNationOfTheCitiesHasEveryRoomInEveryLanguage)
{
    QStringList nations;
    for (const Row& c : db().rows("_Meteorology")) {
        if (!nations.contains(c.value("Nation")))
            nations << c.value("Nation");
    }
    for (const QString& language : OfferedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const QHash<QString, QString> texts = Texts(language);
        const QString table = language == "English" ? "_LoadIndex" : "_LoadIndex_" + language;
        QHash<QString, QStringList> rooms; // by the nation's name in the language
        QSet<QString> every;
        for (const Row& row : db().rows(table)) {
            rooms[row.value("Nation")] << row.value("Function of room");
            every << row.value("Function of room");
        }
        ASSERT_FALSE(every.isEmpty());
        for (const QString& nation : nations) {
            const QStringList own = rooms.value(texts.value(nation));
            EXPECT_EQ(QSet<QString>(own.cbegin(), own.cend()), every) << nation.toStdString();
            EXPECT_EQ(own.size(), every.size()) << nation.toStdString();
        }
    }
}

// The nations listed with their own factors keep them: indices pinned by hand from the base
// figure and the nation's factors, rounded to 5 W/m².
TEST(CatalogueLoadIndex, ListedNationsKeepTheirIndices)
{
    const struct
    {
        const char* nation;
        const char* function;
        const char* cooling;
        const char* heating;
    } cases[] = {
        {"United Kingdom", "Office", "105", "90"},  // 140 x 0.75, 80 x 1.15 = 92
        {"Canada", "Restaurant", "200", "180"},     // 250 x 0.8, 120 x 1.5
        {"Singapore", "Office", "155", "0"},        // 140 x 1.1 = 154, 80 x 0
        {"United States", "Gym", "190", "110"},     // 200 x 0.95, 100 x 1.1
        {"South Africa", "Hotel room", "95", "55"}, // 100 x 0.95, 80 x 0.7 = 56
        {"New Zealand", "Classroom", "120", "75"},  // 150 x 0.8, 80 x 0.95 = 76
        {"Australia", "Cinema", "250", "75"},       // 250 x 1.0, 110 x 0.7 = 77
        {"India", "Meeting room", "230", "30"},     // 200 x 1.15, 100 x 0.3
        {"China", "Computer room", "350", "0"},     // the base
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.nation) + " " + c.function);
        const Row row = LoadIndexRow(c.nation, c.function);
        ASSERT_FALSE(row.isEmpty());
        EXPECT_EQ(row.value("Estimated Cooling load index by area"), c.cooling);
        EXPECT_EQ(row.value("Estimated Heating load index by area"), c.heating);
    }
}

// The nations without factors of their own take them from their capital's design weather, the
// traced records of the city list: heating in proportion to the room's 20 C less the heating
// dry bulb, so a colder winter asks more; cooling rising with the cooling dry bulb. Both stay
// within what the listed nations span, heating above Canada's only where the winter is colder
// than Toronto's, the coldest city of a listed nation. An office is compared (80 W/m² heating,
// 140 cooling in the base).
TEST(CatalogueLoadIndex, OtherNationsIndicesFollowTheirDesignWeather)
{
    struct Place
    {
        const char* nation;
        const char* city;
        double cooling = 0;
        double heating = 0;
        double summerDry = 0;
        double winterDry = 0;
    };
    const auto read = [](Place& p) {
        const QList<Row> city = db().rowsWhere("_Meteorology", "City", p.city);
        ASSERT_EQ(city.size(), 1) << p.city;
        ASSERT_EQ(city[0].value("Nation"), p.nation);
        p.summerDry = LeadingNumber(city[0].value("SummeryDry"));
        p.winterDry = LeadingNumber(city[0].value("WinterDry"));
        const Row office = LoadIndexRow(p.nation, "Office");
        ASSERT_FALSE(office.isEmpty()) << p.nation;
        p.cooling = LeadingNumber(office.value("Estimated Cooling load index by area"));
        p.heating = LeadingNumber(office.value("Estimated Heating load index by area"));
    };
    Place listed[] = {{"United States", "NewYork"}, {"United Kingdom", "London"},
                      {"Australia", "Melbourne"},   {"Canada", "Toronto"},
                      {"Singapore", "Singapore"},   {"India", "NewDelhi"},
                      {"New Zealand", "Auckland"},  {"South Africa", "CapeTown"}};
    Place derived[] = {{"Germany", "Berlin"}, {"France", "Paris"},    {"Russia", "Moscow"},
                       {"Spain", "Madrid"},   {"Portugal", "Lisbon"}, {"Italy", "Rome"},
                       {"Poland", "Warsaw"},  {"Turkey", "Ankara"},   {"South Korea", "Seoul"},
                       {"Brazil", "Brasilia"}};
    for (Place& p : listed)
        read(p);
    for (Place& p : derived)
        read(p);
    if (HasFatalFailure())
        return;
    const auto [coolLow, coolHigh] =
        std::minmax_element(std::begin(listed), std::end(listed),
                            [](const Place& a, const Place& b) { return a.cooling < b.cooling; });
    const Place& coldest =
        *std::min_element(std::begin(listed), std::end(listed),
                          [](const Place& a, const Place& b) { return a.winterDry < b.winterDry; });
    const Place& germany = derived[0];
    for (const Place& p : derived) {
        SCOPED_TRACE(p.nation);
        EXPECT_GE(p.cooling, coolLow->cooling);
        EXPECT_LE(p.cooling, coolHigh->cooling);
        EXPECT_GE(p.heating, 0);
        // within 5 W/m² of rounding on either index
        EXPECT_NEAR(p.heating / germany.heating, (20 - p.winterDry) / (20 - germany.winterDry),
                    0.05);
        if (p.winterDry < coldest.winterDry) {
            EXPECT_GT(p.heating, coldest.heating);
        } else {
            EXPECT_LE(p.heating, coldest.heating);
        }
        for (const Place& q : derived) {
            if (p.summerDry < q.summerDry) {
                EXPECT_LE(p.cooling, q.cooling) << q.nation;
            }
            if (p.winterDry < q.winterDry) {
                EXPECT_GE(p.heating, q.heating) << q.nation;
            }
        }
    }
    const auto place = [&](const char* nation) {
        return *std::find_if(std::begin(derived), std::end(derived),
                             [&](const Place& p) { return strcmp(p.nation, nation) == 0; });
    };
    EXPECT_GT(place("Russia").heating, place("Germany").heating);
    EXPECT_GT(place("Germany").heating, place("Spain").heating);
    EXPECT_GT(place("Spain").heating, place("Portugal").heating);
    EXPECT_LE(place("Brazil").heating, 40) << "Brasilia's winter asks little heating";
    EXPECT_GT(place("Spain").cooling, place("Germany").cooling);
    EXPECT_GT(place("Turkey").cooling, place("Germany").cooling);
}

TEST(CatalogueControllers, EveryListIsFilledAndModelsAreUnique)
{
    QSet<QString> models;
    QHash<QString, int> kinds;
    bool hidden = false;
    bool notDrawn = false;
    bool unselectedCentral = false;
    for (const Row& row : db().rows("_ControlSystem")) {
        EXPECT_FALSE(models.contains(row.value("Model")));
        models << row.value("Model");
        kinds[row.value("Kind")]++;
        hidden |= row.value("ISSHOW").toUpper() == "NO";
        notDrawn |= row.value("ISDRAW").toUpper() == "NO";
        unselectedCentral |= row.value("Kind") != "Controller" && row.value("bSelect") == "0";
        if (row.value("Kind") != "Controller") {
            EXPECT_FALSE(row.value("LinkBmp").isEmpty()) << row.value("Model").toStdString();
        }
    }
    for (const char* kind : {"Controller", "CCM NetWork", "BMS System"})
        EXPECT_GE(kinds.value(kind), 2) << kind;
    EXPECT_EQ(kinds.size(), 3);
    EXPECT_TRUE(hidden && notDrawn && unselectedCentral);
}

} // namespace

// A project keeps its place whatever language saved it: the file holds the nation and city as
// the page showed them, and the program, in any language it speaks, shows that place in its
// own words, with the nation's cities, on the project page and in the results. A place typed
// in any of its languages is the listed place; a place no language knows keeps its names,
// shown whole where the page has the room, and an empty city stays empty.
#include "core/base/IDPEx.h"
#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/EventWait.h"
#include "core/testing/WindowFrame.h"
#include "load/SolarData.h"
#include "project/Project.h"
#include "reports/ui/ResultDlg.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/walk/TextFit.h"
#include "vantro/walk/WalkFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <array>
#include <functional>
#include <optional>

namespace {

QString Stored(const QString& path, const char* key)
{
    CIDPEx tree;
    QString text;
    return tree.LoadFile(path) && tree.GetString(key, text) ? text : QString();
}

QStringList Entries(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

// The part of a box's text that its field shows, from its left edge to its right.
QString ShownPart(QComboBox* box)
{
    QLineEdit* field = box->lineEdit();
    field->repaint(); // the field scrolls its text as it paints it
    const int middle = field->height() / 2;
    const int first = field->cursorPositionAt(QPoint(0, middle));
    const int last = field->cursorPositionAt(QPoint(field->width() - 1, middle));
    return field->text().mid(first, last - first);
}

// The page's fields by their object names, in the page's order.
const char* const kFields[] = {
    "ProjectName",     "Address",         "SurName",        "JobTitle",
    "Pressure",        "Velocity",        "Longitude",      "Latitude",
    "SummerDry",       "SummerWet",       "WinterDry",      "WinterWet",
    "CoolTemperature", "HeatTemperature", "CoolWaterInlet", "HeatWaterInlet"};

// The design weather of the page's fields, Pressure to WinterWet.
using Weather = std::array<const char*, 8>;
// The sample office's own (London's, as the file holds it).
const Weather kOffice = {"101200", "4.0", "-0.5", "51.5", "28.4", "19.4", "-4.4", "-4.9"};
// The cities' rows of data/product/catalogue/cities.tsv: pressure in Pa of the row's hPa; the
// winter wet bulb, which the table's generator derives from the row's frost point at that
// pressure, as the product database holds it.
const Weather kBerlin = {"100880", "3.9", "13.3", "52.6", "30.0", "18.7", "-12.4", "-13.1"};
const Weather kMunich = {"95230", "2.6", "11.5", "48.1", "29.5", "19.0", "-11.9", "-12.7"};
const Weather kLeeds = {"100400", "4.5", "-1.6", "53.8", "25.5", "17.5", "-4.8", "-5.2"};
const Weather kManchester = {"100700", "4.5", "-2.3", "53.4", "25.3", "17.7", "-5.0", "-5.3"};
const Weather kLondon = {"101030", "4.5", "-0.5", "51.5", "28.2", "18.6", "-2.8", "-3.4"};
// The project file's keys of the design weather, in the same order.
const char* const kStoredWeather[] = {"m_szPress",     "m_szVelocity",   "m_szLongitude",
                                      "m_szLatitude",  "m_szSummeryDry", "m_szSummeryWet",
                                      "m_szWinterDry", "m_szWinterWet"};

// The United Kingdom's cities as the English and the French program list them.
const QStringList kBritain = {"London",  "Manchester", "Birmingham", "Edinburgh", "Glasgow",
                              "Cardiff", "Belfast",    "Bristol",    "Leeds"};
const QStringList kBritainInFrench = {"Londres", "Manchester", "Birmingham", "Édimbourg", "Glasgow",
                                      "Cardiff", "Belfast",    "Bristol",    "Leeds"};

// How a name comes into a box and how the box takes it.
enum class Way
{
    TypedTab,
    TypedReturn,
    TypedClick,
    PastedTab,
    PastedReturn
};
const char* const kWayNames[] = {"typed, Tab", "typed, Return", "typed, a click away",
                                 "pasted, Tab", "pasted, Return"};

class PlaceWalk : public WalkTest
{
protected:
    // A fresh window in the language, at its start screen.
    void startIn(const QString& language)
    {
        restart();
        chooseLanguage(language);
    }
    void open(const QString& path)
    {
        recorder.files.push_back({path});
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("OPEN")));
        ASSERT_EQ(dlg->Project().m_szFilePath, path);
        ASSERT_EQ(dlg->Step(), kStepResult) << qPrintable(takeMessages().join('\n'));
    }
    // Saved from the main menu, in the window's language, and the program closed.
    void saveAndCloseInLanguage()
    {
        walker->onNextMenu(Translate(QStringLiteral("Save Project")));
        walker->click(button(CVantroDlg::kMainButton));
        walker->onNextMenu(Translate(QStringLiteral("Close")));
        walker->click(button(CVantroDlg::kMainButton));
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(takeMessages(), QStringList());
    }
    // The sample office (London, United Kingdom) copied to a file of its own.
    QString office(const QString& name)
    {
        const QString path = folder.file(name);
        EXPECT_TRUE(QFile::copy(folder.file(QStringLiteral("samples/office.csp")), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    // A copy of the sample office opened in English, on its project page.
    QString officeOnProjectPage(const QString& name)
    {
        const QString path = office(name);
        startIn(QStringLiteral("English"));
        open(path);
        walker->click(button(CVantroDlg::kProjectButton));
        return path;
    }
    QWidget* projectPage() const { return page(WizardPageId::Project); }
    QComboBox* nationBox() const
    {
        return Find<QComboBox>(projectPage(), QStringLiteral("Nation"));
    }
    QComboBox* cityBox() const { return Find<QComboBox>(projectPage(), QStringLiteral("City")); }
    QScrollArea* frame() const { return Find<QScrollArea>(dlg.get(), QStringLiteral("PageFrame")); }

    // Every field of the page as it reads.
    QStringList fields() const
    {
        QStringList texts;
        for (const char* name : kFields)
            texts << Find<QLineEdit>(projectPage(), QString::fromLatin1(name))->text();
        return texts;
    }
    // The fields as they read before, with the weather's in its place.
    static QStringList withWeather(QStringList texts, const Weather& weather)
    {
        for (size_t i = 0; i < weather.size(); ++i)
            texts[qsizetype(i) + 4] = QString::fromLatin1(weather[i]);
        return texts;
    }
    // A new project in the language, on its project page.
    void newProjectIn(const QString& language)
    {
        startIn(language);
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
        ASSERT_EQ(dlg->Step(), kStepProject);
    }
    // The text typed into the box or pasted over what it holds, then Return pressed or the box
    // left by Tab or by a click into another field.
    void enter(QComboBox* box, const QString& text, Way way)
    {
        if (way == Way::PastedTab || way == Way::PastedReturn) {
            walker->click(box);
            walker->key(Qt::Key_A, Qt::ControlModifier);
            QGuiApplication::clipboard()->setText(text);
            walker->key(Qt::Key_V, Qt::ControlModifier);
        } else {
            walker->type(box, text);
        }
        if (way == Way::TypedReturn || way == Way::PastedReturn)
            walker->key(Qt::Key_Return);
        else if (way == Way::TypedClick)
            walker->click(Find(projectPage(), QStringLiteral("SurName")));
        else
            walker->key(Qt::Key_Tab);
    }
    // What the page shows of the place and what the project holds of it.
    QStringList place() const
    {
        return QStringList{nationBox()->currentText(),
                           cityBox()->currentText(),
                           Entries(cityBox()).join('|'),
                           dlg->Project().m_szNation,
                           dlg->Project().m_szLocation,
                           QString::number(dlg->Project().SolarData()->m_dbLatitude)} +
               fields();
    }
    // The page's place: its nation, its city and the cities listed.
    void expectShownPlace(const QString& nation, const QString& city, const QStringList& cities)
    {
        EXPECT_EQ(nationBox()->currentText(), nation);
        EXPECT_EQ(cityBox()->currentText(), city);
        EXPECT_EQ(Entries(cityBox()), cities);
        EXPECT_EQ(dlg->Project().m_szNation, nation);
        EXPECT_EQ(dlg->Project().m_szLocation, city);
    }

    // The width of the widget that the page's place shows.
    int visibleWidth(QWidget* widget) const
    {
        const QRect place(widget->mapTo(frame()->viewport(), QPoint()), widget->size());
        return (place & frame()->viewport()->rect()).width();
    }
    // The page scrolled sideways, as a person clicks its scroll bar, until the widget shows.
    void bringIntoView(QWidget* widget)
    {
        QScrollBar* bar = frame()->horizontalScrollBar();
        for (int pages = 0; pages < 5 && visibleWidth(widget) < widget->width(); ++pages)
            walker->click(bar, QPoint(bar->width() - 2 * bar->height(), bar->height() / 2));
        EXPECT_EQ(visibleWidth(widget), widget->width()) << qPrintable(widget->objectName());
    }
    // The heights of the page's labels, which grow with each line a label wraps to.
    QList<int> labelHeights() const
    {
        QList<int> heights;
        for (const QLabel* label : projectPage()->findChildren<QLabel*>())
            heights << label->height();
        return heights;
    }
    // What the nation and city boxes show, each scrolled into view.
    QStringList shownPlace()
    {
        QStringList shown;
        for (QComboBox* box : {nationBox(), cityBox()}) {
            bringIntoView(box);
            shown << ShownPart(box);
        }
        return shown;
    }
    // The page frame lies in the window; the page is as wide as before.
    void expectPageWidth(int width)
    {
        const QRect place(frame()->mapTo(dlg.get(), QPoint()), frame()->size());
        EXPECT_TRUE(dlg->rect().contains(place));
        EXPECT_EQ(projectPage()->width(), width);
        EXPECT_EQ(frame()->horizontalScrollBar()->isVisible(),
                  width > frame()->viewport()->width());
    }
    // The window changed as the window manager does it (its size, or its state with the size
    // that comes with it), and laid out for what it has become.
    void changeWindow(const std::function<void()>& change, std::optional<QSize> size = {})
    {
        change();
        QCoreApplication::processEvents();
        WaitForFrame(*dlg);
        if (size)
            EXPECT_TRUE(QTest::qWaitFor([&] { return dlg->size() == *size; }, kEventWaitMs))
                << dlg->width() << "x" << dlg->height() << " for " << size->width() << "x"
                << size->height();
        QCoreApplication::processEvents();
    }
    // Another project opened from the main menu, the current one saved before.
    void openFromMenu(const QString& path)
    {
        recorder.files.push_back({path});
        walker->onNextMenu(Translate(QStringLiteral("Open Project")));
        walker->click(button(CVantroDlg::kMainButton));
        ASSERT_EQ(dlg->Project().m_szFilePath, path);
        ASSERT_EQ(dlg->Step(), kStepResult) << qPrintable(takeMessages().join('\n'));
    }
    void save()
    {
        walker->onNextMenu(Translate(QStringLiteral("Save Project")));
        walker->click(button(CVantroDlg::kMainButton));
        EXPECT_EQ(takeMessages(), QStringList());
    }

    // The results' line of a label: the label and the value printed after it.
    QString resultLine(const char* label) const
    {
        auto* results = qobject_cast<CResultDlg*>(page(WizardPageId::Result));
        const QString shown = results ? results->Browser()->toPlainText() : QString();
        const QString words = Translate(QString::fromLatin1(label));
        const QStringList lines = shown.split(QLatin1Char('\n'));
        const qsizetype at = lines.indexOf(words);
        return at >= 0 && at + 1 < lines.size() ? words + QLatin1Char(' ') + lines[at + 1].trimmed()
                                                : QString();
    }

    // The results page's place and every line of its design weather.
    void expectResults(const QString& nation, const QString& city, const Weather& weather)
    {
        const struct
        {
            const char* label;
            QString value;
        } results[] = {
            {"Nation:", nation},
            {"Location:", city},
            {"Outdoor barometric pressure in summer(Pa):", weather[0]},
            {"Outdoor mean air velocity in summer(m/s):", weather[1]},
            {"Summer OutDoor Dry-bulb:", weather[4]},
            {"Summer OutDoor Wet-bulb:", weather[5]},
            {"Winter OutDoor Dry-bulb:", weather[6]},
            {"Winter OutDoor Wet-bulb:", weather[7]},
        };
        for (const auto& line : results)
            EXPECT_EQ(resultLine(line.label),
                      Translate(QString::fromLatin1(line.label)) + u' ' + line.value);
    }
    // The file's place and every key of its design weather.
    static void expectStored(const QString& path, const QString& nation, const QString& city,
                             const Weather& weather)
    {
        EXPECT_EQ(Stored(path, "m_szNation"), nation);
        EXPECT_EQ(Stored(path, "m_szLocation"), city);
        for (size_t i = 0; i < weather.size(); ++i)
            EXPECT_EQ(Stored(path, kStoredWeather[i]), QString::fromLatin1(weather[i]))
                << kStoredWeather[i];
    }

    // The project opened in the language shows the place so named on its results and on its
    // project page, with the nation's cities listed, every name whole.
    void expectPlace(const QString& nation, const QString& city, const QStringList& cities)
    {
        EXPECT_EQ(resultLine("Nation:"), Translate(QStringLiteral("Nation:")) + ' ' + nation);
        EXPECT_EQ(resultLine("Location:"), Translate(QStringLiteral("Location:")) + ' ' + city);
        walker->click(button(CVantroDlg::kProjectButton));
        ASSERT_EQ(dlg->Step(), kStepProject);
        EXPECT_EQ(nationBox()->currentText(), nation);
        EXPECT_EQ(cityBox()->currentText(), city);
        EXPECT_EQ(Entries(cityBox()), cities);
        EXPECT_EQ(ShownPart(nationBox()), nation);
        EXPECT_EQ(ShownPart(cityBox()), city);
    }
};

TEST_F(PlaceWalk, AProjectSavedInOneLanguageOpensWithItsPlaceInAnother)
{
    const struct
    {
        const char* saved;
        const char* nation; // as the file holds it
        const char* city;
        const char* opened;
        const char* shownNation;
        const char* shownCity;
        QStringList cities;
    } cases[] = {
        {"German",
         "Vereinigtes Königreich",
         "London",
         "English",
         "United Kingdom",
         "London",
         {"London", "Manchester", "Birmingham", "Edinburgh", "Glasgow", "Cardiff", "Belfast",
          "Bristol", "Leeds"}},
        {"Chinese",
         "英国",
         "伦敦",
         "Russian",
         "Великобритания",
         "Лондон",
         {"Лондон", "Манчестер", "Бирмингем", "Эдинбург", "Глазго", "Кардифф", "Белфаст",
          "Бристоль", "Лидс"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        const QString path = office(QString::fromLatin1(c.saved) + QStringLiteral(".csp"));
        startIn(QString::fromLatin1(c.saved));
        open(path);
        saveAndCloseInLanguage();
        // The file keeps the names as the page showed them.
        EXPECT_EQ(Stored(path, "m_szNation"), QString::fromUtf8(c.nation));
        EXPECT_EQ(Stored(path, "m_szLocation"), QString::fromUtf8(c.city));

        startIn(QString::fromLatin1(c.opened));
        open(path);
        expectPlace(QString::fromUtf8(c.shownNation), QString::fromUtf8(c.shownCity), c.cities);
        walker->shot(QStringLiteral("place-%1-in-%2")
                         .arg(QString::fromLatin1(c.saved), QString::fromLatin1(c.opened)));
    }
}

TEST_F(PlaceWalk, APlaceNoLanguageKnowsKeepsItsNamesShownWhole)
{
    const QString path = office(QStringLiteral("own.csp"));
    const QString nation = QStringLiteral("Kingdom of Atlantis and Lemuria");
    const QString city = QStringLiteral("Poseidonia");
    startIn(QStringLiteral("English"));
    open(path);
    walker->click(button(CVantroDlg::kProjectButton));
    walker->type(nationBox(), nation);
    walker->type(cityBox(), city);
    saveAndCloseInLanguage();
    EXPECT_EQ(Stored(path, "m_szNation"), nation);

    startIn(QStringLiteral("English"));
    open(path);
    expectPlace(nation, city, {});
}

const QStringList kGermanCities = {"Berlin", "Munich", "Hamburg", "Frankfurt", "Cologne"};

// A nation and a city typed in German into the English program are Germany and Munich with
// Munich's weather, as choosing them from the lists is; the project, saved, opens in French as
// Germany and Munich in French.
TEST_F(PlaceWalk, APlaceTypedInAnotherLanguageIsTheListedPlace)
{
    const QString path = officeOnProjectPage(QStringLiteral("typed.csp"));
    const QStringList before = fields();
    ASSERT_EQ(before, withWeather(before, kOffice));

    walker->type(nationBox(), QStringLiteral("Deutschland"));
    walker->key(Qt::Key_Tab);
    // As Germany chosen from the list: its cities, the first one with its weather.
    expectShownPlace(QStringLiteral("Germany"), QStringLiteral("Berlin"), kGermanCities);
    EXPECT_EQ(fields(), withWeather(before, kBerlin));

    walker->type(cityBox(), QStringLiteral("München"));
    walker->click(Find(projectPage(), QStringLiteral("SurName")));
    expectShownPlace(QStringLiteral("Germany"), QStringLiteral("Munich"), kGermanCities);
    EXPECT_EQ(fields(), withWeather(before, kMunich));
    EXPECT_DOUBLE_EQ(dlg->Project().SolarData()->m_dbLatitude, 48.1);
    walker->shot(QStringLiteral("place-typed-in-german"));
    saveAndCloseInLanguage();
    EXPECT_EQ(Stored(path, "m_szNation"), "Germany");
    EXPECT_EQ(Stored(path, "m_szLocation"), "Munich");
    EXPECT_EQ(Stored(path, "m_szLatitude"), "48.1");

    startIn(QStringLiteral("French"));
    open(path);
    expectPlace(QStringLiteral("Allemagne"), QStringLiteral("Munich"),
                {"Berlin", "Munich", "Hambourg", "Francfort", "Cologne"});
    EXPECT_EQ(fields(), withWeather(before, kMunich));
}

// A nation or city typed, pasted or completed by the box gives the same place however it came
// and however the box is left: a listed name, in any language the program speaks, in any
// letters (a Turkish keyboard's İ too), with blanks around it, is the place as choosing it from
// the list is, named as the list names it; a name no list holds is kept as typed, and the other
// box, the cities listed and the weather stay as they were before the name was typed, however
// many listed names its first letters spell. A name typed that is itself a listed name is that
// place, whatever completion the box offers.
TEST_F(PlaceWalk, ATypedPlaceIsTheSameHoweverItCame)
{
    const struct
    {
        const char* language;
        const char* nation; // the place chosen from the lists before the name comes
        const char* city;
        bool intoNation;
        const char* text;
        const char* listed;     // the entry the text is; empty: a name of the user's own
        bool typedOnly = false; // a beginning the box completes
    } cases[] = {
        // passing French "Chine", "India", "United States", "Bristol"
        {"English", "United Kingdom", "London", true, "Chinese Taipei", ""},
        {"English", "United Kingdom", "London", true, "Indiana", ""},
        {"English", "United Kingdom", "London", true, "United States of America", ""},
        {"English", "United Kingdom", "London", false, "Bristol Harbourside", ""},
        {"English", "United Kingdom", "Leeds", true, "  China  ", "China"},
        {"English", "Germany", "Munich", true, "Vereinigtes Königreich ", "United Kingdom"},
        {"English", "Germany", "Berlin", false, " München", "Munich"},
        {"English", "United States", "Chicago", false, "new york", "New York"},
        {"English", "United Kingdom", "London", true, "Germ", "Germany", true},
        {"French", "France", "Paris", true, "Chinese Taipei", ""},
        {"French", "France", "Paris", true, "chine", "Chine"},
        {"French", "Chine", "Canton", false, "BEIJING", "Pékin"},
        {"French", "Royaume-Uni", "Londres", false, "Bristol Harbourside", ""},
        {"French", "France", "Paris", true, "Allem", "Allemagne", true},
        {"Turkish", "Türkiye", "Ankara", true, "ÇİN", "Çin"},
        {"Turkish", "Çin", "Guangzhou", false, "PEKİN", "Pekin"},
        {"Turkish", "Türkiye", "Ankara", true, "italya", "İtalya"},
        {"Turkish", "Türkiye", "Ankara", true, "Indiana", ""},
        {"Turkish", "Çin", "Guangzhou", false, "Pek", "Pekin", true},
        // "XiAn" is Xi'an's key and English name; the box completes it to Xiangyang
        {"German", "China", "Guangzhou", false, "XiAn", "Xi’an", true},
        {"German", "China", "Guangzhou", false, "Xiang", "Xiangyang", true},
    };
    QString language;
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(
            QStringLiteral("%1: \"%2\"").arg(QString::fromLatin1(c.language), text).toStdString());
        if (language != QLatin1String(c.language)) {
            language = QString::fromLatin1(c.language);
            newProjectIn(language);
        }
        const auto before = [&] {
            Choose(*walker, nationBox(), QString::fromUtf8(c.nation));
            Choose(*walker, cityBox(), QString::fromUtf8(c.city));
        };
        before();
        QStringList expected = place();
        if (*c.listed) {
            Choose(*walker, c.intoNation ? nationBox() : cityBox(), QString::fromUtf8(c.listed));
            expected = place();
            before();
        } else {
            expected[c.intoNation ? 0 : 1] = expected[c.intoNation ? 3 : 4] = text;
        }
        for (int way = 0; way <= int(c.typedOnly ? Way::TypedClick : Way::PastedReturn); ++way) {
            SCOPED_TRACE(kWayNames[way]);
            enter(c.intoNation ? nationBox() : cityBox(), text, Way(way));
            EXPECT_EQ(place(), expected);
            before();
        }
    }
    EXPECT_EQ(takeMessages(), QStringList());
}

// A nation of the user's own typed over a listed one leaves that nation's cities offered: a
// city picked from them, or typed (whole or its beginning, which the box completes) and taken
// however the box is left, brings its own weather, and the nation stays as typed, on the page,
// in the saved file and on the results page. So it is when the nation typed passes a listed
// one on its way, and when it follows another nation of the user's own.
TEST_F(PlaceWalk, ACityOfferedUnderANationOfTheUsersOwnBringsItsWeather)
{
    const struct
    {
        const char* language;
        const char* nation; // listed, with the city the own nations are typed over
        const char* city;
        QStringList own; // typed in turn, each left by Tab
    } cases[] = {
        {"English", "United Kingdom", "London", {"England"}},
        // "India" on the way
        {"English", "United Kingdom", "London", {"Indiana"}},
        {"English", "United Kingdom", "London", {"England", "Indiana"}},
        {"French", "Royaume-Uni", "Londres", {"Angleterre"}},
        // "Inde" on the way
        {"French", "Royaume-Uni", "Londres", {"Indes occidentales"}},
        {"French", "Royaume-Uni", "Londres", {"Angleterre", "Indes occidentales"}},
    };
    // The city typed whole in every way, and its beginning that the box completes.
    const struct
    {
        const char* text;
        Way last;
    } entries[] = {{"Leeds", Way::PastedReturn}, {"lee", Way::TypedClick}};
    const QString leeds = QStringLiteral("Leeds");
    int row = 0;
    for (const auto& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        const QString own = c.own.last();
        const QString city = QString::fromUtf8(c.city);
        SCOPED_TRACE(QStringLiteral("%1: %2").arg(language, c.own.join(", ")).toStdString());
        const QString path = office(QStringLiteral("own-nation-%1.csp").arg(++row));
        startIn(language);
        open(path);
        walker->click(button(CVantroDlg::kProjectButton));
        const auto ownNation = [&] {
            Choose(*walker, nationBox(), QString::fromUtf8(c.nation));
            Choose(*walker, cityBox(), city);
            for (const QString& nation : c.own)
                enter(nationBox(), nation, Way::TypedTab);
        };
        ownNation();
        const QString offered =
            (language == QLatin1String("French") ? kBritainInFrench : kBritain).join('|');
        const QStringList before = fields();
        // The nation typed is kept; the listed city keeps its weather.
        EXPECT_EQ(place(), QStringList({own, city, offered, own, city, "51.5"}) + before);
        const QStringList expected =
            QStringList({own, leeds, offered, own, leeds, "53.8"}) + withWeather(before, kLeeds);
        for (const auto& entry : entries)
            for (int way = 0; way <= int(entry.last); ++way) {
                SCOPED_TRACE(
                    QStringLiteral("\"%1\", %2")
                        .arg(QString::fromLatin1(entry.text), QString::fromLatin1(kWayNames[way]))
                        .toStdString());
                enter(cityBox(), QString::fromLatin1(entry.text), Way(way));
                EXPECT_EQ(place(), expected);
                ownNation();
            }
        SCOPED_TRACE("picked from the list");
        Choose(*walker, cityBox(), leeds);
        EXPECT_EQ(place(), expected);
        save();
        expectStored(path, own, leeds, kLeeds);

        startIn(language);
        open(path);
        expectResults(own, leeds, kLeeds);
    }
    EXPECT_EQ(takeMessages(), QStringList());
}

// However the page is filled anew (the project opened in a new window, the place the last run
// remembered, the same after a change of language), a nation of the user's own with a listed
// city offers that city's nation's cities, as the page did before: a listed city typed or
// picked there brings its own weather and is named as the list names it, whatever letters or
// language it was typed in, on the page, in the file and on the results page; a city no list
// offers keeps the weather.
TEST_F(PlaceWalk, ANationOfTheUsersOwnFilledAnewOffersItsCitysNation)
{
    const struct
    {
        const char* language;
        const char* nation; // listed, which the own nation is typed over
        const char* own;
        const char* london; // as the language lists it
        const char* typed;  // London in other letters or another language
        QStringList cities;
        const char* other; // the language changed to, its London and its list
        const char* otherLondon;
        QStringList otherCities;
    } cases[] = {
        {"English", "United Kingdom", "England", "London", "Londres", kBritain, "French", "Londres",
         kBritainInFrench},
        {"French", "Royaume-Uni", "Angleterre", "Londres", "  london ", kBritainInFrench, "English",
         "London", kBritain},
    };
    const QString leeds = QStringLiteral("Leeds"), manchester = QStringLiteral("Manchester");
    for (const auto& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        const QString own = QString::fromUtf8(c.own);
        const QString london = QString::fromUtf8(c.london);
        const QString cities = c.cities.join('|');
        SCOPED_TRACE(c.language);
        // The place, the cities listed and the latitude the loads take, then the page's fields.
        const auto placed = [&](const QString& city, const char* latitude, const Weather& weather,
                                const QString& listed) {
            return QStringList({own, city, listed, own, city, latitude}) +
                   withWeather(fields(), weather);
        };
        const QString path = office(language + QStringLiteral("-own-anew.csp"));
        startIn(language);
        open(path);
        walker->click(button(CVantroDlg::kProjectButton));
        Choose(*walker, nationBox(), QString::fromUtf8(c.nation));
        enter(nationBox(), own, Way::TypedTab);
        enter(cityBox(), leeds, Way::TypedTab);
        EXPECT_EQ(place(), placed(leeds, "53.8", kLeeds, cities));
        saveAndCloseInLanguage();

        SCOPED_TRACE("opened in a new window");
        startIn(language);
        open(path);
        walker->click(button(CVantroDlg::kProjectButton));
        EXPECT_EQ(place(), placed(leeds, "53.8", kLeeds, cities));
        enter(cityBox(), manchester, Way::TypedTab);
        EXPECT_EQ(place(), placed(manchester, "53.4", kManchester, cities));
        Choose(*walker, cityBox(), leeds);
        EXPECT_EQ(place(), placed(leeds, "53.8", kLeeds, cities));
        enter(cityBox(), QStringLiteral("Harrogate"), Way::TypedTab);
        EXPECT_EQ(place(), placed(QStringLiteral("Harrogate"), "53.8", kLeeds, cities));
        enter(cityBox(), QString::fromUtf8(c.typed), Way::TypedTab);
        EXPECT_EQ(place(), placed(london, "51.5", kLondon, cities));
        saveAndCloseInLanguage();
        expectStored(path, own, london, kLondon);
        startIn(language);
        open(path);
        expectResults(own, london, kLondon);

        SCOPED_TRACE("the place the last run remembered, in a new project");
        startIn(language);
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
        ASSERT_EQ(dlg->Step(), kStepProject);
        EXPECT_EQ(place(), placed(london, "51.5", kLondon, cities));
        enter(cityBox(), manchester, Way::TypedTab);
        EXPECT_EQ(place(), placed(manchester, "53.4", kManchester, cities));

        SCOPED_TRACE("after a change of language");
        startIn(language); // the last run ended without its project: Manchester is remembered
        chooseLanguage(QString::fromLatin1(c.other));
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
        ASSERT_EQ(dlg->Step(), kStepProject);
        const QString others = c.otherCities.join('|');
        EXPECT_EQ(place(), placed(manchester, "53.4", kManchester, others));
        enter(cityBox(), QString::fromUtf8(c.otherLondon), Way::TypedTab);
        EXPECT_EQ(place(), placed(QString::fromUtf8(c.otherLondon), "51.5", kLondon, others));
        Choose(*walker, cityBox(), leeds);
        EXPECT_EQ(place(), placed(leeds, "53.8", kLeeds, others));
    }
    EXPECT_EQ(takeMessages(), QStringList());
}

// A city box cleared is saved empty; the project opens with its nation and no city, in the
// language that saved it and in another, with the file's weather.
TEST_F(PlaceWalk, AnEmptyCityIsKept)
{
    const QString path = officeOnProjectPage(QStringLiteral("nocity.csp"));
    const QStringList before = fields();
    walker->click(cityBox());
    walker->key(Qt::Key_A, Qt::ControlModifier);
    walker->key(Qt::Key_Delete);
    walker->key(Qt::Key_Tab);
    expectShownPlace(QStringLiteral("United Kingdom"), QString(), kBritain);
    EXPECT_EQ(fields(), before);
    saveAndCloseInLanguage();
    EXPECT_EQ(Stored(path, "m_szLocation"), "");

    const struct
    {
        const char* language;
        const char* nation;
        QStringList cities;
    } opened[] = {
        {"English", "United Kingdom", kBritain},
        {"French", "Royaume-Uni", kBritainInFrench},
    };
    for (const auto& c : opened) {
        SCOPED_TRACE(c.language);
        startIn(QString::fromLatin1(c.language));
        open(path);
        expectPlace(QString::fromUtf8(c.nation), QString(), c.cities);
        EXPECT_EQ(fields(), before);
        saveAndCloseInLanguage();
        EXPECT_EQ(Stored(path, "m_szLocation"), "");
    }
}

// A city of the user's own longer than the page has room for shows as much as fits, whole in
// its tooltip: the page keeps its width in the window, and so do the next projects, whose
// boxes show their names whole. The walk runs on a screen of 800x600 and one of 1366x768 too
// (vantro_walk_small_screen, vantro_walk_laptop_screen).
TEST_F(PlaceWalk, ALongNameOfTheUsersOwnKeepsThePageWithinTheWindow)
{
    const QString name = QStringLiteral("Xiongan New Area Science and Technology Innovation "
                                        "Demonstration Zone, Block 7, North Gates of the "
                                        "Eastern Industry Park");
    ASSERT_EQ(name.size(), 120);
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        const QString own = office(QString::fromLatin1(language) + QStringLiteral("-own.csp"));
        const QString listed = office(QString::fromLatin1(language) + QStringLiteral(".csp"));
        startIn(QString::fromLatin1(language));
        open(own);
        walker->click(button(CVantroDlg::kProjectButton));
        const int width = projectPage()->width();
        expectPageWidth(width);
        // The page within its place on either screen, the names whole.
        EXPECT_LE(width, frame()->viewport()->width());
        const QStringList london = shownPlace();
        EXPECT_EQ(london, QStringList({nationBox()->currentText(), "London"}));
        const QList<int> lines = labelHeights();

        bringIntoView(cityBox());
        walker->type(cityBox(), name);
        walker->key(Qt::Key_Tab);
        walker->shot(QStringLiteral("place-long-%1").arg(QString::fromLatin1(language)));
        EXPECT_EQ(cityBox()->currentText(), name);
        EXPECT_EQ(cityBox()->toolTip(), name);
        EXPECT_EQ(dlg->Project().m_szLocation, name);
        expectPageWidth(width);
        // The box takes only the room the labels leave: they keep their lines.
        EXPECT_EQ(labelHeights(), lines);
        // As much of the name as the box holds.
        const QStringList shown = shownPlace();
        const int widthWithName = cityBox()->width();
        EXPECT_EQ(shown[0], london[0]);
        EXPECT_TRUE(name.contains(shown[1]) && shown[1].size() > 10 && shown[1].size() < 120)
            << qPrintable(shown[1]);
        for (const CutText& cut : CutTexts(dlg.get()))
            ADD_FAILURE() << qPrintable(cut.Describe());
        save();

        openFromMenu(listed);
        walker->click(button(CVantroDlg::kProjectButton));
        expectPageWidth(width);
        EXPECT_EQ(shownPlace(), london);

        // Opened again: the name from its start.
        openFromMenu(own);
        walker->click(button(CVantroDlg::kProjectButton));
        expectPageWidth(width);
        EXPECT_EQ(cityBox()->currentText(), name);
        const QStringList again = shownPlace();
        EXPECT_EQ(again[0], london[0]);
        EXPECT_TRUE(name.startsWith(again[1]) && again[1].size() > 10) << qPrintable(again[1]);
        EXPECT_EQ(cityBox()->width(), widthWithName);

        // The window made as small as a hand may drag it: the name gives back the room it
        // took, and the page's labels have the lines the next project's have.
        changeWindow([this] { dlg->showNormal(); });
        changeWindow([this] { dlg->resize(dlg->minimumSize()); }, dlg->minimumSize());
        const int least = projectPage()->width();
        const QList<int> leastLines = labelHeights();
        openFromMenu(listed);
        walker->click(button(CVantroDlg::kProjectButton));
        expectPageWidth(least);
        EXPECT_EQ(labelHeights(), leastLines);
    }
}

} // namespace

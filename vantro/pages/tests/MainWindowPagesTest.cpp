// Vantro's main window with its real pages, driven as a person drives it: clicks on the widget
// under the pointer, keys typed into the focused field, dialogs answered on their own buttons.
#include "core/base/IDPEx.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/ReferenceTables.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "core/ui/testing/PointerInput.h"
#include "load/ui/LoadEstimateDlg.h"
#include "platform/grid/GridCtrl.h"
#include "platform/widgets/ReportCtrl.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "reports/testing/SampleProject.h"
#include "vantro/lib/SaveSettings.h"
#include "vantro/pages/PageFactory.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/ui/ProjectSetDlg.h"
#include "vantro/ui/VantroDlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs `act` on the next modal dialog or popup of the given class once it is up.
void WhenUp(const char* className, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* up = QApplication::activePopupWidget();
        if (!up || !up->inherits(className))
            up = QApplication::activeModalWidget();
        if (up && up->inherits(className)) {
            timer->stop();
            timer->deleteLater();
            act(up);
        } else if (++*tries > 300) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << className << " never came up";
        }
    });
    timer->start(10);
}

class MainWindowPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* file : {"Product.mdb", "Resource.rcc", "Price.mdb", "style/Html.dat"})
            ASSERT_TRUE(folder.copyFromBuild(QString::fromLatin1(file))) << file;
        dlg = std::make_unique<CVantroDlg>(pages);
        ASSERT_TRUE(dlg->OnInitDialog());
        ShowActive(dlg.get());
    }

    // The widget of that name the user sees (the start screen and the wizard both have a MAIN).
    template <class T = QWidget> T* child(const char* name) const
    {
        const QList<T*> found = dlg->findChildren<T*>(QString::fromLatin1(name));
        for (T* each : found)
            if (each->isVisible())
                return each;
        ADD_FAILURE() << name;
        return found.isEmpty() ? nullptr : found.first();
    }
    void click(const char* name)
    {
        QWidget* target = child(name);
        ASSERT_TRUE(Click(target))
            << name << " at " << target->mapToGlobal(target->rect().center()).x() << ","
            << target->mapToGlobal(target->rect().center()).y() << " in a window of "
            << dlg->width() << "x" << dlg->height();
    }
    // A command of the MAIN button's menu.
    void menu(const char* key)
    {
        WhenUp("QMenu", [key](QWidget* up) {
            auto* popup = static_cast<QMenu*>(up);
            for (QAction* action : popup->actions())
                if (action->objectName() == QLatin1String(key)) {
                    ClickAt(popup, popup->actionGeometry(action).center());
                    return;
                }
            ADD_FAILURE() << key;
            popup->close();
        });
        click("MAIN");
    }
    // Clicks into the project page's field, types the text over what it holds and leaves
    // the field by clicking into another one.
    void typeField(const char* field, const QString& text, const char* next)
    {
        auto* edit = child<QLineEdit>(field);
        ASSERT_TRUE(Click(edit));
        ASSERT_TRUE(edit->hasFocus()) << field;
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        ASSERT_TRUE(Click(child(next)));
    }
    // Through the MAIN menu's unit dialog: the load unit `steps` entries down, then OK; the
    // unit the dialog showed on opening.
    QString chooseLoadUnit(int steps)
    {
        QString shown;
        WhenUp("CUnitSetDlg", [&shown, steps](QWidget* dialog) {
            auto* unit = dialog->findChild<QComboBox*>("LoadUnit");
            shown = unit->currentText();
            for (int i = 0; i < steps; ++i)
                QTest::keyClick(unit, Qt::Key_Down);
            Click(dialog->findChild<QPushButton*>("OK"));
        });
        menu("Unit selection");
        return shown;
    }
    // LANGUAGE on the start screen, the language double-clicked in its dialog.
    void chooseLanguage(const QString& language)
    {
        WhenUp("CLanguageSelectionDlg", [language](QWidget* dialog) {
            auto* list = dialog->findChild<CReportCtrl*>("m_List");
            for (int row = 0; row < list->rowCount(); ++row)
                if (list->item(row, 0)->text() == language) {
                    DoubleClickAt(list->viewport(),
                                  list->visualItemRect(list->item(row, 0)).center());
                    return;
                }
            ADD_FAILURE() << language.toStdString();
            static_cast<QDialog*>(dialog)->reject();
        });
        click("LANGUAGE");
    }
    // Picks the entry from the box's list as a person does with the keys: the list opened
    // with Alt+Down in the box's text, walked to the entry, taken with Enter.
    void pick(const char* box, const QString& entry)
    {
        auto* combo = child<QComboBox>(box);
        ASSERT_TRUE(Click(combo->lineEdit()));
        const int row = combo->findText(entry);
        ASSERT_GE(row, 0) << entry.toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(list->isVisible()) << box;
        for (int at = list->currentIndex().row(); at != row; at += at < row ? 1 : -1)
            QTest::keyClick(list, at < row ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_FALSE(list->isVisible()) << box;
    }
    // The place the page shows with its weather, and the project's.
    QStringList placeShown() const
    {
        QStringList shown{child<QComboBox>("Nation")->currentText(),
                          child<QComboBox>("City")->currentText()};
        for (const char* field : {"Pressure", "Velocity", "Longitude", "Latitude", "SummerDry",
                                  "SummerWet", "WinterDry", "WinterWet"})
            shown << child<QLineEdit>(field)->text();
        return shown;
    }
    QStringList placeSaved() const
    {
        const CProject& p = dlg->Project();
        return {p.m_szNation,    p.m_szLocation, p.m_szPress,      p.m_szVelocity,
                p.m_szLongitude, p.m_szLatitude, p.m_szSummeryDry, p.m_szSummeryWet,
                p.m_szWinterDry, p.m_szWinterWet};
    }
    // The same of the city's record, as the page shows it in degrees Celsius.
    static QStringList placeListed(const QString& nation, const QString& city)
    {
        CCityList cities;
        cities.LoadCities();
        CITY_PARAMETER r;
        if (!cities.FindCity(nation, city, r))
            ADD_FAILURE() << city.toStdString();
        return {r.Nation,   r.City,       r.Press,      r.Velocity,  r.Longitude,
                r.Latitude, r.SummeryDry, r.SummeryWet, r.WinterDry, r.WinterWet};
    }
    QString estimateHeader() const
    {
        return g_pLoadEstimateDlg->Grid()->GetItemText(0, CEstimateCommands::ColCoolIndex);
    }

    TempProgramFolder folder;
    InteractionRecorder recorder;
    CVantroPageFactory pages;
    std::unique_ptr<CVantroDlg> dlg;
};

} // namespace

TEST_F(MainWindowPages, TheProjectPageRefusesValuesOutOfRangeWhenTheFieldIsLeft)
{
    click("NEW");
    ASSERT_TRUE(dlg->ProjectPage()->isVisible());
    const QString wet = child<QLineEdit>("SummerWet")->text();
    struct Case
    {
        const char* field;
        const char* typed;
        QString refusal;
    };
    const Case cases[] = {
        {"SummerDry", "-999", "Please enter a number between " + wet + " and 60."},
        {"SummerWet", "99",
         "Please enter a number between -60 and " + child<QLineEdit>("SummerDry")->text() + "."},
        {"Velocity", "1e9", "Please enter a number between 0 and 60."},
        {"Velocity", "calm", "Please enter a number."},
        {"Pressure", "98.5", "The barometric pressure must lie between 50000 and 110000 Pa."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = child<QLineEdit>(c.field)->text();
        recorder.messages.clear();
        typeField(c.field, c.typed, "Address");
        EXPECT_EQ(recorder.messageTexts(), QStringList{c.refusal});
        EXPECT_EQ(child<QLineEdit>(c.field)->text(), before);
    }
    EXPECT_EQ(dlg->Project().m_szSummeryDry, child<QLineEdit>("SummerDry")->text());
    recorder.messages.clear();
    typeField("Velocity", "3.5", "Address");
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_EQ(dlg->Project().m_szVelocity, "3.5");
}

// The methods are kept as they are lit: a new project of the same run takes them, and so does
// the next run after one that was killed, which reads them from default.ini.
TEST_F(MainWindowPages, ANewProjectTakesTheMethodsLastLit)
{
    struct Case
    {
        std::vector<const char*> clicks;
        const char* selection; // the lit one of each pair
        const char* calculation;
    };
    const Case cases[] = {
        {{"DrawDirectly"}, "DrawDirectly", "Estimate"},
        {{"LoadMethod", "Detailed"}, "LoadMethod", "Detailed"},
        {{"Estimate"}, "LoadMethod", "Estimate"},
    };
    click("NEW");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks.front());
        for (const char* name : c.clicks)
            click(name);
        const bool directly = QLatin1String(c.selection) == "DrawDirectly";
        const bool detailed = QLatin1String(c.calculation) == "Detailed";
        CIDPEx ini;
        EXPECT_TRUE(ini.LoadFile(DefaultIniPath()));
        int load = -1, draw = -1, checkLoad = -1, checkGusuan = -1;
        ini.GetInt("m_bLoad", load);
        ini.GetInt("m_bDraw", draw);
        ini.GetInt("m_bCheckLoad", checkLoad);
        ini.GetInt("m_bCheckGusuan", checkGusuan);
        EXPECT_EQ(QList<int>({load, draw, checkLoad, checkGusuan}),
                  QList<int>({!directly, directly, detailed, !detailed}));

        recorder.messages.clear();
        recorder.answers = {MessageAnswer::No}; // the project shown is not saved first
        menu("New Project");
        EXPECT_EQ(recorder.messageTexts(),
                  QStringList{"The current project have't been saved,save?"});
        for (const char* name : {"LoadMethod", "DrawDirectly", "Detailed", "Estimate"})
            EXPECT_EQ(child<QToolButton>(name)->isChecked(),
                      QLatin1String(name) == c.selection || QLatin1String(name) == c.calculation)
                << name;
        EXPECT_EQ(dlg->Project().m_nSelection, directly ? 1 : 0);
        EXPECT_EQ(dlg->Wizard().m_nSelectionMode, directly ? 1 : 0);
        if (!directly)
            EXPECT_EQ(dlg->Project().m_nLoadCalculation, detailed ? 0 : 1);
    }
}

// Every field of the project page that has a range, in either scale, typed and left as a user
// does: a value just outside is refused with the range in the page's scale and the value before
// comes back; the range's ends are taken.
TEST_F(MainWindowPages, EveryRangedFieldIsJudgedInThePagesScale)
{
    click("NEW");
    ASSERT_TRUE(dlg->ProjectPage()->isVisible());
    // The outdoor temperatures that bound each other: summer 35 / 24, winter 0 / -5 (°C), typed
    // in an order each of them is taken in.
    const char* outdoor[][2] = {{"WinterWet", "-60"}, {"WinterDry", "0"},  {"WinterWet", "-5"},
                                {"SummerDry", "60"},  {"SummerWet", "24"}, {"SummerDry", "35"}};
    for (const auto& [field, typed] : outdoor)
        typeField(field, typed, "Address");
    struct Range
    {
        const char* scale; // the page's scale button
        const char* field;
        const char* before; // as the page shows it in that scale
        const char* below;  // just below the range, then its ends, then just above it
        const char* low;
        const char* high;
        const char* above;
        const char* ends; // as the refusal words them
    };
    const Range ranges[] = {
        {"Celsius", "Pressure", "100000", "49999", "50000", "110000", "110001", ""},
        {"Celsius", "Velocity", "2", "-0.1", "0", "60", "60.1", "0 and 60"},
        {"Celsius", "Longitude", "10", "-180.1", "-180", "180", "180.1", "-180 and 180"},
        {"Celsius", "Latitude", "50", "-90.1", "-90", "90", "90.1", "-90 and 90"},
        {"Celsius", "SummerDry", "35", "23.9", "24", "60", "60.1", "24 and 60"},
        {"Celsius", "SummerWet", "24", "-60.1", "-60", "35", "35.1", "-60 and 35"},
        {"Celsius", "WinterDry", "0", "-5.1", "-5", "60", "60.1", "-5 and 60"},
        {"Celsius", "WinterWet", "-5", "-60.1", "-60", "0", "0.1", "-60 and 0"},
        {"Celsius", "CoolTemperature", "19", "9.9", "10", "30", "30.1", "10 and 30"},
        {"Celsius", "HeatTemperature", "20", "4.9", "5", "35", "35.1", "5 and 35"},
        {"Celsius", "CoolWaterInlet", "25", "-10.1", "-10", "50", "50.1", "-10 and 50"},
        {"Celsius", "HeatWaterInlet", "20", "-10.1", "-10", "50", "50.1", "-10 and 50"},
        {"Fahrenheit", "Pressure", "100000", "49999", "50000", "110000", "110001", ""},
        {"Fahrenheit", "Velocity", "2", "-0.1", "0", "60", "60.1", "0 and 60"},
        {"Fahrenheit", "Longitude", "10", "-180.1", "-180", "180", "180.1", "-180 and 180"},
        {"Fahrenheit", "Latitude", "50", "-90.1", "-90", "90", "90.1", "-90 and 90"},
        {"Fahrenheit", "SummerDry", "95.0", "75.1", "75.2", "140", "140.1", "75.2 and 140"},
        {"Fahrenheit", "SummerWet", "75.2", "-76.1", "-76", "95", "95.1", "-76 and 95"},
        {"Fahrenheit", "WinterDry", "32.0", "22.9", "23", "140", "140.1", "23 and 140"},
        {"Fahrenheit", "WinterWet", "23.0", "-76.1", "-76", "32", "32.1", "-76 and 32"},
        {"Fahrenheit", "CoolTemperature", "66.2", "49.9", "50", "86", "86.1", "50 and 86"},
        {"Fahrenheit", "HeatTemperature", "68.0", "40.9", "41", "95", "95.1", "41 and 95"},
        {"Fahrenheit", "CoolWaterInlet", "77.0", "13.9", "14", "122", "122.1", "14 and 122"},
        {"Fahrenheit", "HeatWaterInlet", "68.0", "13.9", "14", "122", "122.1", "14 and 122"},
    };
    const QString hot = "Summer temperatures exceed 46 degrees.";
    for (const Range& r : ranges) {
        if (!child<QToolButton>(r.scale)->isChecked())
            click(r.scale);
        SCOPED_TRACE(std::string(r.scale) + " " + r.field);
        typeField(r.field, r.before, "Address");
        ASSERT_EQ(child<QLineEdit>(r.field)->text(), r.before);
        const QString refusal =
            QString::fromLatin1(r.ends).isEmpty()
                ? QStringLiteral("The barometric pressure must lie between 50000 and 110000 Pa.")
                : QStringLiteral("Please enter a number between %1.").arg(r.ends);
        for (const char* typed : {r.below, r.low, r.high, r.above}) {
            SCOPED_TRACE(typed);
            const bool taken = typed == r.low || typed == r.high;
            recorder.messages.clear();
            typeField(r.field, typed, "Address");
            QStringList said;
            if (!taken)
                said << refusal;
            else if (QLatin1String(r.field) == "SummerDry" && typed == r.high)
                said << hot; // taken, with the warning of a summer above 46 °C
            EXPECT_EQ(recorder.messageTexts(), said);
            EXPECT_EQ(child<QLineEdit>(r.field)->text(), taken ? typed : r.before);
            typeField(r.field, r.before, "Address");
        }
    }
}

TEST_F(MainWindowPages, InFahrenheitTheWaterInletLabelsSayFahrenheit)
{
    click("NEW");
    auto waterLabels = [this] {
        QStringList texts;
        for (QLabel* label : dlg->ProjectPage()->findChildren<QLabel*>())
            if (label->text().contains("Water inlet"))
                texts << label->text();
        return texts;
    };
    EXPECT_EQ(waterLabels(),
              QStringList({"(C)Water inlet temperature(℃):", "(H)Water inlet temperature(℃):"}));
    click("Fahrenheit");
    EXPECT_EQ(waterLabels(),
              QStringList({"(C)Water inlet temperature(°F):", "(H)Water inlet temperature(°F):"}));
    click("Celsius");
    EXPECT_EQ(waterLabels(),
              QStringList({"(C)Water inlet temperature(℃):", "(H)Water inlet temperature(℃):"}));
}

// A project opened in other units than the program showed: every header and the unit dialog
// show the file's units.
TEST_F(MainWindowPages, AnOpenedProjectShowsItsOwnUnits)
{
    click("NEW");
    EXPECT_EQ(chooseLoadUnit(1), "kW"); // W
    const QString path = folder.file("watts.csp");
    recorder.files = {{path}};
    menu("Save As");
    ASSERT_EQ(dlg->Project().m_szFilePath, path);
    EXPECT_EQ(chooseLoadUnit(1), "W"); // Btu/h
    EXPECT_TRUE(estimateHeader().endsWith("Btu/h/m^2"));

    recorder.files = {{path}};
    recorder.answers = {MessageAnswer::No}; // the project shown is not saved first
    menu("Open Project");
    EXPECT_EQ(dlg->Project().m_nUnitIndex, 1);
    EXPECT_TRUE(estimateHeader().endsWith("\nW/m^2")) << estimateHeader().toStdString();
    EXPECT_EQ(chooseLoadUnit(0), "W");
}

TEST_F(MainWindowPages, TheWindowIsNeverSmallerThanItsPartsNeed)
{
    click("NEW");
    dlg->resize(450, 320);
    QApplication::processEvents();
    EXPECT_GE(dlg->width(), dlg->minimumWidth());
    EXPECT_GE(dlg->height(), dlg->minimumHeight());
    EXPECT_GT(dlg->width(), 450);
    QWidget* page = dlg->ProjectPage();
    EXPECT_GE(page->width(), page->minimumSizeHint().width());
    EXPECT_GE(page->height(), page->minimumSizeHint().height());
    // The buttons lie apart from each other and from the page, where it shows in the window.
    const auto shown = [this](const QWidget* part) {
        QRect place(part->mapTo(dlg.get(), QPoint()), part->size());
        for (const QWidget* parent = part->parentWidget(); parent != dlg.get();
             parent = parent->parentWidget())
            place &= QRect(parent->mapTo(dlg.get(), QPoint()), parent->size());
        return place;
    };
    QList<QWidget*> parts{page};
    for (QPushButton* button : dlg->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (button->isVisible())
            parts << button;
    for (int i = 0; i < parts.size(); ++i)
        for (int j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(shown(parts[i]).intersects(shown(parts[j])))
                << parts[i]->objectName().toStdString() << " "
                << parts[j]->objectName().toStdString();
}

// The focus passing through the nation or the city box, by a click into its text or by Tab,
// leaves the place chosen and its weather, the user's own values too; so does the nation shown
// picked again. Another nation picked from the list, or by the arrow keys in the box, takes its
// first city and that city's weather.
TEST_F(MainWindowPages, OnlyAnotherNationChangesThePlaceAndItsWeather)
{
    click("NEW");
    pick("Nation", "Germany");
    EXPECT_EQ(child<QComboBox>("City")->currentText(), "Berlin");
    EXPECT_EQ(placeShown(), placeListed("Germany", "Berlin"));
    pick("City", "Munich");
    ASSERT_EQ(placeShown(), placeListed("Germany", "Munich"));
    typeField("SummerDry", "30.5", "Address");
    QStringList munich = placeListed("Germany", "Munich");
    munich[6] = QStringLiteral("30.5"); // the summer dry bulb
    ASSERT_EQ(placeShown(), munich);
    ASSERT_EQ(placeSaved(), munich);

    auto* nation = child<QComboBox>("Nation");
    auto* city = child<QComboBox>("City");
    auto tab = [](QWidget* into) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return into->hasFocus();
    };
    const struct
    {
        const char* how;
        std::function<void()> pass;
    } passes[] = {
        {"click into the nation, click the address",
         [&] {
             ASSERT_TRUE(Click(nation->lineEdit()));
             ASSERT_TRUE(nation->hasFocus());
             ASSERT_TRUE(Click(child("Address")));
         }},
        {"Tab from the project name through the nation",
         [&] {
             ASSERT_TRUE(Click(child("ProjectName")));
             ASSERT_TRUE(tab(nation));
             ASSERT_TRUE(tab(child("Address")));
         }},
        {"click into the city, click the address",
         [&] {
             ASSERT_TRUE(Click(city->lineEdit()));
             ASSERT_TRUE(city->hasFocus());
             ASSERT_TRUE(Click(child("Address")));
         }},
        {"Tab from the address through the city",
         [&] {
             ASSERT_TRUE(Click(child("Address")));
             ASSERT_TRUE(tab(city));
             ASSERT_TRUE(tab(child("SurName")));
         }},
        {"the nation shown picked again",
         [&] {
             pick("Nation", "Germany");
         }},
    };
    auto passThrough = [&] {
        for (const auto& p : passes) {
            SCOPED_TRACE(p.how);
            p.pass();
            EXPECT_EQ(placeShown(), munich);
            EXPECT_EQ(placeSaved(), munich);
        }
    };
    passThrough();

    // The same on the project opened again.
    const QString path = folder.file("munich.csp");
    recorder.files = {{path}};
    menu("Save As");
    recorder.files = {{path}};
    menu("Open Project");
    ASSERT_TRUE(dlg->ProjectPage()->isVisible());
    ShowActive(dlg.get()); // the window has the keys again once the project is open
    ASSERT_EQ(placeShown(), munich);
    passThrough();

    // Another nation picked from the list takes its first city and its weather.
    pick("Nation", "France");
    EXPECT_EQ(city->currentText(), city->itemText(0));
    EXPECT_EQ(placeShown(), placeListed("France", city->itemText(0)));
    EXPECT_EQ(placeSaved(), placeListed("France", city->itemText(0)));

    // The arrow key in the nation box moves on from the nation shown.
    const QString next = nation->itemText(nation->findText("France") + 1);
    ASSERT_FALSE(next.isEmpty());
    ASSERT_TRUE(Click(nation->lineEdit()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(nation->currentText(), next);
    EXPECT_EQ(placeSaved(), placeListed(next, city->itemText(0)));
}

// A project written in English and opened after a change to Chinese names its place in
// Chinese, one of the nations and cities the page offers.
TEST_F(MainWindowPages, AfterAChangeOfLanguageAnOpenedPlaceIsNamedInIt)
{
    click("NEW");
    const QString path = folder.file("place.csp");
    recorder.files = {{path}};
    menu("Save As");
    const QString english = dlg->Project().m_szNation;
    click("PREVIOUS"); // the start screen
    ASSERT_TRUE(dlg->OpenPage()->isVisible());
    chooseLanguage("Chinese");
    recorder.files = {{path}};
    recorder.answers = {MessageAnswer::No}; // the project shown is not saved first
    click("OPEN");
    ASSERT_TRUE(dlg->ProjectPage()->isVisible());
    auto* nationBox = child<QComboBox>("Nation");
    EXPECT_NE(nationBox->currentText(), english);
    EXPECT_NE(nationBox->findText(nationBox->currentText()), -1)
        << nationBox->currentText().toStdString();
    EXPECT_EQ(dlg->Project().m_szNation, nationBox->currentText());
    auto* cityBox = child<QComboBox>("City");
    EXPECT_NE(cityBox->findText(cityBox->currentText()), -1)
        << cityBox->currentText().toStdString();
}

// After a change from Chinese to English the window's least size is English's again and the
// project page's longer labels show whole.
TEST_F(MainWindowPages, AfterAChangeOfLanguageTheLabelsShowWhole)
{
    const QSize english = dlg->minimumSize();
    chooseLanguage("Chinese");
    click("NEW");
    click("PREVIOUS");
    EXPECT_NE(dlg->minimumSize(), english);
    chooseLanguage("English");
    EXPECT_EQ(dlg->minimumSize(), english);
    recorder.answers = {MessageAnswer::No}; // the project started is not saved
    click("NEW");
    ASSERT_TRUE(dlg->ProjectPage()->isVisible());
    int labels = 0;
    for (QLabel* label : dlg->ProjectPage()->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        ++labels;
        const bool whole = label->wordWrap()
                               ? label->height() >= label->heightForWidth(label->width())
                               : label->width() >= label->sizeHint().width();
        EXPECT_TRUE(whole) << label->text().toStdString();
    }
    EXPECT_GT(labels, 10);
}

// A finished project opened again continues on its results, its systems marked as
// calculated, and its RESULT button leads there again.
TEST_F(MainWindowPages, AFinishedProjectReopensOnItsResults)
{
    click("NEW");
    BuildSampleProject(dlg->Project());
    for (int flag = 0; flag < kStepFlagCount; ++flag)
        dlg->Wizard().EnableStep(flag);
    const QString path = folder.file("finished.csp");
    recorder.files = {{path}};
    menu("Save As");
    ASSERT_EQ(dlg->Project().m_szFilePath, path);

    menu("New Project"); // the saved project is on disk: nothing is asked
    ASSERT_TRUE(dlg->Project().UnitSystems().empty());
    recorder.messages.clear();
    recorder.files = {{path}};
    menu("Open Project");
    EXPECT_EQ(dlg->Step(), kStepResult);
    // Nothing asked: the new project holds no work.
    EXPECT_EQ(recorder.messageTexts(), QStringList());
    recorder.messages.clear();
    ASSERT_EQ(dlg->Project().UnitSystems().size(), 3u);
    for (const auto& system : dlg->Project().UnitSystems())
        EXPECT_EQ(system->m_bCalcPassed, 1) << system->m_szSystemName.toStdString();

    click("PIPING DRAWING");
    EXPECT_EQ(dlg->Step(), kStepPiping);
    click("RESULT");
    EXPECT_EQ(dlg->Step(), kStepResult);
    EXPECT_EQ(recorder.messageTexts(), QStringList());
}

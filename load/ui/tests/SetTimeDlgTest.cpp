#include "load/ui/SetTimeDlg.h"

#include "core/base/Translate.h"
#include "core/testing/InteractionRecorder.h"
#include "load/ui/HourSchedule.h"
#include "load/ui/LoadDiagramDlg.h"
#include "platform/widgets/BarChart.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

HourSeries Full()
{
    HourSeries hours;
    hours.fill(100.0);
    return hours;
}

// The schedule editor on a schedule of 24 x 100.
class ScheduleEditor : public ::testing::Test
{
protected:
    InteractionRecorder user;
    CSetTimeDlg dialog{Full()};
};

} // namespace

TEST_F(ScheduleEditor, OpensOnAllHoursWithEqualBars)
{
    EXPECT_EQ(dialog.findChild<QComboBox*>("firstHour")->currentText(), "1");
    EXPECT_EQ(dialog.findChild<QComboBox*>("lastHour")->currentText(), "24");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("value")->text(), "100");
    const CBarChart* chart = dialog.Chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->GetBarCount(), 24);
    EXPECT_EQ(chart->GetBar(0).label, "1");
    EXPECT_EQ(chart->GetBar(23).label, "24");
    EXPECT_EQ(chart->GetBar(11).colour, QColor(255, 255, 0));
    EXPECT_EQ(chart->GetBKColor(), QColor(255, 255, 240));
    EXPECT_EQ(chart->GetTitle(), "Load");
    for (int h = 1; h < 24; ++h)
        EXPECT_EQ(chart->BarRect(h).height(), chart->BarRect(0).height());
}

// The schedule editor and the room's hourly load chart.
TEST(HourlyCharts, ReadInTheUsersLanguage)
{
    const QHash<QString, QString> turkish = {
        {"Load", "Yük"}, {"SET", "AYARLA"}, {"OK", "Tamam"}, {"CANCEL", "İPTAL"}};
    SetTranslator([&](const QString& key) { return turkish.value(key, key); });
    CSetTimeDlg schedule(Full());
    CLoadDiagramDlg diagram(Full());
    SetTranslator({});
    EXPECT_EQ(schedule.Chart()->GetTitle(), "Yük");
    EXPECT_EQ(diagram.Chart()->GetTitle(), "Yük");
    QStringList buttons;
    for (const char* name : {"SET", "IDOK", "IDCANCEL"})
        buttons << schedule.findChild<QPushButton*>(name)->text();
    EXPECT_EQ(buttons, (QStringList{"AYARLA", "Tamam", "İPTAL"}));
}

TEST_F(ScheduleEditor, SetOkAndCancel)
{
    struct Step
    {
        int first, last;
        const char* value;
        const char* button;
    };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        int result;                                // -1 still open
        std::vector<std::pair<int, double>> hours; // hour index, value after the steps
        QStringList messages;
    };
    const QString range = "Please enter a number between 0 and 100.";
    const Case cases[] = {
        {"all hours 50, then OK",
         {{1, 24, "50", "SET"}, {1, 24, "50", "IDOK"}},
         QDialog::Accepted,
         {{0, 50}, {23, 50}},
         {}},
        {"hours 9 to 17", {{9, 17, "0", "SET"}}, -1, {{7, 100}, {8, 0}, {16, 0}, {17, 100}}, {}},
        {"first after last: no hour",
         {{5, 3, "10", "SET"}},
         -1,
         {{2, 100}, {3, 100}, {4, 100}},
         {}},
        {"above the range", {{1, 24, "120", "SET"}}, -1, {{0, 100}}, {range}},
        {"below the range", {{1, 24, "-1", "SET"}}, -1, {{0, 100}}, {range}},
        {"no number", {{1, 24, "7O", "SET"}}, -1, {{0, 100}}, {"Please enter a number."}},
        {"OK keeps a bad value's dialog open",
         {{1, 24, "", "IDOK"}},
         -1,
         {{0, 100}},
         {"Please enter a number."}},
        {"OK without SET applies nothing",
         {{1, 24, "75", "IDOK"}},
         QDialog::Accepted,
         {{0, 100}, {23, 100}},
         {}},
        {"SET then CANCEL",
         {{1, 24, "20", "SET"}, {1, 24, "20", "IDCANCEL"}},
         QDialog::Rejected,
         {{0, 20}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSetTimeDlg editor(Full());
        user.messages.clear();
        int result = -1;
        QObject::connect(&editor, &QDialog::finished, [&](int r) { result = r; });
        for (const Step& s : c.steps) {
            editor.findChild<QComboBox*>("firstHour")->setCurrentIndex(s.first - 1);
            editor.findChild<QComboBox*>("lastHour")->setCurrentIndex(s.last - 1);
            editor.findChild<QLineEdit*>("value")->setText(s.value);
            editor.findChild<QPushButton*>(s.button)->click();
        }
        EXPECT_EQ(result, c.result);
        for (const auto& [hour, value] : c.hours)
            EXPECT_EQ(editor.Hours()[hour], value) << "hour " << hour;
        EXPECT_EQ(user.messageTexts(), c.messages);
        // The chart shows the hours as they are.
        for (int h = 0; h < 24; ++h)
            EXPECT_EQ(editor.Chart()->GetBar(h).value, editor.Hours()[h]);
    }
}

TEST_F(ScheduleEditor, SpinButtonsWriteWholeNumbersWithinTheRange)
{
    auto* value = dialog.findChild<QLineEdit*>("value");
    dialog.findChild<QToolButton*>("spinUp")->click();
    EXPECT_EQ(value->text(), "100");
    value->setText("42.6");
    dialog.findChild<QToolButton*>("spinDown")->click();
    EXPECT_EQ(value->text(), "42");
    value->setText("0");
    dialog.findChild<QToolButton*>("spinDown")->click();
    EXPECT_EQ(value->text(), "0");
}

TEST(ScheduleValue, ReadAsANumberFromZeroToAHundred)
{
    struct Case
    {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {{"0", true, 0},     {"100", true, 100},   {" 37.5 ", true, 37.5},
                          {"1e2", true, 100}, {"100.01", false, 0}, {"50%", false, 0},
                          {"", false, 0},     {"nan", false, 0},    {"12,5", false, 0}};
    for (const Case& c : cases) {
        const ScheduleValue v = CheckScheduleValue(c.text);
        EXPECT_EQ(v.ok(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v.value, c.value) << c.text;
        }
    }
}

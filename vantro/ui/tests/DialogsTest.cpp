/*
 * Drives the small dialogs, the help viewer, the step bar and the about text through their widgets
 * and checks the result in the settings or project handed to them. A dialog is filled in by
 * click(), setText() or setCurrentIndex() and ended with accept() or reject(), and the caller's
 * object is read afterwards. Where a message is expected, an InteractionRecorder exists before the
 * call and its texts are compared after it. The translator is shared state that outlives a dialog,
 * so a test that sets one takes it out again.
 */
#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "core/image/ResourceLibrary.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "core/ui/MyWebBrowser.h"
#include "project/Project.h"
#include "vantro/lib/SaveSettings.h"
#include "vantro/ui/AboutDlg.h"
#include "vantro/ui/HelpDialog.h"
#include "vantro/ui/PasswordDlg.h"
#include "vantro/ui/SaveAutoDlg.h"
#include "vantro/ui/StepBar.h"
#include "vantro/ui/UnitSetDlg.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(SaveAutoDlg, AStyleTakesEffectAtOnceTheRestOnlyWithOk)
{
    CSaveSettings settings{0, 1.0, 1, 0};
    {
        CSaveAutoDlg dialog(settings, nullptr);
        EXPECT_EQ(dialog.m_pMinutes->text(), "1.00");
        EXPECT_TRUE(dialog.m_pAuto->isChecked());
        EXPECT_TRUE(dialog.m_pEach->isEnabled());
        // The click writes style 1 into the settings at once, so the reject() below cannot take it
        // back. The typed 5 is dropped by it, and the interval stays 1.0.
        dialog.m_pManual->click();
        EXPECT_EQ(settings.m_nSaveStyle, 1);
        EXPECT_FALSE(dialog.m_pEach->isEnabled());
        EXPECT_FALSE(dialog.m_pMinutes->isEnabled());
        dialog.m_pMinutes->setText("5");
        dialog.reject();
    }
    EXPECT_EQ(settings.m_nSaveStyle, 1);
    EXPECT_EQ(settings.m_nMintues, 1.0);
    EXPECT_EQ(settings.m_bSaveAuto, 1);

    struct Case
    {
        const char* typed;
        double minutes;
    };
    // A leading number counts and the text after it is ignored: "2.5min" gives 2.5, " 3" gives
    // 3.0, and "abc", having no number, gives 0.0. The settings carry over from round to round;
    // the first starts with style 1 from above, so the 0 comes from the click on m_pAuto. The
    // interval is stored even with m_pEach unchecked.
    for (const Case& c : {Case{"2.5min", 2.5}, Case{"abc", 0.0}, Case{" 3", 3.0}}) {
        CSaveAutoDlg dialog(settings, nullptr);
        dialog.m_pAuto->click();
        dialog.m_pEach->setChecked(false);
        dialog.m_pMinutes->setText(c.typed);
        dialog.accept();
        EXPECT_EQ(settings.m_nMintues, c.minutes) << c.typed;
        EXPECT_EQ(settings.m_nSaveStyle, 0);
        EXPECT_EQ(settings.m_bSaveAuto, 0);
    }
}

// The first code differs from the accepted one only in the case of a letter, so the comparison
// must be case-sensitive. The refused text stays in the field for correction.
TEST(PasswordDlg, AWrongCodeKeepsTheDialogOpen)
{
    TempProgramFolder folder;
    InteractionRecorder recorder;
    CPasswordDlg dialog(nullptr);
    EXPECT_EQ(dialog.m_pInput->echoMode(), QLineEdit::Password);
    // Without show() the dialog would be invisible from the start, and isVisible() could not tell
    // a refused accept() from one that closed it.
    dialog.show();
    dialog.m_pInput->setText("Pelnoruk");
    dialog.accept();
    EXPECT_EQ(recorder.messageTexts(), QStringList({"Password incorrect"}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.m_pInput->text(), "Pelnoruk");
    dialog.m_pInput->setText("pelnoruk");
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(UnitSetDlg, WithoutPricesThePriceOutputIsOffAndCannotBeChosen)
{
    TempProgramFolder folder;
    CProject project;
    // Starts at 1 so that the 0 found after reject() proves the dialog cleared it: without prices
    // the flag falls even on Cancel, while the unit index keeps its 2.
    project.m_bPrintPrice = 1;
    project.m_nUnitIndex = 2;
    {
        CUnitSetDlg dialog(project, nullptr);
        EXPECT_FALSE(dialog.m_pOutputPrice->isEnabled());
        EXPECT_EQ(dialog.m_pOutputPrice->currentText(), "NO");
        EXPECT_EQ(dialog.m_pLoadUnit->currentText(), "Btu/h");
        dialog.m_pLoadUnit->setCurrentIndex(0);
        dialog.reject();
    }
    EXPECT_EQ(project.m_bPrintPrice, 0);
    EXPECT_EQ(project.m_nUnitIndex, 2);

    // An empty file is enough to switch the price output on.
    QFile price(folder.file("Price.mdb"));
    ASSERT_TRUE(price.open(QIODevice::WriteOnly));
    price.close();
    // Set again because the first dialog left it at 0; otherwise "YES" would not be the current
    // choice below.
    project.m_bPrintPrice = 1;
    CUnitSetDlg dialog(project, nullptr);
    EXPECT_TRUE(dialog.m_pOutputPrice->isEnabled());
    EXPECT_EQ(dialog.m_pOutputPrice->currentText(), "YES");
    dialog.m_pLengthUnit->setCurrentIndex(1);
    // The list runs YES, NO, so index 1 stores 0, the reverse of index and value.
    dialog.m_pOutputPrice->setCurrentIndex(1);
    dialog.accept();
    EXPECT_EQ(project.m_nUnit, 1);
    EXPECT_EQ(project.m_bPrintPrice, 0);
}

TEST(UnitSetDlg, ShowsItsChoicesAndButtonsInTheUsersLanguage)
{
    TempProgramFolder folder;
    QFile price(folder.file("Price.mdb"));
    ASSERT_TRUE(price.open(QIODevice::WriteOnly));
    price.close();
    const QHash<QString, QString> turkish = {
        {"YES", "EVET"}, {"NO", "HAYIR"}, {"OK", "Tamam"}, {"Cancel", "İptal"}};
    // Words missing from the table come back as their key. The lambda refers to the local table,
    // so it must not stay installed after the test ends.
    SetTranslator([&](const QString& key) { return turkish.value(key, key); });
    CProject project;
    project.m_bPrintPrice = 1;
    CUnitSetDlg dialog(project, nullptr);
    // Taken out right after construction: the translated texts checked below were therefore
    // fetched while the dialog was built.
    SetTranslator({});

    QStringList prices;
    for (int i = 0; i < dialog.m_pOutputPrice->count(); ++i)
        prices << dialog.m_pOutputPrice->itemText(i);
    EXPECT_EQ(prices, (QStringList{"EVET", "HAYIR"}));
    QStringList buttons;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        buttons << button->text();
    EXPECT_EQ(buttons, (QStringList{"Tamam", "İptal"}));
    dialog.m_pOutputPrice->setCurrentIndex(1);
    // The button is found by its object name, which stays "OK" while its text is "Tamam". The
    // price choice is read by position, so "HAYIR" still stores 0.
    dialog.findChild<QPushButton*>("OK")->click();
    EXPECT_EQ(project.m_bPrintPrice, 0);
}

TEST(HelpDialog, ShowsThePagesTextAndPictures)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    TempProgramFolder folder;
    const QString path = folder.file("help/Project.mht");
    // Opening a file for writing creates no folders, so help/ has to exist first.
    QDir().mkpath(folder.file("help"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A two-part archive: the HTML page, then the picture as base64. Content-Location repeats the
    // src of the img element, which ties the picture to the page.
    file.write("MIME-Version: 1.0\nContent-Type: multipart/related; boundary=b\n\n--b\n"
               "Content-Type: text/html; charset=utf-8\n\n"
               "<p>Project help</p><img src=\"step.png\"><script>alert(1)</script>\n--b\n"
               "Content-Type: image/png\nContent-Transfer-Encoding: base64\n"
               "Content-Location: step.png\n\n" +
               png.toBase64() + "\n--b--\n");
    file.close();
    CHelpDialog dialog(path, nullptr);
    EXPECT_TRUE(dialog.m_Browser->toPlainText().contains("Project help"));
    // A picture not found or not decoded would give a null image of size 0 x 0, so 4 x 4 shows
    // that it was read from the archive.
    const QVariant picture =
        dialog.m_Browser->document()->resource(QTextDocument::ImageResource, QUrl("step.png"));
    EXPECT_EQ(picture.value<QImage>().size(), QSize(4, 4));
}

TEST(HelpDialog, AMissingPageIsReported)
{
    InteractionRecorder recorder;
    ShowHelpFile(nullptr, "/nonexistent/help/Project.mht");
    ShowHelpFile(nullptr, QDir::tempPath()); // a folder is no page
    EXPECT_EQ(recorder.messageTexts(),
              QStringList({"No corresponding HELP file", "No corresponding HELP file"}));
}

TEST(StepBar, OnlyTheThreeSubStepsCanBeMarked)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.copyFromBuild("Resource.rcc"));
    // Dropped first so that the load starts afresh instead of from a library already in memory.
    UnloadResourceLibrary();
    ASSERT_TRUE(LoadResourceLibrary());
    CStepBar bar(StepBar::Load, nullptr);
    const QImage blue = bar.Button(0)->icon().pixmap(16, 16).toImage();
    bar.SetSubStep(2);
    EXPECT_EQ(bar.SubStep(), 2);
    const QImage red = bar.Button(2)->icon().pixmap(16, 16).toImage();
    // Two icons that failed to load would compare equal, so this also shows that the pictures came
    // from the resources.
    EXPECT_NE(red, blue);
    // The valid sub-steps are 0 to 2. These values lie just outside either end and must leave the
    // mark on 2.
    for (int n : {3, -1}) {
        bar.SetSubStep(n);
        EXPECT_EQ(bar.SubStep(), 2) << n;
        EXPECT_EQ(bar.Button(2)->icon().pixmap(16, 16).toImage(), red) << n;
        EXPECT_EQ(bar.Button(0)->icon().pixmap(16, 16).toImage(), blue) << n;
    }
    EXPECT_EQ(bar.Button(1)->text(), "Establish Project Room");
    UnloadResourceLibrary();
}

// On a bar narrower than three buttons the buttons share its width without overlapping; a
// caption wider than its button is elided with the whole caption as its tooltip, and shows
// whole again on a wider bar or in a language of shorter captions.
TEST(StepBar, ACaptionWiderThanItsButtonIsElided)
{
    const QString grouping = QStringLiteral("Regroupement des unités intérieures");
    SetTranslator([&grouping](const QString& key) {
        return key == QLatin1String("IU Grouping") ? grouping : key;
    });
    CStepBar bar(StepBar::Selection, nullptr);
    bar.resize(1000, 65);
    // A hidden widget gets its resize event only when shown; once visible, each resize() below
    // takes effect before it returns.
    bar.show();
    QToolButton* button = bar.Button(1);
    const auto expectWhole = [button](const QString& caption) {
        EXPECT_EQ(button->text(), caption);
        EXPECT_EQ(button->toolTip(), QString());
    };
    expectWhole(grouping);
    // Three buttons share one and a half caption widths, about half a caption each: a caption of
    // 200 pixels gives a bar of 300 and buttons of about 100.
    bar.resize(3 * button->fontMetrics().horizontalAdvance(grouping) / 2, 65);
    EXPECT_LE(bar.Button(0)->geometry().right(), button->geometry().left());
    EXPECT_LE(button->geometry().right(), bar.Button(2)->geometry().left());
    EXPECT_TRUE(button->text().endsWith(QChar(0x2026))) << qPrintable(button->text());
    // Without its last character, the ellipsis, the shown text must be the beginning of the
    // caption.
    EXPECT_TRUE(grouping.startsWith(button->text().chopped(1)));
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
    EXPECT_EQ(button->toolTip(), grouping);
    SetTranslator({});
    // The bar is still narrow here, but the shorter caption fits, so the old tooltip must go too.
    bar.UpdateTexts();
    expectWhole(QStringLiteral("IU Grouping"));
    bar.resize(1000, 65);
    expectWhole(QStringLiteral("IU Grouping"));
}

TEST(AboutDlg, TitleNoticeVersionAndBuildTime)
{
    // A one-digit day is padded with a second space, as __DATE__ does, and goes into the text
    // unchanged.
    EXPECT_EQ(AboutText(2031, "Mar  4 2031", "10:21:07"),
              "Tevoxa 1.0\nCopyright (C) Tevoxa 2031\nProgram Version: 2.1\nBuildDate: Mar  4 "
              "2031-10:21:07");
}

} // namespace

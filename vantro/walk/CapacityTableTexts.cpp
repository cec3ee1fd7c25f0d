// The capacity-table dialog in every offered language: each table's headings, cells and the
// dialog's own texts shown whole, the dialog on the screen.
#include "core/services/Language.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "core/testing/WindowFrame.h"
#include "platform/grid/GridCtrl.h"
#include "reports/testing/SampleProject.h"
#include "reports/ui/CapaticyTableDlg.h"
#include "vantro/walk/TextFit.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An air-source and a water-source model: their cooling and heating tables have every heading.
const QStringList kModels{QStringLiteral("VOA-160"), QStringLiteral("VWA-224")};

std::string Describe(const std::vector<CutText>& cut)
{
    QStringList lines;
    for (const CutText& text : cut)
        lines << text.Describe();
    return lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST(CapacityTableTexts, EveryHeadingIsWholeInEveryLanguage)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
    InteractionRecorder user;
    SampleCatalogue catalogue;
    ASSERT_TRUE(catalogue.ok());
    const QStringList languages = LoadOfferedLanguages();
    ASSERT_EQ(languages.size(), 11);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& name : languages) {
        SCOPED_TRACE(name.toStdString());
        CLanguage language(name);
        g_pLanguage = &language;
        ASSERT_EQ(language.LoadTranslations(), 1);
        CCapaticyTableDlg dialog(kModels);
        dialog.show();
        const QRect frame = WaitForFrame(dialog);
        EXPECT_TRUE(screen.contains(frame)) << frame.width() << "x" << frame.height();
        EXPECT_LE(frame.width(), 1280);
        EXPECT_LE(frame.height(), 800);
        QListWidget& tables = *dialog.Tables();
        ASSERT_EQ(tables.count(), 4);
        for (int row = 0; row < tables.count(); ++row) {
            SCOPED_TRACE(tables.item(row)->text().toStdString());
            // Chosen as a user does: a click on the entry, on the widget under the pointer.
            const QPoint centre = tables.visualItemRect(tables.item(row)).center();
            QWidget* target = QApplication::widgetAt(tables.viewport()->mapToGlobal(centre));
            ASSERT_EQ(target, tables.viewport());
            QTest::mouseClick(target, Qt::LeftButton, {}, centre);
            ASSERT_GT(dialog.Grid()->GetColumnCount(), 10);
            const std::vector<CutText> cut = CutTexts(&dialog);
            EXPECT_TRUE(cut.empty()) << Describe(cut);
            // The heading row leaves the grid room for the table's lines below it.
            EXPECT_LE(dialog.Grid()->GetRowHeight(0), dialog.Grid()->height() / 4);
        }
        g_pLanguage = nullptr;
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

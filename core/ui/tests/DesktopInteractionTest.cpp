#include "core/ui/DesktopInteraction.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

// The print callers draw whole pages to a real printer: the dialog offers no file output,
// no selection and no page ranges, and the printer comes back set to every page.
TEST(DesktopInteraction, PrintDialogOffersWholePagesOnly)
{
    QPrinter printer;
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    QAbstractPrintDialog::PrintDialogOptions shown;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        shown = dialog->options();
        dialog->accept();
    });
    DesktopInteraction interaction;
    interaction.choosePrinter(nullptr, &printer);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(shown.testFlag(QAbstractPrintDialog::PrintToFile));
    EXPECT_FALSE(shown.testFlag(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(shown.testFlag(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(shown.testFlag(QAbstractPrintDialog::PrintCurrentPage));
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
}

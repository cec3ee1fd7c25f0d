#include "core/ui/DesktopInteraction.h"

#include "core/ui/TitleWidth.h"

#include <QApplication>
#include <QMessageBox>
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

// A message box is at least as wide as its title needs in a window manager's bar, also where
// its text is shorter than the title with the bar's buttons.
TEST(DesktopInteraction, AMessageBoxShowsItsTitleWhole)
{
    struct Case
    {
        QString caption;
        QString text;
    };
    const Case cases[] = {
        {"Tevoxa 1.0", "Unit copy finished"},
        {"Tevoxa 1.0", "机组复制完成"},
        {"Confirm", "OK?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        int width = 0;
        QString title;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Under X the box lays itself out again once shown.
            QEvent layout(QEvent::LayoutRequest);
            QApplication::sendEvent(box, &layout);
            width = box->width();
            title = box->windowTitle();
            box->accept();
        });
        MessageRequest request;
        request.caption = c.caption;
        request.text = c.text;
        DesktopInteraction().message(request);
        EXPECT_EQ(title, c.caption);
        EXPECT_GE(width, TitleBarWidth(c.caption));
    }
}

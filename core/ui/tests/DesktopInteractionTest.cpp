#include "core/ui/DesktopInteraction.h"

#include "core/base/Translate.h"
#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/testing/TempProgramFolder.h"
#include "core/ui/TitleWidth.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A message box as it is shown: its title, its size and where it puts its text and buttons.
struct BoxGeometry
{
    QString title;
    QSize box;
    QRect text;
    QRect buttons;
};

// The geometry of the message box that `show` opens, which is then closed.
BoxGeometry Measured(const std::function<void()>& show)
{
    BoxGeometry shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Under X the box lays itself out again once shown.
        QEvent layout(QEvent::LayoutRequest);
        QApplication::sendEvent(box, &layout);
        shown.title = box->windowTitle();
        shown.box = box->size();
        shown.text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->geometry();
        shown.buttons = box->findChild<QDialogButtonBox*>()->geometry();
        box->reject();
    });
    show();
    return shown;
}

} // namespace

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
        MessageRequest request;
        request.caption = c.caption;
        request.text = c.text;
        const BoxGeometry shown = Measured([&] { DesktopInteraction().message(request); });
        EXPECT_EQ(shown.title, c.caption);
        EXPECT_GE(shown.box.width(), TitleBarWidth(c.caption));
    }
}

// A message box is as wide as its title needs and no wider than Qt's own box would be, and
// from top to bottom it is Qt's own: the text, the room below it and the buttons where a plain
// QMessageBox puts them. The titles are the messages' captions in every language offered.
TEST(DesktopInteraction, AMessageBoxKeepsQtsOwnSpacingWithItsTitleWhole)
{
    TempProgramFolder folder;
    CAdoConnection db;
    if (!folder.copyFromBuild(QStringLiteral("Product.mdb")))
        GTEST_SKIP() << "no Product.mdb in the built program folder";
    ASSERT_EQ(db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1), 1);
    SetProductDb(&db);
    const QStringList languages = LoadOfferedLanguages();
    EXPECT_GE(languages.size(), 2);
    using Q = QMessageBox;
    const struct
    {
        const char* caption; // translated
        const char* text;
        MessageButtons buttons;
        MessageIcon icon;
        Q::StandardButtons qtButtons; // the same for Qt's own box
        Q::Icon qtIcon;
    } cases[] = {
        {"Tevoxa 1.0", "Unit copy finished", MessageButtons::Ok, MessageIcon::None, Q::Ok,
         Q::NoIcon},
        {"Tevoxa 1.0", "机组复制完成", MessageButtons::Ok, MessageIcon::Information, Q::Ok,
         Q::Information},
        {"Warning", "OK?", MessageButtons::OkCancel, MessageIcon::Question, Q::Ok | Q::Cancel,
         Q::Question},
        {"Warning", "Save the changes?\nThe file was changed.", MessageButtons::YesNoCancel,
         MessageIcon::Warning, Q::Yes | Q::No | Q::Cancel, Q::Warning},
    };
    for (const QString& language : languages) {
        CLanguage service(language);
        g_pLanguage = &service;
        ASSERT_EQ(service.LoadTranslations(), 1);
        for (const auto& c : cases) {
            MessageRequest request;
            request.caption = Translate(QString::fromUtf8(c.caption));
            request.text = QString::fromUtf8(c.text);
            request.buttons = c.buttons;
            request.icon = c.icon;
            SCOPED_TRACE((language + u' ' + request.caption + u' ' + request.text).toStdString());
            const BoxGeometry ours = Measured([&] { DesktopInteraction().message(request); });
            const BoxGeometry qts = Measured([&] {
                QMessageBox plain(c.qtIcon, request.caption, request.text, c.qtButtons);
                plain.exec();
            });
            EXPECT_EQ(ours.box.width(), std::max(qts.box.width(), TitleBarWidth(request.caption)));
            EXPECT_EQ(ours.box.height(), qts.box.height());
            EXPECT_EQ(ours.text.top(), qts.text.top());
            EXPECT_EQ(ours.text.height(), qts.text.height());
            EXPECT_EQ(ours.buttons.top(), qts.buttons.top());
            EXPECT_EQ(ours.buttons.height(), qts.buttons.height());
        }
        g_pLanguage = nullptr;
    }
    SetProductDb(nullptr);
}

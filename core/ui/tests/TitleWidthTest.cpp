#include "core/ui/TitleWidth.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kLongTitle = QStringLiteral("Impostazione unità di misura");

// A dialog widened for a title longer than it is wide, shown as the user sees it: as wide as the
// title needs, its controls where its layout, or its hand, puts them.
TEST(TitleWidth, ADialogShowsItsTitleWholeWithItsControlsInPlace)
{
    struct Case
    {
        const char* what;
        std::function<void(QDialog&, QLabel&)> build;
        bool resizable;
    };
    const Case cases[] = {
        {"of fixed size, its control placed by hand",
         [](QDialog& d, QLabel& l) {
             d.setFixedSize(120, 60);
             l.setGeometry(10, 10, 100, 20);
         },
         false},
        {"of fixed size, laid out",
         [](QDialog& d, QLabel& l) {
             (new QVBoxLayout(&d))->addWidget(&l);
             d.setFixedSize(120, 60);
         },
         false},
        {"resizable, laid out",
         [](QDialog& d, QLabel& l) {
             (new QVBoxLayout(&d))->addWidget(&l);
             d.resize(120, 60);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog dialog;
        dialog.setWindowTitle(kLongTitle);
        auto* label = new QLabel(QStringLiteral("OK"), &dialog);
        c.build(dialog, *label);
        WidenForTitle(dialog);
        dialog.show();
        QApplication::processEvents();
        EXPECT_GE(dialog.width(), TitleBarWidth(kLongTitle));
        EXPECT_EQ(dialog.height(), 60);
        // The control in the middle, as far from either side.
        const QRect control = label->geometry();
        EXPECT_NEAR(control.left(), dialog.width() - 1 - control.right(), 1);
        // A resizable dialog stays so, down to the title's width.
        EXPECT_EQ(dialog.maximumWidth() > dialog.width(), c.resizable);
        EXPECT_GE(dialog.minimumWidth(), TitleBarWidth(kLongTitle));
    }
}

// A dialog wider than its title needs keeps its width, and a resizable one its layout's least.
TEST(TitleWidth, ADialogWideEnoughIsLeftAsItIs)
{
    QDialog fixed;
    fixed.setWindowTitle(QStringLiteral("OK"));
    fixed.setFixedSize(600, 60);
    WidenForTitle(fixed);
    EXPECT_EQ(fixed.width(), 600);

    QDialog laidOut;
    laidOut.setWindowTitle(QStringLiteral("OK"));
    auto* layout = new QVBoxLayout(&laidOut);
    auto* wide = new QLabel(QString(80, QLatin1Char('W')));
    layout->addWidget(wide);
    WidenForTitle(laidOut);
    EXPECT_EQ(laidOut.minimumWidth(), 0);
    wide->setText(QString(120, QLatin1Char('W')));
    laidOut.show();
    QApplication::processEvents();
    EXPECT_GE(laidOut.width(), wide->sizeHint().width());
}

} // namespace

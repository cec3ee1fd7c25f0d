#pragma once

#include "diagrams/properties/testing/PropertiesFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The property dialogs' widgets found by their object names, without showing them.
class DialogTest : public PropertiesFixture
{
protected:
    template <typename Widget> static Widget* Find(QWidget& dialog, const char* name)
    {
        auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    static QString Text(QWidget& dialog, const char* label)
    {
        return Find<QLabel>(dialog, label)->text();
    }
    static void Type(QWidget& dialog, const char* edit, const QString& text)
    {
        Find<QLineEdit>(dialog, edit)->setText(text);
    }
    static void Click(QWidget& dialog, const char* button)
    {
        Find<QPushButton>(dialog, button)->click();
    }
    static QStringList Items(QWidget& dialog, const char* combo)
    {
        QStringList items;
        const auto* box = Find<QComboBox>(dialog, combo);
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
};

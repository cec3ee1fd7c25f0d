#include "diagrams/ui/pipedraw/DeleteEntityDlg.h"

#include "core/base/Translate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDeleteEntityDlg::CDeleteEntityDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Translate(QStringLiteral("Warning")));
    auto* question = new QLabel(Translate(QStringLiteral("Delete, Confirm?")), this);
    question->setAlignment(Qt::AlignCenter);
    question->setObjectName(QStringLiteral("question"));
    auto* buttons = new QHBoxLayout;
    // The key's doubled ampersand is the button's escape for one shown ampersand.
    const struct
    {
        const char* key;
        const char* name;
        int choice;
    } choices[] = {
        {"Delete", "delete", 0}, {"Delete&&Undo", "deleteUndo", 1}, {"Cancel", "cancel", -1}};
    for (const auto& c : choices) {
        auto* button = new QPushButton(Translate(QString::fromLatin1(c.key)), this);
        button->setObjectName(QString::fromLatin1(c.name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        const int choice = c.choice;
        connect(button, &QPushButton::clicked, this, [this, choice] {
            if (choice < 0) {
                reject();
                return;
            }
            m_nChoice = choice;
            accept();
        });
        if (choice == 0)
            button->setDefault(true);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(buttons);
}

void CDeleteEntityDlg::reject()
{
    m_nChoice = -1;
    QDialog::reject();
}

int CDeleteEntityDlg::Ask(QWidget* parent)
{
    CDeleteEntityDlg dialog(parent);
    dialog.exec();
    return dialog.Choice();
}

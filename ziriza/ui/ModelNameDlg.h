#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

// Asks for a model or table name; OK gives the text in upper case.
class CModelNameDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CModelNameDlg(QWidget* parent = nullptr, const QString& preset = {});

    QLineEdit* Edit() const { return m_edit; }
    void accept() override;

    QString m_strModelName;

private:
    QLineEdit* m_edit;
};

// Runs the dialog with the text preset; the name in upper case, none when cancelled.
std::optional<QString> AskModelName(QWidget* parent, const QString& preset = {});

#pragma once

#include "core/ui/MyDialog.h"

class CProject;
class QComboBox;
class QLabel;
class QLineEdit;

// Asks for a new system's name, series and refrigerant. The name starts as the first free
// "GROUP<n>"; the series are those of the VRF families, the refrigerants those the chosen
// series comes with, each preset to the current system's. OK refuses, and stays open, a
// blank name or one a system has already.
class CSystemNameDlg : public CMyDialog
{
    Q_OBJECT
public:
    // The project is not owned; none leaves the name empty and checks only for a blank one.
    CSystemNameDlg(CProject* project, QWidget* parent = nullptr);

    void accept() override;
    void FillSeriesList();
    void OnSelchangeSeries();

    QString m_szNewName;
    QString m_szPromptText;
    QString m_szSeriesChoice;
    QString m_szRefrigerantChoice;

    QComboBox* m_pSeries;      // 1031
    QComboBox* m_pRefrigerant; // 1051
    QLineEdit* m_pName;        // 1006

private:
    CProject* m_pProject;
    QLabel* m_pPrompt; // 1036
};

// 1 when the combo has an entry equal to the text (letters in the same case) and it is now
// selected, else 0 with the selection kept.
int SelectComboText(QComboBox& combo, const QString& text);
// 1 when the combo has an entry equal to the text (letters in the same case).
int ComboHasText(const QComboBox& combo, const QString& text);

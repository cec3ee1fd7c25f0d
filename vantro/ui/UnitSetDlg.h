#pragma once

#include "core/ui/MyDialog.h"
#include "vantro/lib/UnitSettings.h"

class CProject;
class QComboBox;

// The project's load unit, length unit and price output. Changes the project only on OK
// (save that a missing price database switches the price output off at once).
class CUnitSetDlg : public CMyDialog
{
    Q_OBJECT
public:
    CUnitSetDlg(CProject& project, QWidget* parent);

    void accept() override;

    QComboBox* m_pLoadUnit = nullptr;    // 1099
    QComboBox* m_pLengthUnit = nullptr;  // 1101
    QComboBox* m_pOutputPrice = nullptr; // 1100

private:
    CProject& m_Project;
};

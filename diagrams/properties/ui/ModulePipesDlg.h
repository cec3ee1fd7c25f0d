#pragma once

#include "core/ui/MyDialog.h"
#include "diagrams/properties/ModulePipesEdit.h"

#include <QList>

class QLineEdit;

// The detail of a combined outdoor unit ("OU Edit"): its pictures, branch parts, balance pipes
// and T-shaped parts, and the lengths of the pipes that join its modules. Run modally.
class CModulePipesDlg : public CMyDialog
{
    Q_OBJECT
public:
    explicit CModulePipesDlg(COutUnit& unit, QWidget* parent = nullptr);

    const QList<QLineEdit*>& Lengths() const { return m_lengths; }
    void OnOK();

private:
    CModulePipesEdit m_edit;
    QList<QLineEdit*> m_lengths;
};

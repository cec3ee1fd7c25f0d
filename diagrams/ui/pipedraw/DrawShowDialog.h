#pragma once

#include "core/ui/MyDialog.h"

#include <QStringList>
#include <functional>

class QComboBox;
class QTextEdit;

// The floating panel of the last piping calculation's result lines under the heading
// "CALCULATION RESULT". Each showing replaces the whole text. The length-unit choice is kept
// hidden above the text; choosing a unit sets the project's and calculates again.
class CDrawShowDialog : public CMyDialog
{
    Q_OBJECT

public:
    explicit CDrawShowDialog(QWidget* parent = nullptr);
    ~CDrawShowDialog() override;

    void ShowResult(const QStringList& lines);
    QString Text() const;
    // Runs the calculation of the editor's system again without resizing its pipes.
    void SetRecalculation(std::function<void()> recalculate)
    {
        m_Recalculate = std::move(recalculate);
    }
    // Moves the panel there, as far as its screen's work area lets it lie wholly inside.
    void PlaceAt(const QPoint& topLeft);
    // As a choice in the unit list: the project's length unit becomes the position given.
    void ChooseUnit(int position);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect workArea(const QPoint& at) const;

    QTextEdit* m_pText;
    QComboBox* m_pUnit;
    std::function<void()> m_Recalculate;
};

// The panel, once the drawing page made it.
extern CDrawShowDialog* g_pDrawShowDlg;
// Shows a calculation's result lines under the heading in the panel, when there is one.
void ShowCalculationResult(const QStringList& lines);
// Leaves only the heading in the panel, when there is one.
void ClearCalculationResult();

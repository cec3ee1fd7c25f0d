#pragma once

#include "platform/widgets/OptionTree.h"

#include <QStringList>

// A single-line text field that accepts any text.
class COptionTreeItemEdit : public COptionTreeItem
{
public:
    Kind GetKind() const override { return Kind::Edit; }
    QString GetWindowText() const override { return m_text; }
    void SetWindowText(const QString& text);

protected:
    QWidget* CreateControl(QWidget* parent) override;

private:
    QString m_text;
};

// A drop-down list: entries with a text shown and a key kept beside it; no entry is selected
// until one is chosen.
class COptionTreeItemComboBox : public COptionTreeItem
{
public:
    Kind GetKind() const override { return Kind::ComboBox; }
    // The selected entry's text; empty when none is selected.
    QString GetWindowText() const override;

    int AddString(const QString& text, const QString& key = QString());
    int GetCount() const { return int(m_texts.size()); }
    // -1 selects no entry, as does any index outside the list.
    void SetCurSel(int index);
    int GetCurSel() const { return m_current; }
    // The selected entry's key; empty when none is selected.
    QString GetCurKey() const;
    // The first entry whose key is the key, -1 when none.
    int FindKey(const QString& key) const;

protected:
    QWidget* CreateControl(QWidget* parent) override;

private:
    QStringList m_texts;
    QStringList m_keys;
    int m_current = -1;
};

// A link: its text drawn in the normal colour, in the hover colour while the mouse is over it
// and in the visited colour once clicked. It opens no address: a release of the left button on
// its text calls OnLinkClick.
class COptionTreeItemHyperLink : public COptionTreeItem
{
public:
    COptionTreeItemHyperLink();

    Kind GetKind() const override { return Kind::HyperLink; }
    QString GetWindowText() const override { return m_text; }
    void SetWindowText(const QString& text);
    void SetLinkColors(const QColor& normal, const QColor& hover, const QColor& visited);

    bool IsHovered() const { return m_hover; }
    bool IsVisited() const { return m_visited; }
    void SetVisited(bool visited);
    // The colour the link is drawn in now.
    QColor CurrentColor() const;

    // Called by the control; derived rows give the click its meaning.
    void Hover(bool on);
    void Click();

protected:
    QWidget* CreateControl(QWidget* parent) override;
    virtual void OnLinkClick() {}

private:
    void restyle() const;

    QString m_text;
    QColor m_normal;
    QColor m_hoverColour;
    QColor m_visitedColour;
    bool m_hover = false;
    bool m_visited = false;
};

#pragma once

#include "diagrams/framework/EquipmentEntity.h"
#include "diagrams/framework/PropertyDialog.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CEquipmentMap;

// Kinds of the drawn views; the MS box is 4 as a node but 5 as a view.
enum NodeViewKind
{
    kViewEmptySlot = -1,
    kViewOutdoorUnit = 0,
    kViewIndoorUnit = 1,
    kViewBranchJoint = 2,
    kViewDistributor = 3,
    kViewMsBox = 5,
};

// One text label of a view: its rectangle in pixels, left-aligned or centred, on one line
// vertically centred; bold labels are the larger series line of the outdoor unit.
struct NodeLabel
{
    DiagramRect rect;
    QString text;
    bool left = false;
    bool bold = false;

    bool operator==(const NodeLabel&) const = default;
};

// The drawn view of a piping node on the editor's canvas: the node's picture and labels, and
// the connection points it writes into the node for the pipe lines, in the pixels of the last
// drawing. It owns the node's property dialog; the node links it but does not own it.
class CNodeView : public CEquipmentEntity
{
public:
    ~CNodeView() override;

    CEquipmentMap* Node() const { return m_pNode; }
    // The node forgets its view and the view its node.
    void ForgetNode();
    // The node was freed: the view lets go of it without touching it.
    void DropNodeLink() { m_pNode = nullptr; }

    // Units and empty slots: the box of the view's size with its left-middle point at (x, y).
    // The box never reaches below the picture, so neighbours' hit areas do not overlap.
    virtual void PlaceAt(int x, int y);
    QPoint Position() const { return m_Position; }

    void Draw(QPainter& painter, const DiagramRect& rect) override;
    // The labels for a drawing rectangle r at zoom z; sets the title where the kind has one.
    virtual std::vector<NodeLabel> Labels(const DiagramRect& r, double z) = 0;
    // What a drawing at the zoom covers, in its pixels: the picture's box and each label's text.
    struct Footprint
    {
        QRect picture;
        std::vector<QRect> texts;
    };
    Footprint Covered(double zoom);

    int m_bShowLabels = 1;

protected:
    CNodeView(CEquipmentMap& node, int kind, int width, int height);
    // Makes the property dialog through the installed factory and keeps it.
    void MakePropertyDialog(unsigned templateId);
    // The picture file drawn now; empty for none.
    virtual QString PicturePath() const { return m_szFileName; }
    // What stands in place of a missing picture: nothing by default.
    virtual void DrawMissingPicture(QPainter& painter, const DiagramRect& r) {}
    void SetViewSize(int width, int height);
    static void DrawRedFrame(QPainter& painter, const DiagramRect& r);

    CEquipmentMap* m_pNode;
    QPoint m_Position;
    int m_nWidth = 0;
    int m_nHeight = 0;

private:
    void SetConnectionPoints(const DiagramRect& r);
    void DrawLabels(QPainter& painter, const std::vector<NodeLabel>& labels);
    static QFont LabelFont(const NodeLabel& label, double zoom);

    std::unique_ptr<IPropertyDialog> m_pOwnedDialog;
};

class CDrawOutMap : public CNodeView
{
public:
    explicit CDrawOutMap(CEquipmentMap& node);
    std::vector<NodeLabel> Labels(const DiagramRect& r, double z) override;

protected:
    QString PicturePath() const override;
    void DrawMissingPicture(QPainter& painter, const DiagramRect& r) override;
};

class CDrawInMap : public CNodeView
{
public:
    explicit CDrawInMap(CEquipmentMap& node);
    std::vector<NodeLabel> Labels(const DiagramRect& r, double z) override;
    // The room number (with the unit's place among the room's rows when it has several) when
    // units are chosen by load, else the node's room name or "IU-<number>".
    QString UnitTitle() const;

protected:
    QString PicturePath() const override;
    void DrawMissingPicture(QPainter& painter, const DiagramRect& r) override;
};

// Branch joints and distributors: one drawing, the picture of their kind.
class CDrawMp2Map : public CNodeView
{
public:
    explicit CDrawMp2Map(CEquipmentMap& node);
    // The box is always 50 x 24 around the left-middle point.
    void PlaceAt(int x, int y) override;
    std::vector<NodeLabel> Labels(const DiagramRect& r, double z) override;

protected:
    CDrawMp2Map(CEquipmentMap& node, int kind, int width, const QString& picture, int margin);

private:
    int m_nLabelMargin;
};

class CDrawMp4Map : public CDrawMp2Map
{
public:
    explicit CDrawMp4Map(CEquipmentMap& node);
};

// Made 24 x 24; placed, it takes the joints' 50 x 24 box.
class CDrawMSMap : public CDrawMp2Map
{
public:
    explicit CDrawMSMap(CEquipmentMap& node);
};

class CDrawNILUnitMap : public CNodeView
{
public:
    explicit CDrawNILUnitMap(CEquipmentMap& node);
    std::vector<NodeLabel> Labels(const DiagramRect& r, double z) override;

protected:
    void DrawMissingPicture(QPainter& painter, const DiagramRect& r) override;
};

// The view of the node's kind, placed at the node's left-middle point; none for a kind
// without one.
std::unique_ptr<CNodeView> CreateNodeView(CEquipmentMap& node);

// Property dialogs are widgets: the dialogs' target installs the factory that makes the
// dialog of a view (its template id tells the kind: 173 outdoor unit, 174 indoor unit, 176
// branch joint, 264 distributor, 262 MS box). Without a factory, views have no dialog.
using NodeDialogFactory =
    std::function<std::unique_ptr<IPropertyDialog>(CNodeView& view, unsigned templateId)>;
void SetNodeDialogFactory(NodeDialogFactory factory);

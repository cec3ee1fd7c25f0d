#pragma once

#include "diagrams/PipingCanvas.h"

#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

class COutUnit;
class CUnit;
class CUnitSystem; // the owning system sits above this library: a link only

// The sizes of a pipe the user chose by hand. 1 is left out: files of earlier versions wrote it
// for a whole pipe.
enum HandSize
{
    kHandLiquid = 2,
    kHandGas = 4,
    kHandGas1 = 8,
};

// The pipe from a node to its parent.
struct PIPE
{
    QString m_szLiquitPipe;
    QString m_szGasPipe;
    QString m_szGasPipe1; // second gas pipe of three-pipe systems
    int m_nBowCount = 0;
    int m_nValveCount = 0;
    int m_nOilElbowCount = 0;
    double m_dbLength = 3.0;
    int m_nPipeNo = 0; // label number, given by the editor; not saved
    // The sizes chosen in the pipe dialog, each kind by itself (HandSize bits): every sizing but
    // the canvas's Calculate (and the other commands that size from the rule alone) puts them
    // back while the pipe still carries that kind. Saved; a full sizing that passes forgets them.
    int m_nSizedByHand = 0;

    bool operator==(const PIPE&) const = default;
};

enum EquipmentStyle
{
    kEmptySlot = -1,
    kOutdoorUnit = 0,
    kIndoorUnit = 1,
    kBranchJoint = 2,
    kDistributor = 3,
    kMsBox = 4,
};

// Deepest level below its topmost node at which a node may hang (the outdoor unit's child is
// level 1). A real system is a few dozen levels deep; the cap keeps every walk of a tree, and
// every tree a file can make, short.
constexpr int kMaxPipingDepth = 256;

// A node of a system's piping tree. Ownership: the system's node list owns every real node;
// a node owns only the empty slots standing in its child slots, and a real child is never
// deleted by its parent. Parent, system, unit and view links do not own. A node freed while
// it hangs in a tree leaves an empty slot in its parent, and its real children forget it.
class CEquipmentMap
{
public:
    explicit CEquipmentMap(int style);
    CEquipmentMap(const CEquipmentMap&) = delete;
    CEquipmentMap& operator=(const CEquipmentMap&) = delete;
    virtual ~CEquipmentMap();

    // Child slots in order: outdoor unit and MS box 1, branch joint 2 (right, left),
    // distributor 4; none for units and empty slots.
    int SlotCount() const { return int(m_Children.size()); }
    CEquipmentMap* Child(int slot) const;
    // The slot holding the child, -1 when none does.
    int FindSlot(const CEquipmentMap* child) const;
    // Puts a real node into the slot and makes this node its parent; a node hung elsewhere
    // leaves an empty slot behind. A null node (or an empty slot) leaves the slot empty. An
    // empty slot that this frees takes its view off the current canvas first, as every freed
    // node does. False, with nothing changed, for this node itself or one above it, and for a
    // node whose subtree would reach below kMaxPipingDepth.
    bool SetChild(int slot, CEquipmentMap* node);
    // Real nodes only, in slot order.
    std::vector<CEquipmentMap*> RealChildren() const;
    // Levels above this node, and the levels of its subtree below it.
    int Depth() const;
    int Height() const;

    // Box size, coordinates, anchors, pipe, kind and number from another node.
    virtual CEquipmentMap& CopyFrom(const CEquipmentMap& other);
    // Places the box with its left-middle point at (x, y).
    void SetPosition(int x, int y);
    void SetRect(int left, int top, int right, int bottom);
    // The pipe's length with its elbows and oil traps, plus 0.5 m for a branch joint.
    double GetEquivalentLength() const;
    // Rated cooling capacity (kW) of every indoor unit below this node; empty slots and units
    // without a unit add nothing.
    double GetConnectedCapacity() const;
    // Takes this node's view and the views of its empty slots off the canvas.
    void DetachViews(IPipingCanvas* canvas);
    // The node's view on the canvas: made when it has none; an outdoor or indoor unit gets a new
    // view each time, its previous one dropped.
    CNodeView* CreateView(IPipingCanvas& canvas);
    // Takes the view of what hangs in the slot off the canvas before another node takes the
    // slot; a distributor keeps its view there.
    void RemoveChildView(IPipingCanvas& canvas, int slot);
    // Places the node's children and their subtrees: each subtree is finished before the next
    // child is placed; a distributor's outlets are not laid out further. With drawing mode 1
    // the indoor units below joints and MS boxes line up at the right-most indoor unit.
    void LayoutChildren(int drawMode);
    // The pipe lines from this node to its children, built at the canvas's zoom; a
    // distributor's to the outlets it uses.
    void CreatePipeLines(IPipingCanvas& canvas, int drawMode);

    int m_nTemp = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    double m_Coordinate[3] = {0.0, 0.0, 0.0}; // x, y and the installation height (m)
    QString m_szFileName;
    QPoint m_LeftPt, m_RightPt, m_TopPt, m_BottomPt;
    PIPE m_Pipe;
    int m_nStyle;
    int m_nNo = 0;
    CEquipmentMap* m_pParent = nullptr;
    int m_bSelected[2] = {0, 0};
    CUnitSystem* m_pSystem = nullptr;
    CNodeView* m_pView = nullptr;

protected:
    void AddEmptySlots(int count);

private:
    // Frees an empty slot of this node, its view taken off the canvas first.
    static void FreeEmptySlot(CEquipmentMap* slot);

    std::vector<CEquipmentMap*> m_Children; // empty slots owned, real children not
};

class CNILUnitMap : public CEquipmentMap
{
public:
    explicit CNILUnitMap(CEquipmentMap* parent);
};

class COutUnitMap : public CEquipmentMap
{
public:
    COutUnitMap();
    COutUnit* m_pOutUnit = nullptr; // the system's outdoor unit
    CWiringEntity* m_pWiring = nullptr;
    bool m_bHasElePoint = false; // ELE_POINT is saved once the wiring was laid out
    QPoint m_ElePoint;
};

class CInUnitMap : public CEquipmentMap
{
public:
    CInUnitMap();
    // The unit takes the other node's unit selection.
    void CopyContent(const CInUnitMap& other);
    CUnit* m_pUnit = nullptr; // embedded in a row of the project, not owned
    QString m_szRoomName;
    QString m_szControlModel;
    int m_bDrawController = 0;
    CWiringEntity* m_pWiring = nullptr;
    bool m_bHasElePoint = false;
    QPoint m_ElePoint;
};

// Branch joints, distributors and MS boxes: a model and child slots.
class CBranchMap : public CEquipmentMap
{
public:
    using CEquipmentMap::CEquipmentMap;
    // Each slot's node copies the other's node in the same slot; then the model (and count).
    virtual void CopyChildren(const CBranchMap& other);
    QString m_szModel;
    // The model was chosen in the node's dialog; kept as the pipe sizes chosen by hand are.
    bool m_bModelByHand = false;
};

class CMP2Map : public CBranchMap
{
public:
    enum
    {
        kRight = 0,
        kLeft = 1
    };
    CMP2Map();
    // 1 when an MS box hangs below the joint, through joints on either side.
    int HasMsBoxBelow() const;
    // Drawing rows of the joint's subtree, and of its right child's alone.
    int GetRowCount() const;
    int GetRightRowCount() const;
};

class CMP4Map : public CBranchMap
{
public:
    CMP4Map();
    void CopyChildren(const CBranchMap& other) override;
    int m_nCount = 4;
};

class CMSMap : public CBranchMap
{
public:
    CMSMap();
    // Drawing rows of the box's child.
    int GetRowCount() const;
};

// The text with every diameter sign (Ø, Ф) written as the data's Φ, so sizes compare alike.
QString UnifyDiameterSign(QString size);

// A node of the kind, or none for a kind that has no class (empty slots included).
std::unique_ptr<CEquipmentMap> CreateEquipmentNode(int style);

#pragma once

#include "diagrams/framework/CanvasView.h"
#include "diagrams/framework/DiagramRect.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CContainer;
class IPropertyDialog;
class QPainter;
class QWidget;

// Hit codes of every entity, the window and the editors: nothing, the body, then the eight
// selection markers.
enum HitCode
{
    kHitNone = 0,
    kHitBody = 1,
    kHitTopLeft = 2,
    kHitTopMiddle = 3,
    kHitTopRight = 4,
    kHitBottomLeft = 5,
    kHitBottomMiddle = 6,
    kHitBottomRight = 7,
    kHitLeftMiddle = 8,
    kHitRightMiddle = 9,
};

// Commands an entity understands (from its popup menu, through the window) and the group
// selection message it sends its container's other entities.
enum EntityCommand
{
    kCmdCut = 100,
    kCmdCopy = 101,
    kCmdDuplicate = 102,
    kCmdProperties = 103,
    kCmdUp = 104,
    kCmdDown = 105,
    kCmdToFront = 106,
    kCmdToBack = 107,
    kCmdSelectGroup = 108,
};

// The centre of marker 2-9 of a rectangle (corners and edge middles, halves cut); none for
// other codes.
std::optional<QPoint> MarkerCentre(int hitCode, const DiagramRect& rect);

// The parts of a text between consecutive separators, empty parts and the part after the last
// separator included; a text without the separator is one part.
QStringList TokenizeText(const QString& text, const QString& separator);

// A drawn object of a diagram: a rectangle in canvas units (doubles, rounded only when drawn
// or hit-tested), selection, type tag, title, name and group, and an optional property dialog.
// A container owns it once added (CContainer::Add sets the parent); the dialog is not owned
// here, but the entity tells it when it goes.
class CEntity
{
public:
    CEntity();
    CEntity(const CEntity&) = delete;
    CEntity& operator=(const CEntity&) = delete;
    virtual ~CEntity();

    // Empty rectangle, 6 x 6 markers, no size limits but 1 x 1, unselected, no parent, no name.
    // Title, type and group stay.
    virtual void Clear();
    // A new entity of the class that declares the override, with Copy from this one.
    virtual std::unique_ptr<CEntity> Clone() const;
    // Everything but the group, zoom and property dialog; the kind comes along, so a clone is
    // of the same kind as its source.
    virtual void Copy(const CEntity& source);

    // The text form: "type:left,top,right,bottom,title,name,group;" (edges with six decimals).
    virtual bool FromString(const QString& text);
    virtual QString Export() const;
    virtual QString GetString() const;

    // Edges cut toward zero, in the stored order (not normalised).
    virtual DiagramRect GetRect() const;
    // Stores the edges as given, then applies the size limits (moving the right and bottom
    // edges only) and lets an attached dialog take its values.
    virtual void SetRect(double left, double top, double right, double bottom);
    // Normalised, then as above.
    virtual void SetRect(const DiagramRect& rect);
    virtual void MoveRect(double dx, double dy);
    virtual void SetLeft(double v) { m_dLeft = v; }
    virtual void SetRight(double v) { m_dRight = v; }
    virtual void SetTop(double v) { m_dTop = v; }
    virtual void SetBottom(double v) { m_dBottom = v; }
    double Left() const { return m_dLeft; }
    double Right() const { return m_dRight; }
    double Top() const { return m_dTop; }
    double Bottom() const { return m_dBottom; }

    // -1 in a size disables that limit.
    virtual void SetMinimumSize(QSize size) { m_minimumSize = size; }
    virtual QSize GetMinimumSize() const { return m_minimumSize; }
    virtual void SetMaximumSize(QSize size) { m_maximumSize = size; }
    virtual QSize GetMaximumSize() const { return m_maximumSize; }
    virtual void SetConstraints(QSize minimum, QSize maximum);
    QSize GetMarkerSize() const { return m_markerSize; }
    void SetMarkerSize(QSize size) { m_markerSize = size; }

    // Selecting a grouped entity in a container selects its whole group.
    virtual void Select(bool selected);
    virtual bool IsSelected() const { return m_bSelect; }
    // Whether the body touches the rectangle (both normalised).
    virtual bool BodyInRect(const DiagramRect& rect) const;

    // The point against the entity's rectangle as the caller sees it (client pixels of the
    // window whose view is given, or canvas units): the body, then each marker in turn, a later
    // marker winning. The rectangle is used as given: one whose edges are not in order has no
    // inside.
    virtual int GetHitCode(QPoint point, const DiagramRect& rect, const CCanvasView& view) const;
    // A point in canvas units against the entity's own rectangle.
    virtual int GetHitCode(QPoint point) const;

    // Handles one of the EntityCommand; 1 when handled (which ends a container's round).
    virtual int DoMessage(int command, CEntity* sender, QWidget* window);
    // Shows (making it on first use) or hides the property dialog; nothing without one.
    virtual void ShowProperties(QWidget* window, bool show);

    // Paints the entity into the pixel rectangle given.
    virtual void Draw(QPainter& painter, const DiagramRect& rect);
    // The cursor over a hit code; none where the window's own applies.
    virtual std::optional<Qt::CursorShape> GetCursor(int hitCode) const;
    // Remembers the zoom, scales the rectangle to pixels and draws, with markers when selected.
    virtual void DrawObject(QPainter& painter, double zoom);
    // The same without markers, for pictures and printing; the pixel rectangle drawn.
    DiagramRect DrawUnmarked(QPainter& painter, double zoom);

    virtual QString GetTitle() const { return m_szTitle; }
    virtual void SetTitle(const QString& title) { m_szTitle = title; }
    virtual QString GetName() const { return m_szEntityName; }
    virtual void SetName(const QString& name) { m_szEntityName = name; }

    virtual void DrawSelectionMarkers(QPainter& painter, const DiagramRect& rect);
    // The marker of a code 2-9 around the rectangle; nothing for other codes.
    virtual std::optional<DiagramRect> GetSelectionMarkerRect(int hitCode,
                                                              const DiagramRect& rect) const;

    virtual QString DefaultGetString() const;
    // Splits "header:body" at the one colon: returns the header and leaves the body in text,
    // both trimmed; anything else gives an empty header and leaves text alone.
    virtual QString GetHeaderFromString(QString& text) const;
    // Reads the fields after the header and leaves the fields beyond the seventh in text for a
    // derived class; false, changing nothing, with fewer than seven fields.
    virtual bool DefaultFromString(QString& text);

    QString GetType() const { return m_szType; }
    void SetType(const QString& type) { m_szType = type; }
    int GetKind() const { return m_nKind; }
    int GetGroup() const { return m_nGroup; }
    void SetGroup(int group) { m_nGroup = group; }
    double GetZoom() const { return m_dZoom; }
    CContainer* GetParent() const { return m_pParent; }
    void SetParent(CContainer* parent) { m_pParent = parent; }
    IPropertyDialog* GetPropertyDialog() const { return m_pPropertyDlg; }
    unsigned GetPropertyDialogId() const { return m_nPropertyDlgId; }
    // The dialog that edits this entity (not owned) and its template.
    void SetPropertyDialog(IPropertyDialog* dialog, unsigned templateId);

protected:
    // Rectangle() of Windows drawing: outline and fill from left, top to one short of right,
    // bottom, with the painter's pen and brush.
    static void DrawGdiRectangle(QPainter& painter, const DiagramRect& rect);

    int m_nKind = 0; // the concrete classes set their own
    QSize m_markerSize{6, 6};
    QSize m_minimumSize{0, 0}; // none while the constructor clears the rectangle, then 1 x 1
    QSize m_maximumSize{-1, -1};
    double m_dLeft = 0.0;
    double m_dRight = 0.0;
    double m_dTop = 0.0;
    double m_dBottom = 0.0;
    double m_dZoom = 1.0;
    bool m_bSelect = false;
    QString m_szType;
    QString m_szTitle;
    QString m_szEntityName;
    int m_nGroup = 0;
    IPropertyDialog* m_pPropertyDlg = nullptr;
    unsigned m_nPropertyDlgId = 0;
    CContainer* m_pParent = nullptr;
};

// The escapes of titles and names in the text form.
QString EncodeEntityText(const QString& text);
QString DecodeEntityText(const QString& text);

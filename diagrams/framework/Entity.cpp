#include "diagrams/framework/Entity.h"

#include "core/base/Numbers.h"
#include "diagrams/framework/Container.h"
#include "diagrams/framework/PropertyDialog.h"

#include <QPainter>

namespace {

// Written in this order; the backslash first, so that a title holding an escape word reads
// back as written.
struct Escape
{
    const char* text;
    const char* word;
};
constexpr Escape kEscapes[] = {
    {"\\", "\\backslash"}, {":", "\\colon"},      {";", "\\semicolon"},
    {",", "\\comma"},      {"\r\n", "\\newline"},
};

} // namespace

std::optional<QPoint> MarkerCentre(int hitCode, const DiagramRect& rect)
{
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const int midX = l + (r - l) / 2;
    const int midY = t + (b - t) / 2;
    switch (hitCode) {
    case kHitTopLeft:
        return QPoint(l, t);
    case kHitTopMiddle:
        return QPoint(midX, t);
    case kHitTopRight:
        return QPoint(r, t);
    case kHitBottomLeft:
        return QPoint(l, b);
    case kHitBottomMiddle:
        return QPoint(midX, b);
    case kHitBottomRight:
        return QPoint(r, b);
    case kHitLeftMiddle:
        return QPoint(l, midY);
    case kHitRightMiddle:
        return QPoint(r, midY);
    default:
        return std::nullopt;
    }
}

QStringList TokenizeText(const QString& text, const QString& separator)
{
    return text.split(separator, Qt::KeepEmptyParts);
}

QString EncodeEntityText(const QString& text)
{
    QString out = text;
    for (const Escape& e : kEscapes) {
        out.replace(QLatin1String(e.text), QLatin1String(e.word));
    }
    return out;
}

QString DecodeEntityText(const QString& text)
{
    // One pass, so that the text an escape gives back is never read as another escape.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool matched = false;
        if (text[i] == u'\\') {
            for (const Escape& e : kEscapes) {
                const QLatin1String word(e.word);
                if (QStringView(text).mid(i).startsWith(word)) {
                    out += QLatin1String(e.text);
                    i += word.size();
                    matched = true;
                    break;
                }
            }
        }
        if (!matched) {
            out += text[i++];
        }
    }
    return out;
}

CEntity::CEntity()
{
    Clear();
    m_szType = QStringLiteral("basic");
    m_nGroup = 0;
}

CEntity::~CEntity()
{
    if (m_pPropertyDlg) {
        m_pPropertyDlg->EntityGone(this);
    }
}

void CEntity::Clear()
{
    SetRect(DiagramRect{});
    m_markerSize = QSize(6, 6);
    SetConstraints(QSize(1, 1), QSize(-1, -1));
    Select(false);
    m_pParent = nullptr;
    m_szEntityName.clear();
}

std::unique_ptr<CEntity> CEntity::Clone() const
{
    auto clone = std::make_unique<CEntity>();
    clone->Copy(*this);
    return clone;
}

void CEntity::Copy(const CEntity& source)
{
    Clear();
    m_markerSize = source.m_markerSize;
    SetConstraints(source.GetMinimumSize(), source.GetMaximumSize());
    Select(source.IsSelected());
    m_pParent = source.m_pParent;
    m_szType = source.m_szType;
    m_szTitle = source.GetTitle();
    m_szEntityName = source.GetName();
    m_nKind = source.m_nKind;
    SetRect(source.m_dLeft, source.m_dTop, source.m_dRight, source.m_dBottom);
}

bool CEntity::FromString(const QString& text)
{
    QString body = text;
    const QString header = GetHeaderFromString(body);
    return header == m_szType && DefaultFromString(body);
}

QString CEntity::Export() const
{
    return QString();
}

QString CEntity::GetString() const
{
    return DefaultGetString() + u';';
}

DiagramRect CEntity::GetRect() const
{
    return {int(m_dLeft), int(m_dTop), int(m_dRight), int(m_dBottom)};
}

void CEntity::SetRect(double left, double top, double right, double bottom)
{
    SetLeft(left);
    SetTop(top);
    SetRight(right);
    SetBottom(bottom);
    const DiagramRect r = GetRect();
    if (m_minimumSize.width() != -1 && r.Width() < m_minimumSize.width()) {
        SetRight(m_dLeft + m_minimumSize.width());
    }
    if (m_minimumSize.height() != -1 && r.Height() < m_minimumSize.height()) {
        SetBottom(m_dTop + m_minimumSize.height());
    }
    if (m_maximumSize.width() != -1 && r.Width() > m_maximumSize.width()) {
        SetRight(m_dLeft + m_maximumSize.width());
    }
    if (m_maximumSize.height() != -1 && r.Height() > m_maximumSize.height()) {
        SetBottom(m_dTop + m_maximumSize.height());
    }
    if (m_pPropertyDlg) {
        m_pPropertyDlg->SetValues();
    }
}

void CEntity::SetRect(const DiagramRect& rect)
{
    const DiagramRect r = rect.Normalized();
    SetRect(double(r.left), double(r.top), double(r.right), double(r.bottom));
}

void CEntity::MoveRect(double dx, double dy)
{
    SetRect(m_dLeft + dx, m_dTop + dy, m_dRight + dx, m_dBottom + dy);
}

void CEntity::SetConstraints(QSize minimum, QSize maximum)
{
    SetMinimumSize(minimum);
    SetMaximumSize(maximum);
}

void CEntity::Select(bool selected)
{
    m_bSelect = selected;
    if (selected && m_nGroup != 0 && m_pParent) {
        m_pParent->SendMessageToObjects(kCmdSelectGroup, false, this, nullptr);
    }
}

bool CEntity::BodyInRect(const DiagramRect& rect) const
{
    return !rect.Normalized().Intersected(GetRect().Normalized()).IsEmpty();
}

int CEntity::GetHitCode(QPoint point, const DiagramRect& rect, const CCanvasView&) const
{
    int code = rect.Contains(point) ? kHitBody : kHitNone;
    for (int marker = kHitTopLeft; marker <= kHitRightMiddle; ++marker) {
        if (GetSelectionMarkerRect(marker, rect)->Contains(point)) {
            code = marker;
        }
    }
    return code;
}

int CEntity::GetHitCode(QPoint point) const
{
    return GetHitCode(point, GetRect(), CCanvasView());
}

int CEntity::DoMessage(int command, CEntity* sender, QWidget* window)
{
    if (command == kCmdSelectGroup) {
        if (sender && sender != this && sender->GetGroup() == m_nGroup) {
            m_bSelect = true;
        }
        return 0;
    }
    if (command == kCmdProperties) {
        if (!IsSelected()) {
            return 0;
        }
        ShowProperties(window, true);
        return 1;
    }
    if (command < kCmdCut || command > kCmdToBack || !m_pParent || !IsSelected()) {
        return 0;
    }
    CContainer* parent = m_pParent;
    switch (command) {
    case kCmdCut:
        parent->Cut(this); // frees this entity: nothing of it may be touched afterwards
        return 1;
    case kCmdCopy:
        parent->Copy(this);
        return 1;
    case kCmdDuplicate:
        parent->Duplicate(this);
        Select(false);
        return 1;
    case kCmdUp:
        parent->Up(this);
        return 1;
    case kCmdDown:
        parent->Down(this);
        return 1;
    case kCmdToFront:
        parent->ToFront(this);
        return 1;
    case kCmdToBack:
        parent->ToBack(this);
        return 1;
    default:
        return 0;
    }
}

void CEntity::ShowProperties(QWidget* window, bool show)
{
    if (!m_pPropertyDlg) {
        return;
    }
    if (show) {
        if (!m_pPropertyDlg->WindowExists()) {
            m_pPropertyDlg->CreateWindow(m_nPropertyDlgId, window);
        }
        m_pPropertyDlg->ShowWindow(true);
        m_pPropertyDlg->SetValues();
    } else if (m_pPropertyDlg->WindowExists()) {
        m_pPropertyDlg->ShowWindow(false);
    }
}

void CEntity::DrawGdiRectangle(QPainter& painter, const DiagramRect& rect)
{
    const DiagramRect r = rect.Normalized();
    if (r.IsEmpty()) {
        return;
    }
    painter.drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
}

void CEntity::Draw(QPainter& painter, const DiagramRect& rect)
{
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    DrawGdiRectangle(painter, rect);
}

std::optional<Qt::CursorShape> CEntity::GetCursor(int hitCode) const
{
    switch (hitCode) {
    case kHitBody:
        return Qt::SizeAllCursor;
    case kHitTopLeft:
    case kHitBottomRight:
        return Qt::SizeFDiagCursor;
    case kHitTopMiddle:
    case kHitBottomMiddle:
        return Qt::SizeVerCursor;
    case kHitTopRight:
    case kHitBottomLeft:
        return Qt::SizeBDiagCursor;
    case kHitLeftMiddle:
    case kHitRightMiddle:
        return Qt::SizeHorCursor;
    default:
        return std::nullopt;
    }
}

DiagramRect CEntity::DrawUnmarked(QPainter& painter, double zoom)
{
    m_dZoom = zoom;
    const DiagramRect pixels{RoundHalfUp(m_dLeft * zoom), RoundHalfUp(m_dTop * zoom),
                             RoundHalfUp(m_dRight * zoom), RoundHalfUp(m_dBottom * zoom)};
    Draw(painter, pixels);
    return pixels;
}

void CEntity::DrawObject(QPainter& painter, double zoom)
{
    const DiagramRect pixels = DrawUnmarked(painter, zoom);
    if (IsSelected()) {
        DrawSelectionMarkers(painter, pixels);
    }
}

void CEntity::DrawSelectionMarkers(QPainter& painter, const DiagramRect& rect)
{
    painter.setBrush(Qt::black);
    for (int marker = kHitTopLeft; marker <= kHitRightMiddle; ++marker) {
        DrawGdiRectangle(painter, *GetSelectionMarkerRect(marker, rect));
    }
}

std::optional<DiagramRect> CEntity::GetSelectionMarkerRect(int hitCode,
                                                           const DiagramRect& rect) const
{
    const std::optional<QPoint> centre = MarkerCentre(hitCode, rect);
    if (!centre) {
        return std::nullopt;
    }
    return DiagramRect::Around(*centre, m_markerSize.width(), m_markerSize.height());
}

QString CEntity::DefaultGetString() const
{
    return m_szType + u':' + FormatNumber("%f,%f,%f,%f,", m_dLeft, m_dTop, m_dRight, m_dBottom) +
           EncodeEntityText(GetTitle()) + u',' + EncodeEntityText(GetName()) + u',' +
           QString::number(m_nGroup);
}

QString CEntity::GetHeaderFromString(QString& text) const
{
    const QStringList parts = TokenizeText(text, QStringLiteral(":"));
    if (parts.size() != 2) {
        return QString();
    }
    text = parts[1].trimmed();
    return parts[0].trimmed();
}

bool CEntity::DefaultFromString(QString& text)
{
    QString body = text;
    if (body.endsWith(u';')) {
        body.chop(1);
    }
    const QStringList fields = TokenizeText(body, QStringLiteral(","));
    if (fields.size() < 7) {
        return false;
    }
    SetRect(LeadingNumber(fields[0]), LeadingNumber(fields[1]), LeadingNumber(fields[2]),
            LeadingNumber(fields[3]));
    SetTitle(DecodeEntityText(fields[4]));
    SetName(DecodeEntityText(fields[5]));
    m_nGroup = LeadingInt(fields[6]);
    text = fields.mid(7).join(u',');
    return true;
}

void CEntity::SetPropertyDialog(IPropertyDialog* dialog, unsigned templateId)
{
    m_pPropertyDlg = dialog;
    m_nPropertyDlgId = templateId;
}

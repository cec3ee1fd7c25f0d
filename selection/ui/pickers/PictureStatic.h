#pragma once

#include <QLabel>

class CPictureStatic;

// What a picture item asks of the strip that holds it.
class IPictureStaticOwner
{
public:
    virtual ~IPictureStaticOwner() = default;
    // The item was clicked; the strip acts on the item's position.
    virtual void OnPictureClicked(CPictureStatic* item) = 0;
    // The strip's hover tip with the text, at the cursor after the tip's delay; hidden.
    virtual void ShowTip(const QString& text) = 0;
    virtual void HideTip() = 0;
};

// One picture of the controller strip: it shows a controller's picture, centred, tells the
// strip when it is clicked and shows the notice of the controller it shows as a hover tip.
// The picture file is read again each time the item is shown or hidden.
class CPictureStatic : public QLabel
{
    Q_OBJECT

public:
    // Click mode 1: clicks reach the owner and hovering shows the notice; 0: a plain picture.
    CPictureStatic(IPictureStaticOwner* owner, const QString& picturePath, int clickMode, int width,
                   int height);

    // A hidden child of the parent whose left-middle point is (x, y).
    void CreateAt(QWidget* parent, int x, int y);
    void MoveTo(int x, int y);
    // Shows the picture file; an item whose file does not load shows none.
    virtual void LoadPicture();

    // The notice of the controller this item shows (translated when shown); empty: no tip.
    void SetNotice(const QString& notice) { m_szNotice = notice; }
    const QString& Notice() const { return m_szNotice; }
    const QString& PicturePath() const { return m_szPicturePath; }

    int m_nPosition = -1; // the item's index in its owner's items, set by the owner

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect rectAt(int x, int y) const;

    IPictureStaticOwner* m_pOwner; // not owned
    QString m_szPicturePath;
    int m_nClickMode;
    int m_nWidth;
    int m_nHeight;
    QString m_szNotice;
};

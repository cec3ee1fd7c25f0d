#pragma once

#include "diagrams/wiring/ElectricEntity.h"

// An indoor unit of the wiring diagram: its picture and title, its terminals P, Q and E
// above it, and its controller beside it when the controller is drawn.
class CElectricInEntity : public CElectricEntity
{
public:
    static constexpr int kWidth = 130;
    static constexpr int kHeight = 200;

    CElectricInEntity(const QString& title, const QString& picturePath);

    void Draw(QPainter& painter, const DiagramRect& rect) override;

    // The joint of the three terminals above the unit.
    QPoint Junction() const override;
    // Where the controller's connection leaves the unit's picture.
    QPoint ControlPoint() const;
    // The box the controller's picture is fitted into, below the control point.
    QRect ControllerPictureBox() const;

    // The controller shown beside the unit: its model (empty for none), whether the catalogue
    // draws it, and its picture file.
    void SetController(const QString& model, int draw, const QString& picturePath);
    QString GetControllerModel() const { return m_szControlModel; }
    int GetDrawController() const { return m_bDrawController; }
    QString GetControllerPicture() const { return m_szControlPicture; }

private:
    void DrawController(class CWiringPaint& paint, const class QImage& picture) const;

    QString m_szControlModel;
    int m_bDrawController = 0;
    QString m_szControlPicture;
};

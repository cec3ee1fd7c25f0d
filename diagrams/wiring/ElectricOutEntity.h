#pragma once

#include "diagrams/wiring/ElectricEntity.h"

#include <QStringList>

// The outdoor unit of the wiring diagram: one module, or the modules of a combination side by
// side, each with its picture and the terminals P, Q, E and H1, H2, E below it; red links join
// the first four modules. The rectangle holds every module, so the whole unit is hit, selected
// and kept inside the drawings written for the reports.
class CElectricOutEntity : public CElectricEntity
{
public:
    static constexpr int kSingleWidth = 60;
    static constexpr int kModuleWidth = 160;
    static constexpr int kModulePitch = 190;
    static constexpr int kHeight = 95;
    static constexpr int kLinkedModules = 4;

    // A single unit with its picture.
    CElectricOutEntity(const QString& title, const QString& picturePath);
    // A combination with the pictures of its modules in order.
    CElectricOutEntity(const QString& title, const QStringList& modulePictures);

    void Draw(QPainter& painter, const DiagramRect& rect) override;

    // A single unit with this picture (the modules are dropped).
    void SetPicture(const QString& path);
    // A combination of these modules; none makes a single unit without picture.
    void SetModulePictures(const QStringList& paths);
    const QStringList& ModulePictures() const { return m_ModulePictures; }
    int ModuleCount() const;
    // Module k's box: the rectangle for a single unit, else 160 wide every 190 from its left.
    QRect ModuleBox(int k) const;

    // The joint of the first module's P, Q and E, where the signal wire leaves.
    QPoint Junction() const override;
    // The joint of the first module's H1, H2 and E, where the link to the second module leaves.
    QPoint LinkJunction() const;
    // Joint 0 (P, Q, E) or 1 (H1, H2, E) of module k.
    QPoint ModuleJoint(int k, int joint) const;

private:
    QString ModulePicture(int k) const;
    // Where module k's picture lies as drawn; the module's box when it has none.
    QRect PictureArea(int k) const;
    void DrawModule(class CWiringPaint& paint, int k, bool title) const;

    QStringList m_ModulePictures;
};

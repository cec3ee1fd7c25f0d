#pragma once

#include "diagrams/EquipmentMap.h"
#include "diagrams/wiring/tests/WiringProject.h"

#include <QDir>
#include <QFile>

// Systems North (three indoor units) and South (two), and a catalogue of two units'
// controllers, a central controller and a building gateway whose pictures are in the bmp
// folder.
class ControllerProject : public WiringProject
{
protected:
    void SetUp() override
    {
        WiringProject::SetUp();
        north = System(QStringLiteral("North"), 3);
        south = System(QStringLiteral("South"), 2);
        CControllerCatalogue& catalogue = host.catalogue;
        catalogue.m_ControllerAr = {Style("WC-01", "wired.bmp", 1),
                                    Style("RC-01", "remote.bmp", 0)};
        catalogue.m_CentrAr = {Style("CC-64", "central.bmp", 1, "link_central.bmp")};
        catalogue.m_NetWorkAr = {Style("BG-MB", "bms.bmp", 1, "link_bms.bmp")};
        QDir().mkpath(folder.file(QStringLiteral("bmp")));
        for (const char* name : {"wired.bmp", "link_central.bmp"})
            QFile(folder.file(QStringLiteral("bmp/") + QLatin1String(name)))
                .open(QIODevice::WriteOnly);
    }

    static CControlStyle Style(const char* model, const char* bmp, int draw, const char* link = "")
    {
        CControlStyle style;
        style.m_szModel = QString::fromLatin1(model);
        style.m_szBmp = QString::fromLatin1(bmp);
        style.m_szLinkBmp = QString::fromLatin1(link);
        style.m_szControlName = QString::fromLatin1(model) + QStringLiteral(" name");
        style.m_bIsDraw = draw;
        return style;
    }

    // The node of line 1..5: North's three units, then South's two.
    CInUnitMap* Line(int line) const
    {
        return line <= 3 ? Indoor(north, line - 1) : Indoor(south, line - 4);
    }
    // The lines' controllers, "|" between lines.
    QString Models() const
    {
        QStringList models;
        for (int line = 1; line <= 5; ++line)
            models << Line(line)->m_szControlModel;
        return models.join(u'|');
    }
    QString DrawFlags() const
    {
        QString flags;
        for (int line = 1; line <= 5; ++line)
            flags += QString::number(Line(line)->m_bDrawController);
        return flags;
    }

    CUnitSystem* north = nullptr;
    CUnitSystem* south = nullptr;
};

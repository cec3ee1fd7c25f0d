#pragma once

class CProject;

// The unit settings dialog's three choices as list positions: the load unit (0 kW, 1 W,
// 2 Btu/h, 3 kcal/h), the length unit (0 m, 1 ft) and the price output (0 "YES", 1 "NO").
struct CUnitChoices
{
    int m_nLoadUnit = 0;
    int m_nLengthUnit = 0;
    int m_nOutputPrice = 0;

    // The project's choices. Without a price database prices cannot be output: the project's
    // price output is switched off at once, whatever the dialog's answer.
    static CUnitChoices FromProject(CProject& project, bool priceDatabaseExists);
    void ApplyTo(CProject& project) const;
};

// Price.mdb lies in the program folder.
bool PriceDatabaseExists();

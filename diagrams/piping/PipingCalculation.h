#pragma once

#include <QString>
#include <QStringList>

class CUnitSystem;
class IPipingCalculationHost;

// The piping calculation of one refrigerant system: checks the tree against the outdoor
// unit's limits, sizes the pipes, computes the additional charge, writes the result lines and
// the drawing images. Messages go to the user through the interaction seam; the windows
// around it are reached through the host. A system's "passed" mark is always the outcome of
// its last calculation.
class CPipingCalculation
{
public:
    explicit CPipingCalculation(IPipingCalculationHost* host = nullptr); // host not owned

    // 1 when every check passed and the results and images were written, else 0. With
    // resize 0 the sizes in the tree stay, unless some pipe has none yet: then the tree is
    // sized as with resize 1.
    int CalculateSystem(CUnitSystem* system, int resize);
    // The canvas command: the same checks in its own order, distributors and MS boxes
    // checked for empty outlets too, pipes always sized.
    void OnCalculate(CUnitSystem* system);

    // "result\image\<key name>.emf" below the program folder, created as needed.
    static QString ImagePath(const CUnitSystem& system);

private:
    class Run;
    IPipingCalculationHost& Host() const;

    IPipingCalculationHost* m_pHost;
};

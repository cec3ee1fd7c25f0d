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

    // 1 when every check passed and the results and images were written, else 0. The tree
    // is always sized again for what it is now: sizes left from an earlier tree would pass
    // where they no longer fit. With resize 0 the sizes and models the user chose by hand are
    // put back; with 1 they are replaced by the rule's. A failure empties the result panel.
    int CalculateSystem(CUnitSystem* system, int resize);
    // The canvas command: the same checks in its own order, the user's choices replaced.
    void OnCalculate(CUnitSystem* system);

    // "<key name>.emf" in the image folder of this window's results, created as needed.
    static QString ImagePath(const CUnitSystem& system);
    // The message that the drawing could not be written to the path.
    static QString ImageNotWrittenText(const QString& path);

    // How many calculations of a system were started; for tests.
    static int CalculationsStarted();

private:
    enum class Sizing
    {
        KeepHandChoices, // sized again, the user's own choices put back
        All,             // sized again, the user's own choices replaced
    };
    int Calculate(CUnitSystem* system, Sizing sizing);
    // The mark, the result lines and the result panel follow the outcome.
    void Conclude(CUnitSystem& system, bool passed);

    class Run;
    IPipingCalculationHost& Host() const;

    IPipingCalculationHost* m_pHost;
};

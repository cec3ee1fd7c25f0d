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
    // After an edit in a property dialog: the tree is sized again for what the edit changed,
    // keeping the sizes and models the user chose by hand, and checked with them.
    int CalculateAfterEdit(CUnitSystem* system);
    // The canvas command: the same checks in its own order, pipes always sized.
    void OnCalculate(CUnitSystem* system);

    // "result\image\<key name>.emf" below the program folder, created as needed.
    static QString ImagePath(const CUnitSystem& system);
    // The message that the drawing could not be written to the path.
    static QString ImageNotWrittenText(const QString& path);

    // How many calculations of a system were started; for tests.
    static int CalculationsStarted();

private:
    enum class Sizing
    {
        Keep,            // the sizes in the tree stay (sized only where none is)
        KeepHandChoices, // sized again, the user's own choices put back
        All,             // sized again, the user's own choices replaced
    };
    int Calculate(CUnitSystem* system, Sizing sizing);

    class Run;
    IPipingCalculationHost& Host() const;

    IPipingCalculationHost* m_pHost;
};

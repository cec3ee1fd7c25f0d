#pragma once

#include <QByteArray>
#include <vector>

class CProject;
class CUnitSystem;

// Which systems a calculation of every system may leave as they are: a system that passed
// from what it reads as it is now (its own digest, the project-wide values it reads, the
// language, the selection method) and whose drawing on disk is still
// the one it wrote keeps its result and its mark. Every calculation sizes the pipes again
// keeping the user's own choices, so such a result is what calculating again would give.
class CKeptResults
{
public:
    CKeptResults(const CProject& project, int selectionMode);
    // The selection method the project's host tells.
    explicit CKeptResults(const CProject& project);

    // Whether the system's last passed result stands for this calculation; its mark is then
    // set again, as a calculation of another system shown may have taken it. A result that
    // does not stand is forgotten.
    bool Stands(CUnitSystem& system);
    // The system was calculated by this calculation and passed.
    void Passed(CUnitSystem& system);
    // The system passed or stood, but its drawing could not be written after all: it has
    // neither result nor mark.
    void Failed(CUnitSystem& system);
    // Once every system is through: each result that stood or passed is kept from the project
    // as it now is (a calculation may have changed the sizes in it).
    void Keep();
    // Whether the system's mark still stands for what it reads now; nothing changes.
    bool StillStands(const CUnitSystem& system) const;

private:
    QByteArray Inputs() const;
    QByteArray CalculatedFrom(const CUnitSystem& system, const QByteArray& inputs) const;

    const CProject& m_project;
    int m_selectionMode;
    QByteArray m_inputs;
    std::vector<CUnitSystem*> m_kept;
    bool m_calculated = false;
};

// A system whose inputs changed since it passed (its tree, a unit, a room, the project's
// settings) is calculated no longer: its mark, its kept result and its result lines go, so that
// nothing shows it as passed until it is calculated again. Answers whether it lost them.
bool ForgetChangedResult(const CProject& project, CUnitSystem& system);
// The same for every system of the project; whether any lost them.
bool ForgetChangedResults(const CProject& project);

#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

class CProject;
class CUnitSystem;

// Which systems a calculation of every system may leave as they are: a system that passed
// from what it reads as it is now (its own digest, the project's settings with the steps
// reached left out, the language, the selection method) and whose drawing on disk is still
// the one it wrote keeps its result and its mark. A result whose pipes were sized again also stands
// for a calculation that keeps the sizes; one that kept them does not stand for a calculation that
// sizes again, as the sizes kept may be the user's own or older than the tree, and sizing
// again may change them and the drawing.
class CKeptResults
{
public:
    // resizing: the pipes of each system calculated are sized again.
    CKeptResults(const CProject& project, int selectionMode, bool resizing);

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

private:
    QByteArray Inputs() const;
    QByteArray CalculatedFrom(const CUnitSystem& system, const QByteArray& inputs) const;

    const CProject& m_project;
    int m_selectionMode;
    char m_sizing;
    QByteArray m_inputs;
    std::vector<std::pair<CUnitSystem*, char>> m_kept; // with how its pipes were sized
    bool m_calculated = false;
};

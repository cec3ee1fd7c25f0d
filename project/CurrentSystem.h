#pragma once

#include <QObject>

class CProject;
class CUnitSystem;

// The refrigerant system that the outdoor-unit page, the piping window and the editors work
// on. There is one per project, so whoever makes a system current makes it current for all.
// The project empties it before it frees that system or is cleared, so it never points at a
// freed system; holders that show the system listen to changed().
class CCurrentSystem : public QObject
{
    Q_OBJECT

public:
    explicit CCurrentSystem(const CProject& project);

    CUnitSystem* Get() const { return m_pSystem; }
    // False, and nothing changed, for a system the project does not hold; none is allowed.
    bool Set(CUnitSystem* system);

signals:
    // After every change of the current system, to none included.
    void changed(CUnitSystem* system);

private:
    friend class CProject;
    // Called by the project before it frees a system; none for all of them.
    void Forget(const CUnitSystem* system);

    const CProject& m_project;
    CUnitSystem* m_pSystem = nullptr;
};

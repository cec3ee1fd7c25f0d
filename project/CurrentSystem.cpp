#include "project/CurrentSystem.h"

#include "project/Project.h"

#include <algorithm>

CCurrentSystem::CCurrentSystem(const CProject& project) : m_project(project) {}

bool CCurrentSystem::Set(CUnitSystem* system)
{
    const auto& held = m_project.UnitSystems();
    if (system && std::none_of(held.begin(), held.end(),
                               [system](const auto& s) { return s.get() == system; }))
        return false;
    if (system != m_pSystem) {
        m_pSystem = system;
        emit changed(system);
    }
    return true;
}

void CCurrentSystem::Forget(const CUnitSystem* system)
{
    if (m_pSystem && (!system || system == m_pSystem)) {
        m_pSystem = nullptr;
        emit changed(nullptr);
    }
}

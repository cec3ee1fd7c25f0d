#include "diagrams/piping/ModulePipes.h"

#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/services/OutUnit.h"

std::vector<ModulePipe> ModulePipesOf(const COutUnit& unit)
{
    const std::pair<const QString*, const QString*> pairs[] = {
        {&unit.m_szModulePipe1, &unit.m_szModulePipeLength1},
        {&unit.m_szModulePipe2, &unit.m_szModulePipeLength2},
        {&unit.m_szModulePipe3, &unit.m_szModulePipeLength3}};
    std::vector<ModulePipe> pipes;
    for (const auto& [text, length] : pairs) {
        ModulePipe pipe;
        SplitString(pipe.sizes, *text, QStringLiteral(","));
        pipe.length = LeadingNumber(*length);
        pipes.push_back(pipe);
    }
    return pipes;
}

#include "diagrams/piping/Material.h"

#include "core/base/Translate.h"
#include "diagrams/piping/CalculationBatch.h"
#include "diagrams/piping/ModulePipes.h"
#include "diagrams/piping/PipeSizing.h"
#include "project/Project.h"

#include <algorithm>

namespace {

bool SameKeys(const CMUnit& line, const QString& model, const QString& product,
              const QString& series, const QString& refrigerant)
{
    return line.m_szModel == model && line.m_szProductName == product &&
           line.m_szContents == series && line.m_szRefrigerant == refrigerant;
}

bool SameKeys(const CMUnit& line, const CUnit& unit)
{
    return SameKeys(line, unit.m_szModel, unit.m_szProductName, unit.m_szContents,
                    unit.m_szRefrigerant);
}

bool SameKeys(const CMUnit& line, const CMUnit& other)
{
    return SameKeys(line, other.m_szModel, other.m_szProductName, other.m_szContents,
                    other.m_szRefrigerant);
}

// Adds n to the line of the model, or makes the line.
template <typename Line>
void AddCount(std::vector<std::unique_ptr<Line>>& lines, const QString& model, int n)
{
    for (const auto& line : lines) {
        if (line->m_szPart == model) {
            line->m_nCount += n;
            return;
        }
    }
    lines.push_back(std::make_unique<Line>(model, n));
}

// Every line of the other list added into this one by model.
template <typename Line>
void MergeCounts(std::vector<std::unique_ptr<Line>>& into,
                 const std::vector<std::unique_ptr<Line>>& from)
{
    for (const auto& line : from)
        AddCount(into, line->m_szPart, line->m_nCount);
}

template <typename Line, typename Empty> void RemoveLines(std::vector<Line>& lines, Empty empty)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(), empty), lines.end());
}

template <typename Line> int CountedAboveZero(const std::vector<std::unique_ptr<Line>>& lines)
{
    return int(
        std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l->m_nCount > 0; }));
}

} // namespace

CMUnit& CMUnit::CopyFrom(const CMUnit& other)
{
    m_szModel = other.m_szModel;
    m_szProductName = other.m_szProductName;
    m_szContents = other.m_szContents;
    m_szRefrigerant = other.m_szRefrigerant;
    m_nCount = other.m_nCount;
    m_szDescription = other.m_szDescription;
    m_szModules = other.m_szModules;
    return *this;
}

CMaterial::CMaterial(CUnitSystem* owner) : m_pOwner(owner) {}

void CMaterial::DestroyLists()
{
    m_PipeAr.clear();
    m_BranchAr.clear();
    m_UnitAr.clear();
    m_MSBoxAr.clear();
    m_MP4Ar.clear();
}

// One line per size: a pipe whose gas and second gas share a size adds its length twice to
// that one line, as it holds two tubes of it.
void CMaterial::AddPipe(const QString& size, double length)
{
    if (size.isEmpty())
        return;
    for (const auto& line : m_PipeAr) {
        if (SameSize(line->m_szSize, size)) {
            line->m_dbLength += length;
            return;
        }
    }
    if (length > 0)
        m_PipeAr.push_back(std::make_unique<CGasPipe>(size, length));
}

void CMaterial::AddUnitLine(const CUnit& unit, const QString& description)
{
    for (const auto& line : m_UnitAr)
        if (SameKeys(*line, unit))
            return;
    auto line = std::make_unique<CMUnit>();
    line->m_szModel = unit.m_szModel;
    line->m_szProductName = unit.m_szProductName;
    line->m_szContents = unit.m_szContents;
    line->m_szRefrigerant = unit.m_szRefrigerant;
    line->m_szDescription = description;
    if (unit.IsOutdoor())
        line->m_szModules = static_cast<const COutUnit&>(unit).GetModules();
    m_UnitAr.push_back(std::move(line));
}

void CMaterial::CountUnit(const CUnit& unit)
{
    for (const auto& line : m_UnitAr)
        if (SameKeys(*line, unit))
            ++line->m_nCount;
}

int CMaterial::BuildFromSystem()
{
    if (!m_pOwner)
        return 0;
    COutUnit& outdoor = m_pOwner->m_OutUnit;
    RebuildModules(outdoor);
    m_PipeAr.clear();
    m_BranchAr.clear();
    m_MSBoxAr.clear();
    m_MP4Ar.clear();

    const auto& nodes = m_pOwner->m_EquipmentAr;
    // The outdoor unit has no pipe of its own: whatever its record holds is no pipe laid.
    for (size_t i = 1; i < nodes.size(); ++i) {
        const CEquipmentMap& node = *nodes[i];
        const PIPE& pipe = node.m_Pipe;
        AddPipe(pipe.m_szGasPipe, pipe.m_dbLength);
        AddPipe(pipe.m_szLiquitPipe, pipe.m_dbLength);
        AddPipe(pipe.m_szGasPipe1, pipe.m_dbLength);
        const QString model = node.m_nStyle >= kBranchJoint
                                  ? static_cast<const CBranchMap&>(node).m_szModel
                                  : QString();
        if (node.m_nStyle == kBranchJoint)
            AddCount(m_BranchAr, model, 1);
        else if (node.m_nStyle == kMsBox)
            AddCount(m_MSBoxAr, model, 1);
        else if (node.m_nStyle == kDistributor)
            AddCount(m_MP4Ar, model, 1);
    }
    for (const auto& branch : outdoor.m_BranchAr)
        if (branch->m_nCount > 0)
            AddCount(m_BranchAr, branch->m_szPart, 1);
    for (const ModulePipe& pipe : ModulePipesOf(outdoor)) {
        if (pipe.sizes.size() == 2) {
            AddPipe(pipe.sizes[0], pipe.length);
            AddPipe(pipe.sizes[1], pipe.length);
        } else if (pipe.sizes.size() == 3) {
            AddPipe(pipe.sizes[0], pipe.length); // gas
            AddPipe(pipe.sizes[2], pipe.length); // liquid
            AddPipe(pipe.sizes[1], pipe.length); // second gas
        }
    }
    const int printable = int(std::count_if(m_PipeAr.begin(), m_PipeAr.end(),
                                            [](const auto& l) { return l->m_dbLength > 0; })) +
                          CountedAboveZero(m_BranchAr) + CountedAboveZero(m_MSBoxAr) +
                          CountedAboveZero(m_MP4Ar);

    m_UnitAr.clear();
    auto unitOf = [](const CEquipmentMap& node) -> const CUnit* {
        if (node.m_nStyle == kOutdoorUnit)
            return static_cast<const COutUnitMap&>(node).m_pOutUnit;
        if (node.m_nStyle == kIndoorUnit)
            return static_cast<const CInUnitMap&>(node).m_pUnit;
        return nullptr;
    };
    for (const auto& node : nodes)
        if (const CUnit* unit = unitOf(*node))
            AddUnitLine(*unit, Translate(unit->IsOutdoor() ? QStringLiteral("Outdoor Unit")
                                                           : QStringLiteral("Indoor Unit")));
    for (const auto& node : nodes)
        if (const CUnit* unit = unitOf(*node))
            CountUnit(*unit);
    return int(m_UnitAr.size()) + printable;
}

int CMaterial::BuildTotal(const CProject& project, CMaterial& total)
{
    total.DestroyLists();
    for (const auto& system : project.UnitSystems()) {
        if (!system)
            continue;
        CMaterial list(system.get());
        list.BuildFromSystem();
        for (const auto& line : list.m_UnitAr) {
            auto held = std::find_if(total.m_UnitAr.begin(), total.m_UnitAr.end(),
                                     [&](const auto& t) { return SameKeys(*t, *line); });
            if (held == total.m_UnitAr.end()) {
                auto added = std::make_unique<CMUnit>();
                added->CopyFrom(*line);
                added->m_nCount = 0;
                added->m_szModules.clear();
                total.m_UnitAr.push_back(std::move(added));
                held = total.m_UnitAr.end() - 1;
            }
            // By all four keys: one model sold in two series is two lines, each its own count.
            (*held)->m_nCount += line->m_nCount;
        }
        MergeCounts(total.m_BranchAr, list.m_BranchAr);
        for (const auto& line : list.m_PipeAr) {
            auto held =
                std::find_if(total.m_PipeAr.begin(), total.m_PipeAr.end(),
                             [&](const auto& t) { return SameSize(t->m_szSize, line->m_szSize); });
            if (held == total.m_PipeAr.end())
                total.m_PipeAr.push_back(
                    std::make_unique<CGasPipe>(line->m_szSize, line->m_dbLength));
            else
                (*held)->m_dbLength += line->m_dbLength;
        }
        MergeCounts(total.m_MSBoxAr, list.m_MSBoxAr);
        MergeCounts(total.m_MP4Ar, list.m_MP4Ar);
    }
    auto noCount = [](const auto& line) {
        return line->m_nCount == 0;
    };
    RemoveLines(total.m_BranchAr, noCount);
    RemoveLines(total.m_PipeAr, [](const auto& line) { return line->m_dbLength == 0.0; });
    RemoveLines(total.m_MSBoxAr, noCount);
    RemoveLines(total.m_MP4Ar, noCount);
    return int(total.m_UnitAr.size() + total.m_BranchAr.size() + total.m_PipeAr.size() +
               total.m_MSBoxAr.size() + total.m_MP4Ar.size());
}

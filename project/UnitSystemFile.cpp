#include "core/base/Files.h"
#include "core/base/IDPEx.h"
#include "core/base/Numbers.h"
#include "project/UnitSystem.h"
#include "selection/RowData.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

// Links saved for each kind, in slot order.
QStringList LinkKeys(int style)
{
    switch (style) {
    case kOutdoorUnit:
    case kMsBox:
        return {QStringLiteral("NEXTEQUIPMENT")};
    case kBranchJoint:
        return {QStringLiteral("RIGHT_EQUIPMENT"), QStringLiteral("LEFT_EQUIPMENT")};
    case kDistributor:
        return {QStringLiteral("NEXTEQUIPMENT1"), QStringLiteral("NEXTEQUIPMENT2"),
                QStringLiteral("NEXTEQUIPMENT3"), QStringLiteral("NEXTEQUIPMENT4")};
    default:
        return {};
    }
}

// The file keeps "@" for every diameter sign; it is read back as the data's sign.
QString StoredSize(const QString& size)
{
    return UnifyDiameterSign(size).replace(QChar(0x03A6), QLatin1Char('@'));
}

QString ReadSize(QString size)
{
    if (size.contains(QLatin1Char('@')))
        return size.replace(QLatin1Char('@'), QChar(0x03A6));
    if (size.contains(QLatin1Char('?')))
        return size.replace(QLatin1Char('?'), QChar(0x03A6));
    return UnifyDiameterSign(size);
}

int ChildCount(const CIDPEx* node, const char* key)
{
    int count = 0;
    node->GetInt(key, count);
    return std::clamp(count, 0, CInterDpData::kMaxChildren);
}

void SavePipe(const PIPE& pipe, CIDPEx* node)
{
    node->SetString("m_szLiquitPipe", StoredSize(pipe.m_szLiquitPipe));
    node->SetString("m_szGasPipe", StoredSize(pipe.m_szGasPipe));
    node->SetString("m_szGasPipe1", StoredSize(pipe.m_szGasPipe1));
    node->SetInt("m_nBowCount", pipe.m_nBowCount);
    node->SetInt("m_nValveCount", pipe.m_nValveCount);
    node->SetInt("m_nOilElbowCount", pipe.m_nOilElbowCount);
    node->SetDouble("m_dbLength", pipe.m_dbLength);
    // Every calculation sizes the pipes again and puts the user's own sizes back: they must
    // outlive the session. Written only when set, so other files keep their layout.
    if (pipe.m_nSizedByHand)
        node->SetInt("SizedByHand", pipe.m_nSizedByHand);
}

void LoadPipe(PIPE& pipe, const CIDPEx* node, bool threePipe)
{
    if (node->GetString("m_szLiquitPipe", pipe.m_szLiquitPipe))
        pipe.m_szLiquitPipe = ReadSize(pipe.m_szLiquitPipe);
    if (node->GetString("m_szGasPipe", pipe.m_szGasPipe))
        pipe.m_szGasPipe = ReadSize(pipe.m_szGasPipe);
    QString second;
    node->GetString("m_szGasPipe1", second);
    pipe.m_szGasPipe1 = threePipe ? ReadSize(second) : QString();
    node->GetInt("m_nBowCount", pipe.m_nBowCount);
    node->GetInt("m_nValveCount", pipe.m_nValveCount);
    node->GetInt("m_nOilElbowCount", pipe.m_nOilElbowCount);
    node->GetDouble("m_dbLength", pipe.m_dbLength);
    int byHand = 0;
    node->GetInt("SizedByHand", byHand);
    // Earlier files marked the whole pipe: the sizes it had, not an empty one.
    if (byHand == 1)
        byHand = (pipe.m_szLiquitPipe.isEmpty() ? 0 : kHandLiquid) |
                 (pipe.m_szGasPipe.isEmpty() ? 0 : kHandGas) |
                 (pipe.m_szGasPipe1.isEmpty() ? 0 : kHandGas1);
    pipe.m_nSizedByHand = byHand & (kHandLiquid | kHandGas | kHandGas1);
}

// Positions looked up while saving, each found once rather than by a search per link.
template <typename T> class Positions
{
public:
    void Add(const T* item, int position) { m_map.try_emplace(item, position); } // first wins
    int Of(const T* item) const
    {
        const auto found = m_map.find(item);
        return found == m_map.end() ? -1 : found->second;
    }

private:
    std::unordered_map<const T*, int> m_map;
};

struct SavePositions
{
    Positions<CEquipmentMap> nodes; // in the system's node list
    Positions<CUnit> systemRows;    // by unit, in the system's row list
    Positions<CUnit> projectRows;   // by unit, in the project's row list
};

void SaveNode(const SavePositions& at, const CEquipmentMap& node, CIDPEx* out)
{
    out->SetInt("m_nTemp", node.m_nTemp);
    out->SetInt("m_nWidth", node.m_nWidth);
    out->SetInt("m_nHeight", node.m_nHeight);
    out->SetString("m_szFileName", node.m_szFileName);
    out->SetInt("m_nStyle", node.m_nStyle);
    out->SetInt("m_nNo", node.m_nNo);
    out->SetInt("m_bSelected", node.m_bSelected[1]); // one key holds the second flag
    out->SetXYZ("m_Coordinate", node.m_Coordinate[0], node.m_Coordinate[1], node.m_Coordinate[2]);
    out->SetPoint("m_LeftPt", node.m_LeftPt.x(), node.m_LeftPt.y());
    out->SetPoint("m_RightPt", node.m_RightPt.x(), node.m_RightPt.y());
    out->SetPoint("m_TopPt", node.m_TopPt.x(), node.m_TopPt.y());
    out->SetPoint("m_BottomPt", node.m_BottomPt.x(), node.m_BottomPt.y());
    out->SetString("PIPE", QString());
    if (CIDPEx* pipe = out->GetChild("PIPE"))
        SavePipe(node.m_Pipe, pipe);

    const QStringList links = LinkKeys(node.m_nStyle);
    for (int slot = 0; slot < links.size(); ++slot)
        out->SetInt(links[slot], at.nodes.Of(node.Child(slot)));
    if (const auto* in = dynamic_cast<const CInUnitMap*>(&node)) {
        out->SetInt("InUnitIndex", in->m_pUnit ? at.systemRows.Of(in->m_pUnit) : -1);
        out->SetString("m_szControlModel", in->m_szControlModel);
        out->SetString("RoomName", in->m_szRoomName);
        if (in->m_bHasElePoint)
            out->SetPoint("ELE_POINT", in->m_ElePoint.x(), in->m_ElePoint.y());
    } else if (const auto* root = dynamic_cast<const COutUnitMap*>(&node)) {
        if (root->m_bHasElePoint)
            out->SetPoint("ELE_POINT", root->m_ElePoint.x(), root->m_ElePoint.y());
    } else if (const auto* branch = dynamic_cast<const CBranchMap*>(&node)) {
        out->SetString("Model", branch->m_szModel);
        if (branch->m_bModelByHand)
            out->SetInt("ModelByHand", 1);
        if (const auto* mp4 = dynamic_cast<const CMP4Map*>(branch))
            out->SetInt("Count", mp4->m_nCount);
    }
}

void LoadNode(CEquipmentMap& node, const CIDPEx* in, bool threePipe)
{
    in->GetInt("m_nTemp", node.m_nTemp);
    in->GetInt("m_nWidth", node.m_nWidth);
    in->GetInt("m_nHeight", node.m_nHeight);
    in->GetString("m_szFileName", node.m_szFileName);
    // A project saved in another program folder, or on another system, names the picture
    // there: the picture of that name in this program folder.
    const qsizetype folder = std::max(node.m_szFileName.lastIndexOf(QLatin1Char('/')),
                                      node.m_szFileName.lastIndexOf(QLatin1Char('\\')));
    if (folder >= 0 && !FileExists(node.m_szFileName))
        node.m_szFileName = GetBmpDirectory() + node.m_szFileName.mid(folder + 1);
    in->GetInt("m_nNo", node.m_nNo);
    in->GetInt("m_bSelected", node.m_bSelected[0]);
    node.m_bSelected[1] = node.m_bSelected[0];
    in->GetXYZ("m_Coordinate", node.m_Coordinate[0], node.m_Coordinate[1], node.m_Coordinate[2]);
    in->GetPoint("m_LeftPt", node.m_LeftPt);
    in->GetPoint("m_RightPt", node.m_RightPt);
    in->GetPoint("m_TopPt", node.m_TopPt);
    in->GetPoint("m_BottomPt", node.m_BottomPt);
    if (const CIDPEx* pipe = in->GetChild("PIPE"))
        LoadPipe(node.m_Pipe, pipe, threePipe);
    if (auto* unit = dynamic_cast<CInUnitMap*>(&node)) {
        unit->m_bHasElePoint = in->GetPoint("ELE_POINT", unit->m_ElePoint);
        in->GetString("RoomName", unit->m_szRoomName);
        in->GetString("m_szControlModel", unit->m_szControlModel);
    } else if (auto* root = dynamic_cast<COutUnitMap*>(&node)) {
        root->m_bHasElePoint = in->GetPoint("ELE_POINT", root->m_ElePoint);
    } else if (auto* branch = dynamic_cast<CBranchMap*>(&node)) {
        in->GetString("Model", branch->m_szModel);
        int byHand = 0;
        in->GetInt("ModelByHand", byHand);
        branch->m_bModelByHand = byHand != 0;
        if (auto* mp4 = dynamic_cast<CMP4Map*>(branch))
            in->GetInt("Count", mp4->m_nCount);
    }
}

// A saved link from a node's slot to the node at another position.
struct Link
{
    int parent;
    int slot;
    int child;
};

// The saved links the tree may keep, parents before children: a node hangs in the first slot
// that names it only, the outdoor unit nowhere, and a loop loses the link read last. Each
// step is linear in the nodes, so a file of any shape opens quickly; SetChild then refuses
// what would hang below the depth cap, and such a node heads a tree of its own.
std::vector<Link> ChooseLinks(const std::vector<CEquipmentMap*>& created,
                              const std::vector<const CIDPEx*>& sources)
{
    const int count = int(created.size());
    struct Parent
    {
        int parent = -1;
        int slot = -1;
        int order = -1; // of reading, for the loop rule
    };
    std::vector<Parent> parentOf(static_cast<size_t>(count));
    std::vector<std::vector<int>> childrenOf(static_cast<size_t>(count));
    int order = 0;
    auto claim = [&](int parent, int slot, int child) {
        if (child < 0 || child >= count || child == parent || !created[size_t(child)] ||
            created[size_t(child)]->m_nStyle == kOutdoorUnit || parentOf[size_t(child)].parent >= 0)
            return;
        parentOf[size_t(child)] = {parent, slot, order++};
        childrenOf[size_t(parent)].push_back(child);
    };
    for (int i = 0; i < count; ++i) {
        if (!created[size_t(i)])
            continue;
        const QStringList links = LinkKeys(created[size_t(i)]->m_nStyle);
        for (int slot = 0; slot < links.size(); ++slot) {
            int at = -1;
            sources[size_t(i)]->GetInt(links[slot], at);
            claim(i, slot, at);
        }
    }

    std::vector<Link> kept;
    std::vector<bool> reached(static_cast<size_t>(count), false);
    auto keepFrom = [&](int top) {
        reached[size_t(top)] = true;
        std::vector<int> pending{top};
        for (size_t next = 0; next < pending.size(); ++next) {
            const int node = pending[next];
            for (const int child : childrenOf[size_t(node)]) {
                if (parentOf[size_t(child)].parent != node)
                    continue; // the link that closed a loop
                kept.push_back({node, parentOf[size_t(child)].slot, child});
                reached[size_t(child)] = true;
                pending.push_back(child);
            }
        }
    };
    for (int i = 0; i < count; ++i)
        if (created[size_t(i)] && parentOf[size_t(i)].parent < 0)
            keepFrom(i);
    // What no top node reaches hangs on a loop: the loop's last link goes, its child heads.
    std::vector<int> walkedFrom(size_t(count), -1);
    for (int i = 0; i < count; ++i) {
        if (!created[size_t(i)] || reached[size_t(i)])
            continue;
        int node = i;
        while (walkedFrom[size_t(node)] != i) {
            walkedFrom[size_t(node)] = i;
            node = parentOf[size_t(node)].parent;
        }
        int last = node;
        for (int on = parentOf[size_t(node)].parent; on != node; on = parentOf[size_t(on)].parent)
            if (parentOf[size_t(on)].order > parentOf[size_t(last)].order)
                last = on;
        parentOf[size_t(last)] = {};
        keepFrom(last);
    }
    return kept;
}

// A root saved with the link -1 takes the list's second node. So does a root whose saved
// link gave it no child: it is saved with -1, and must open the same way again. Only once
// the saved links are in place, so that it takes no node from its saved parent; nothing
// hangs a root, so this link closes no loop.
void LinkChildlessRoots(const std::vector<std::unique_ptr<CEquipmentMap>>& nodes)
{
    if (nodes.size() < 2 || nodes[1]->m_pParent || nodes[1]->m_nStyle == kOutdoorUnit)
        return;
    for (auto root = nodes.rbegin(); root != nodes.rend(); ++root)
        if ((*root)->m_nStyle == kOutdoorUnit && (*root)->RealChildren().empty()) {
            (*root)->SetChild(0, nodes[1].get());
            return;
        }
}

} // namespace

void CUnitSystem::Save(CIDPEx* node, const RowList& projectRows) const
{
    node->SetString("m_szSystemName", m_szSystemName);
    node->SetInt("m_nSystemStyle", m_nSystemStyle);
    node->SetString("m_szContents", m_szContents);
    node->SetString("m_szRefrigerant", m_szRefrigerant);
    node->SetString("Unit", QString());
    if (CIDPEx* unit = node->GetChild("Unit"))
        m_OutUnit.Save(*unit);
    node->SetString("m_szEER", m_szEER);
    node->SetDouble("m_dbCoolInletWaterTempature", m_dbCoolInletWaterTempature);
    node->SetDouble("m_dbHeatInletWaterTempature", m_dbHeatInletWaterTempature);
    node->SetInt("m_bIsThree", m_bIsThree);
    node->SetInt("m_bIsMP4", m_bIsMP4);

    SavePositions at;
    for (size_t i = 0; i < projectRows.size(); ++i)
        at.projectRows.Add(&projectRows[i]->m_Unit, int(i));
    for (int i = 0; i < m_SystemRows.size(); ++i)
        if (m_SystemRows[i])
            at.systemRows.Add(&m_SystemRows[i]->m_Unit, i);
    for (size_t i = 0; i < m_EquipmentAr.size(); ++i)
        at.nodes.Add(m_EquipmentAr[i].get(), int(i));

    node->SetInt("RowList", int(m_SystemRows.size()));
    if (CIDPEx* rows = node->GetChild("RowList")) {
        rows->AddNumberedChildren(QStringLiteral("RowIndex"), int(m_SystemRows.size()));
        for (int i = 0; i < m_SystemRows.size(); ++i)
            rows->SetInt(FormatNumber("RowIndex%d", i),
                         at.projectRows.Of(&m_SystemRows[i]->m_Unit));
    }

    node->SetInt("EquipmentAr", int(m_EquipmentAr.size()));
    CIDPEx* nodes = node->GetChild("EquipmentAr");
    if (nodes)
        nodes->AddNumberedChildren(QStringLiteral("Equipment"), int(m_EquipmentAr.size()));
    for (size_t i = 0; nodes && i < m_EquipmentAr.size(); ++i) {
        if (CIDPEx* out = nodes->GetChild(FormatNumber("Equipment%d", int(i))))
            SaveNode(at, *m_EquipmentAr[i], out);
    }
}

void CUnitSystem::Load(const CIDPEx* node, const RowList& projectRows)
{
    DeleteAllEquipment();
    m_SystemRows.clear();
    node->GetString("m_szSystemName", m_szSystemName);
    node->GetInt("m_nSystemStyle", m_nSystemStyle);
    node->GetString("m_szContents", m_szContents);
    node->GetString("m_szRefrigerant", m_szRefrigerant);
    node->GetString("m_szEER", m_szEER);
    node->GetDouble("m_dbCoolInletWaterTempature", m_dbCoolInletWaterTempature);
    node->GetDouble("m_dbHeatInletWaterTempature", m_dbHeatInletWaterTempature);
    node->GetInt("m_bIsThree", m_bIsThree);
    node->GetInt("m_bIsMP4", m_bIsMP4);
    if (const CIDPEx* unit = node->GetChild("Unit"))
        m_OutUnit.Load(*unit);

    // Saved row positions stay as saved, so a dropped row shifts no indoor unit's row.
    std::vector<CRowData*> savedRows;
    std::unordered_set<const CRowData*> listed;
    if (const CIDPEx* rows = node->GetChild("RowList")) {
        const int count = ChildCount(node, "RowList");
        for (int i = 0; i < count; ++i) {
            int at = -1;
            rows->GetInt(FormatNumber("RowIndex%d", i), at);
            CRowData* row =
                at >= 0 && at < int(projectRows.size()) ? projectRows[size_t(at)].get() : nullptr;
            if (row && !listed.insert(row).second)
                row = nullptr; // listed once only
            savedRows.push_back(row);
            if (row)
                m_SystemRows.append(row);
        }
    }

    const CIDPEx* nodes = node->GetChild("EquipmentAr");
    if (!nodes)
        return;
    const int count = ChildCount(node, "EquipmentAr");
    std::vector<CEquipmentMap*> created(size_t(count), nullptr);
    std::vector<const CIDPEx*> sources(size_t(count), nullptr);
    std::unordered_set<const CUnit*> shown;
    for (int i = 0; i < count; ++i) {
        const CIDPEx* in = nodes->GetChild(FormatNumber("Equipment%d", i));
        int style = kEmptySlot;
        if (!in || !in->GetInt("m_nStyle", style))
            continue;
        auto made = CreateEquipmentNode(style);
        if (!made)
            continue;
        LoadNode(*made, in, m_bIsThree != 0);
        if (auto* unit = dynamic_cast<CInUnitMap*>(made.get())) {
            int at = -1;
            in->GetInt("InUnitIndex", at);
            CRowData* row = at >= 0 && at < int(savedRows.size()) ? savedRows[size_t(at)] : nullptr;
            if (!row || !shown.insert(&row->m_Unit).second)
                continue; // no unit to show, or shown already
            unit->m_pUnit = &row->m_Unit;
        } else if (auto* root = dynamic_cast<COutUnitMap*>(made.get())) {
            root->m_pOutUnit = &m_OutUnit;
        }
        made->m_pSystem = this;
        created[size_t(i)] = made.get();
        sources[size_t(i)] = in;
        m_EquipmentAr.push_back(std::move(made));
    }
    for (const Link& link : ChooseLinks(created, sources))
        created[size_t(link.parent)]->SetChild(link.slot, created[size_t(link.child)]);
    LinkChildlessRoots(m_EquipmentAr);
}

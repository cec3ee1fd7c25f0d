#include "diagrams/pipedraw/tests/TreeText.h"

#include "core/base/Numbers.h"
#include "diagrams/EquipmentMap.h"
#include "project/UnitSystem.h"

#include <QSet>
#include <stdexcept>

namespace {

class Parser
{
public:
    Parser(CUnitSystem& system, const QString& text,
           const std::function<CUnit*(const QString&)>& makeUnit)
        : m_System(system), m_Text(QString(text).remove(QLatin1Char(' '))), m_MakeUnit(makeUnit)
    {}

    QHash<QString, CEquipmentMap*> Run()
    {
        CEquipmentMap* root = m_System.m_EquipmentAr.front().get();
        Expect(QStringLiteral("OU"));
        Suffixes(root);
        Expect(QStringLiteral("("));
        Node(*root, 0);
        Expect(QStringLiteral(")"));
        return m_Names;
    }

private:
    void Expect(const QString& what)
    {
        if (!m_Text.mid(m_Pos).startsWith(what))
            throw std::runtime_error("tree text: expected " + what.toStdString() + " at " +
                                     std::to_string(m_Pos));
        m_Pos += int(what.size());
    }
    QChar Peek() const { return m_Pos < m_Text.size() ? m_Text[m_Pos] : QChar(); }
    QString Word()
    {
        const int start = m_Pos;
        while (Peek().isLetterOrNumber() || Peek() == QLatin1Char('.'))
            ++m_Pos;
        return m_Text.mid(start, m_Pos - start);
    }

    // The node written at the position, hung into the parent's slot.
    void Node(CEquipmentMap& parent, int slot)
    {
        const QChar kind = Peek();
        ++m_Pos;
        if (kind == QLatin1Char('_'))
            return Suffixes(parent.Child(slot));
        std::unique_ptr<CEquipmentMap> node;
        CUnit* unit = nullptr;
        if (kind == QLatin1Char('I')) {
            unit = m_MakeUnit(Word());
            node = std::make_unique<CInUnitMap>();
            static_cast<CInUnitMap&>(*node).m_pUnit = unit;
        } else if (kind == QLatin1Char('J')) {
            node = std::make_unique<CMP2Map>();
        } else if (kind == QLatin1Char('M')) {
            node = std::make_unique<CMSMap>();
        } else if (kind == QLatin1Char('D')) {
            node = std::make_unique<CMP4Map>();
            const QString count = Word();
            if (!count.isEmpty())
                static_cast<CMP4Map&>(*node).m_nCount = count.toInt();
        } else {
            throw std::runtime_error("tree text: unknown kind at " + std::to_string(m_Pos));
        }
        CEquipmentMap* added = node.get();
        m_System.AddEquipment(std::move(node));
        parent.SetChild(slot, added);
        Suffixes(added);
        if (Peek() == QLatin1Char('(')) {
            ++m_Pos;
            for (int child = 0;; ++child) {
                Node(*added, child);
                if (Peek() != QLatin1Char(','))
                    break;
                ++m_Pos;
            }
            Expect(QStringLiteral(")"));
        }
        Suffixes(added);
    }

    void Suffixes(CEquipmentMap* node)
    {
        if (Peek() == QLatin1Char(':')) {
            ++m_Pos;
            node->m_Pipe.m_dbLength = Word().toDouble();
        }
        if (Peek() == QLatin1Char('@')) {
            ++m_Pos;
            m_Names.insert(Word(), node);
        }
    }

    CUnitSystem& m_System;
    QString m_Text;
    const std::function<CUnit*(const QString&)>& m_MakeUnit;
    int m_Pos = 0;
    QHash<QString, CEquipmentMap*> m_Names;
};

QString Text(const CEquipmentMap* node)
{
    QString text;
    switch (node->m_nStyle) {
    case kEmptySlot:
        return QStringLiteral("_");
    case kIndoorUnit: {
        const CUnit* unit = static_cast<const CInUnitMap*>(node)->m_pUnit;
        text = QStringLiteral("I") + (unit ? unit->m_szModel : QStringLiteral("?"));
        break;
    }
    case kBranchJoint:
        text = QStringLiteral("J");
        break;
    case kMsBox:
        text = QStringLiteral("M");
        break;
    case kDistributor: {
        const int count = static_cast<const CMP4Map*>(node)->m_nCount;
        text = count == 4 ? QStringLiteral("D") : QStringLiteral("D%1").arg(count);
        break;
    }
    default:
        text = QStringLiteral("?");
    }
    if (node->SlotCount() > 0) {
        QStringList children;
        for (int slot = 0; slot < node->SlotCount(); ++slot)
            children << Text(node->Child(slot));
        text += QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    if (node->m_Pipe.m_dbLength != 3.0)
        text += FormatNumber(":%g", node->m_Pipe.m_dbLength);
    return text;
}

void Walk(const CEquipmentMap* node, QList<const CEquipmentMap*>& seen, QString& fault)
{
    for (int slot = 0; slot < node->SlotCount(); ++slot) {
        const CEquipmentMap* child = node->Child(slot);
        if (!child) {
            fault += QStringLiteral("a null slot; ");
            continue;
        }
        if (child->m_pParent != node)
            fault += QStringLiteral("a child whose parent link is wrong; ");
        if (child->m_nStyle == kEmptySlot)
            continue;
        seen.append(child);
        Walk(child, seen, fault);
    }
}

} // namespace

QHash<QString, CEquipmentMap*> BuildTree(CUnitSystem& system, const QString& text,
                                         const std::function<CUnit*(const QString&)>& makeUnit)
{
    return Parser(system, text, makeUnit).Run();
}

QString TreeText(const CUnitSystem& system)
{
    if (system.m_EquipmentAr.empty())
        return {};
    const CEquipmentMap* root = system.m_EquipmentAr.front().get();
    return QStringLiteral("OU(") + Text(root->Child(0)) + QLatin1Char(')');
}

QString TreeFault(const CUnitSystem& system)
{
    if (system.m_EquipmentAr.empty())
        return QStringLiteral("no root");
    const CEquipmentMap* root = system.m_EquipmentAr.front().get();
    QList<const CEquipmentMap*> seen{root};
    QString fault;
    if (root->m_nStyle != kOutdoorUnit || root->m_pParent)
        fault += QStringLiteral("the first node is no root; ");
    Walk(root, seen, fault);
    QSet<const CEquipmentMap*> listed;
    for (const auto& node : system.m_EquipmentAr) {
        listed.insert(node.get());
        if (!seen.contains(node.get()))
            fault += QStringLiteral("a listed node outside the tree; ");
        if (node->m_pSystem != &system)
            fault += QStringLiteral("a node of another system; ");
    }
    if (size_t(listed.size()) != system.m_EquipmentAr.size())
        fault += QStringLiteral("a node listed twice; ");
    for (const CEquipmentMap* node : seen)
        if (!listed.contains(node))
            fault += QStringLiteral("a node in the tree but not listed; ");
    if (seen.size() != QSet<const CEquipmentMap*>(seen.begin(), seen.end()).size())
        fault += QStringLiteral("a node hanging twice; ");
    return fault;
}

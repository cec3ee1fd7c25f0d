#include "selection/ui/browse/BrowseTree.h"

#include "core/base/tests/PrintQString.h"
#include "selection/ui/browse/tests/BrowseFixture.h"

namespace {

// "text" of an item and its children, "(table)" after a product: the tree in one line.
QString Outline(const BrowseTreeItem& item)
{
    QString text = item.text;
    if (!item.table.isEmpty())
        text += QStringLiteral("(%1)").arg(item.table);
    if (item.children.empty())
        return text;
    QStringList children;
    for (const BrowseTreeItem& child : item.children)
        children.append(Outline(child));
    return text + QStringLiteral("[") + children.join(QLatin1Char(' ')) + QStringLiteral("]");
}

QStringList Outlines(const std::vector<BrowseTreeItem>& roots)
{
    QStringList lines;
    for (const BrowseTreeItem& root : roots)
        lines.append(Outline(root));
    return lines;
}

using BrowseTree = BrowseFixture;

TEST_F(BrowseTree, VrfSeriesListTheirOutdoorThenIndoorProducts)
{
    Open(IndexSql(R"(
        INSERT INTO "_INDEX" VALUES (1, 'A_WALL', 'WALL', 'A', 'R410A', 'IN', 'VRF', 'NO');
        INSERT INTO "_INDEX" VALUES (2, 'A_OUT', 'OUT-8', 'A', 'R410A', 'OUT', 'VRF', 'NO');
        INSERT INTO "_INDEX" VALUES (3, 'A_OLD', 'OLD', 'A', 'R410A', 'IN', 'VRF', 'YES');
        INSERT INTO "_INDEX" VALUES (4, 'B_DUCT', 'DUCT', 'B', 'R32', 'IN', 'VRF', 'NO');
        INSERT INTO "_INDEX" VALUES (5, '', 'NOTABLE', 'B', 'R32', 'OUT', 'VRF', 'NO');)"));
    // Without MULTI and UNIT families the tree has only the VRF root; hidden rows are left out.
    EXPECT_EQ(Outlines(BuildBrowseTree(index)),
              QStringList{"VRF[A[Outdoor Units[OUT-8(A_OUT)] Indoor Units[WALL(A_WALL)]] "
                          "B[Outdoor Units[NOTABLE] Indoor Units[DUCT(B_DUCT)]]]"});
}

TEST_F(BrowseTree, MultiAndUnitFamiliesShowTheirOneOutdoorProduct)
{
    Open(IndexSql(R"(
        INSERT INTO "_INDEX" VALUES (1, 'U_OUT', 'U-OUT', 'S', 'R32', 'OUT', 'UNIT', 'NO');
        INSERT INTO "_INDEX" VALUES (2, 'U_IN', 'U-IN', 'S', 'R32', 'IN', 'UNIT', 'NO');
        INSERT INTO "_INDEX" VALUES (3, 'M_IN', 'M-IN', 'S', 'R32', 'IN', 'MULTI', 'NO');
        INSERT INTO "_INDEX" VALUES (4, 'V_OUT', 'V-OUT', 'S', 'R410A', 'OUT', 'VRF', 'NO');
        INSERT INTO "_INDEX" VALUES (5, 'M_OUT', 'M-OUT', 'S', 'R32', 'OUT', 'MULTI', 'NO');
        INSERT INTO "_INDEX" VALUES (6, 'M_OUT2', 'M-OUT', 'S', 'R22', 'OUT', 'MULTI', 'NO');)"));
    EXPECT_EQ(Outlines(BuildBrowseTree(index)),
              (QStringList{"VRF[S[Outdoor Units[V-OUT(V_OUT)] Indoor Units]]",
                           // Two families of one series: each finds its own refrigerant's row.
                           "MULTI[S[Outdoor Units[M-OUT(M_OUT)] Indoor Units[M-IN(M_IN)]] "
                           "S[Outdoor Units[M-OUT(M_OUT2)] Indoor Units]]",
                           "UNITARY[S[Outdoor Units[U-OUT(U_OUT)] Indoor Units[U-IN(U_IN)]]]"}));
}

} // namespace

// Trees made, freed and made again in any order keep their own nodes: node memory is reused,
// never shared between live trees.
#include "core/base/IDPEx.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// More nodes than one slab of the pool holds.
constexpr int kNodes = 6000;

std::unique_ptr<CIDPEx> Tree(int tag)
{
    auto tree = std::make_unique<CIDPEx>();
    for (int i = 0; i < kNodes; ++i)
        tree->SetInt(QString::number(i), tag * kNodes + i);
    return tree;
}

void ExpectTree(const CIDPEx& tree, int tag)
{
    ASSERT_EQ(tree.ChildCount(), kNodes);
    for (int i = 0; i < kNodes; ++i) {
        int value = -1;
        ASSERT_EQ(tree.GetInt(QString::number(i), value), 1) << tag << ' ' << i;
        ASSERT_EQ(value, tag * kNodes + i) << tag << ' ' << i;
    }
}

TEST(NodePool, LiveTreesKeepTheirNodesWhileOthersComeAndGo)
{
    // Each step makes or frees one tree; after each, every live tree still reads as made.
    struct Step
    {
        int tag;
        bool make;
    };
    const Step steps[] = {
        {1, true},  {2, true},  {1, false}, {3, true}, // a tree in freed nodes beside a live one
        {2, false}, {3, false},                        // every node back
        {4, true},  {5, true},  {4, false}, {6, true}, {5, false}, {7, true},
    };
    std::vector<std::pair<int, std::unique_ptr<CIDPEx>>> live;
    for (const Step& step : steps) {
        if (step.make) {
            live.emplace_back(step.tag, Tree(step.tag));
        } else {
            std::erase_if(live, [&](const auto& tree) { return tree.first == step.tag; });
        }
        for (const auto& [tag, tree] : live)
            ExpectTree(*tree, tag);
    }
}

} // namespace

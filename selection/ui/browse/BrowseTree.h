#pragma once

#include <QString>
#include <vector>

class CProductIndex;

// One item of the browser's tree. A product item names the table of its models; the family,
// series and "Outdoor Units" / "Indoor Units" items name none.
struct BrowseTreeItem
{
    QString text;
    QString table;
    std::vector<BrowseTreeItem> children;
};

// The product families of the index as the browser lists them: "VRF", then "MULTI" and
// "UNITARY" when the index has such families; under each family its series in index order,
// under a series Translate("Outdoor Units") and Translate("Indoor Units"), and under those the
// product names. A product keeps the table of its own index row, so the tree reaches the
// table the user chose even when two rows share their texts.
std::vector<BrowseTreeItem> BuildBrowseTree(const CProductIndex& index);

// Reads arbitrary bytes as a node-tree file. A file that loads must survive reading every
// node and must write back to bytes that load to the same tree.
#include "core/base/IDPEx.h"

#include <cstdlib>

namespace {

void ReadEverything(const CIDPEx& node)
{
    for (int i = 0; i < node.ChildCount(); ++i) {
        const QString name = node.ChildName(i);
        int n = 0;
        double d = 0;
        QString s;
        QPoint p;
        node.GetInt(name, n);
        node.GetDouble(name, d);
        node.GetString(name, s);
        node.GetPoint(name, p);
        ReadEverything(*node.ChildAt(i));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CIDPEx tree;
    if (!tree.ReadImage(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))) {
        if (tree.ChildCount() != 0 || tree.ValueLength() != 0)
            std::abort();
        return 0;
    }
    ReadEverything(tree);

    QByteArray first, second;
    if (!tree.Serialize(first))
        std::abort();
    CIDPEx again;
    if (!again.Parse(first) || !again.Serialize(second) || first != second)
        std::abort();
    return 0;
}

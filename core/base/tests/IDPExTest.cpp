// Keys, values and order of the node-tree store, in memory.
#include "core/base/IDPEx.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList ChildNames(const CInterDpData& node)
{
    QStringList names;
    for (int i = 0; i < node.ChildCount(); ++i)
        names << node.ChildName(i);
    return names;
}

} // namespace

TEST(IDPExKeys, PathsSkipEmptyPartsAndAddressTheSameNode)
{
    CIDPEx tree;
    ASSERT_EQ(tree.SetInt("A\\B", 5), 1);
    const char* const same[] = {"A\\B", "\\A\\B", "A\\\\B", "A\\B\\", "\\\\A\\\\\\B\\\\"};
    for (const char* key : same) {
        int v = 0;
        EXPECT_EQ(tree.GetInt(key, v), 1) << key;
        EXPECT_EQ(v, 5) << key;
    }
    EXPECT_EQ(tree.GetChild(""), &tree);
    EXPECT_EQ(tree.GetChild("\\\\"), &tree);
    EXPECT_EQ(tree.GetChild("A")->GetChild("B"), tree.GetChild("A\\B"));
}

TEST(IDPExKeys, SetterCreatesPathWithoutValues)
{
    CIDPEx tree;
    tree.SetInt("A\\B", 5);
    const CIDPEx* a = tree.GetChild("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ValueLength(), 0);
    QString text = "unchanged";
    EXPECT_EQ(tree.GetString("A", text), 1);
    EXPECT_EQ(text, QString());
}

TEST(IDPExKeys, GettersOfMissingKeysKeepOutputAndCreateNothing)
{
    CIDPEx tree;
    tree.SetInt("A", 1);
    int i = 7;
    double d = 2.5;
    QString s = "keep";
    QPoint p(3, 4);
    double x = 1, y = 2, z = 3;
    for (const char* key : {"B", "A\\B", "B\\A"}) {
        EXPECT_EQ(tree.GetInt(key, i), 0);
        EXPECT_EQ(tree.GetDouble(key, d), 0);
        EXPECT_EQ(tree.GetString(key, s), 0);
        EXPECT_EQ(tree.GetPoint(key, p), 0);
        EXPECT_EQ(tree.GetXYZ(key, x, y, z), 0);
        EXPECT_EQ(tree.GetChild(key), nullptr);
    }
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(p, QPoint(3, 4));
    EXPECT_EQ(x + y + z, 6);
    EXPECT_EQ(ChildNames(tree), QStringList{"A"});
    EXPECT_EQ(tree.GetChild("A")->ChildCount(), 0);
}

TEST(IDPExKeys, QStringAndNonAsciiKeysMatchUtf8Keys)
{
    CIDPEx tree;
    tree.SetInt(QString("楼层\\0"), 3);
    int v = 0;
    EXPECT_EQ(tree.GetInt("楼层\\0", v), 1);
    EXPECT_EQ(v, 3);
    tree.SetInt(QLatin1StringView("caf\xE9"), 4);
    EXPECT_EQ(tree.GetInt(QString::fromUtf8("café"), v), 1);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(tree.GetInt(QStringLiteral(u"\\楼层\\0\\"), v), 1);
}

TEST(IDPExKeys, NamesLongerThanTheFormatHoldsAreCutAtACharacterBoundary)
{
    struct Case
    {
        QString name;
        qsizetype keptChars;
    };
    const Case cases[] = {
        {QString(255, 'a'), 255},
        {QString(300, 'a'), 255},
        {QString(100, QChar(0x4E2D)), 85}, // 3 bytes each: 255 bytes hold 85
        {QString("a") + QString(100, QChar(0x4E2D)), 85},
    };
    for (const Case& c : cases) {
        CIDPEx tree;
        ASSERT_EQ(tree.SetInt(c.name, 9), 1);
        ASSERT_EQ(tree.ChildCount(), 1);
        EXPECT_EQ(tree.ChildName(0), c.name.left(c.keptChars));
        EXPECT_LE(tree.ChildName(0).toUtf8().size(), 255);
        int v = 0;
        EXPECT_EQ(tree.GetInt(c.name, v), 1); // the same key finds it again
        EXPECT_EQ(v, 9);
    }
}

TEST(IDPExOrder, ChildrenAreSortedByUtf16CodeUnits)
{
    struct Case
    {
        QStringList inserted;
        QStringList held;
    };
    const Case cases[] = {
        {{"2", "10", "1"}, {"1", "10", "2"}},
        {{"11", "2", "0", "10", "1"}, {"0", "1", "10", "11", "2"}},
        {{"m_bLoad", "VER", "UnitSystem", "RowListContent", "Control", "Building"},
         {"Building", "Control", "RowListContent", "UnitSystem", "VER", "m_bLoad"}},
        {{"abc", "a", "ab"}, {"a", "ab", "abc"}},
        // Beyond U+FFFF sorts between U+D7FF and U+E000 in UTF-16, unlike UTF-8 bytes.
        {{QString(QChar(0xFFFD)), QString::fromUtf8("😀"), QString::fromUtf8("中"), "z"},
         {"z", QString::fromUtf8("中"), QString::fromUtf8("😀"), QString(QChar(0xFFFD))}},
    };
    for (const Case& c : cases) {
        CIDPEx tree;
        for (int i = 0; i < c.inserted.size(); ++i)
            tree.SetInt(c.inserted[i], i);
        EXPECT_EQ(ChildNames(tree), c.held);
        for (int i = 0; i < c.inserted.size(); ++i) {
            int v = -1;
            EXPECT_EQ(tree.GetInt(c.inserted[i], v), 1) << c.inserted[i].toStdString();
            EXPECT_EQ(v, i);
        }
    }
}

TEST(IDPExOrder, NumberedChildrenAreAddedInTheStoresOrder)
{
    CIDPEx list;
    list.SetInt("Row3", 7); // one there already keeps its value
    list.AddNumberedChildren(QStringLiteral("Row"), 12);
    EXPECT_EQ(ChildNames(list), QStringList({"Row0", "Row1", "Row10", "Row11", "Row2", "Row3",
                                             "Row4", "Row5", "Row6", "Row7", "Row8", "Row9"}));
    int kept = 0;
    EXPECT_EQ(list.GetInt("Row3", kept), 1);
    EXPECT_EQ(kept, 7);
    QString empty = QStringLiteral("x");
    EXPECT_EQ(list.GetString("Row11", empty), 1);
    EXPECT_EQ(empty, QString());
    CIDPEx bare;
    bare.AddNumberedChildren(QString(), 0);
    EXPECT_EQ(bare.ChildCount(), 0);
}

TEST(IDPExValues, SettingAgainReplacesInPlaceAndKeepsChildren)
{
    CIDPEx tree;
    tree.SetString("List", "2");
    tree.SetInt("List\\0", 10);
    tree.SetInt("List\\1", 11);
    tree.SetInt("Z", 0);
    tree.SetInt("List", 3);
    EXPECT_EQ(ChildNames(tree), (QStringList{"List", "Z"}));
    int n = 0, first = 0;
    EXPECT_EQ(tree.GetInt("List", n), 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(tree.GetInt("List\\0", first), 1);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(tree.GetChild("List")->ChildCount(), 2);
}

TEST(IDPExValues, TextFormReservesRoomForUtf8)
{
    struct Case
    {
        QString text;
        int length;       // value length
        QByteArray start; // UTF-8 and its zero byte
    };
    const Case cases[] = {
        {"", 2, QByteArray("\0", 1)},
        {"abc", 8, QByteArray("abc\0", 4)},
        {QString::fromUtf8("中文"), 7, QByteArray("中文\0", 7)},     // 2n + 2 = 6 < 6 + 1
        {QString::fromUtf8("a中"), 6, QByteArray("a中\0", 5)},       // 2n + 2 wins
        {QString::fromUtf8("😀"), 6, QByteArray("😀\0", 5)},           // two UTF-16 units
        {QString(16382, 'x'), 32766, QByteArray(16382, 'x') + '\0'}, // the longest that fits
    };
    for (const Case& c : cases) {
        CIDPEx tree;
        tree.SetString("t", c.text);
        const QByteArrayView value = tree.GetChild("t")->Value();
        EXPECT_EQ(value.size(), c.length) << c.text.left(10).toStdString();
        EXPECT_EQ(value.first(c.start.size()), c.start);
        for (qsizetype i = c.start.size(); i < value.size(); ++i)
            EXPECT_EQ(value[i], '\0');
        QString back;
        EXPECT_EQ(tree.GetString("t", back), 1);
        EXPECT_EQ(back, c.text);
    }
}

TEST(IDPExValues, OverlongTextsAreCutToFitTheValueLength)
{
    const QString pair = QString::fromUtf8("😀");
    struct Case
    {
        QString text;
        QString kept;
    };
    const Case cases[] = {
        {QString(16383, 'x'), QString(16382, 'x')},
        {QString(100000, 'x'), QString(16382, 'x')},
        // 3 UTF-8 bytes each: 32766 bytes and the zero byte hold 10922 characters.
        {QString(11000, QChar(0x4E2D)), QString(10922, QChar(0x4E2D))},
        // A surrogate pair across the cut goes as a whole.
        {QString(16381, 'x') + pair, QString(16381, 'x')},
        {QString(10921, QChar(0x4E2D)) + pair, QString(10921, QChar(0x4E2D))},
    };
    for (const Case& c : cases) {
        CIDPEx tree;
        ASSERT_EQ(tree.SetString("t", c.text), 1);
        EXPECT_LE(tree.GetChild("t")->ValueLength(), CInterDpData::kMaxValueLength);
        QString back;
        tree.GetString("t", back);
        EXPECT_EQ(back.size(), c.kept.size());
        EXPECT_EQ(back, c.kept);
    }
}

TEST(IDPExValues, NumbersAreReadOnlyFromValuesOfTheirSize)
{
    CIDPEx tree;
    tree.SetInt("i", -7);
    tree.SetDouble("d", 0.1);
    tree.SetString("s", "12");
    tree.SetInt("n\\child", 1);
    const char two[2] = {1, 2};
    tree.SetValue("short", 2, two);

    int i = 99;
    double d = 9.5;
    EXPECT_EQ(tree.GetInt("i", i), 1);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(tree.GetDouble("d", d), 1);
    EXPECT_EQ(d, 0.1);
    i = 99;
    d = 9.5;
    for (const char* key : {"d", "s", "n", "short"})
        EXPECT_EQ(tree.GetInt(key, i), 0) << key;
    for (const char* key : {"i", "s", "n", "short"})
        EXPECT_EQ(tree.GetDouble(key, d), 0) << key;
    EXPECT_EQ(i, 99);
    EXPECT_EQ(d, 9.5);
}

TEST(IDPExValues, PointsAndTriplesUseChildren)
{
    CIDPEx tree;
    tree.SetPoint("P", -3, 40000);
    tree.SetXYZ("V", 1.5, -2.25, 1e300);
    for (const char* key : {"P", "V"})
        EXPECT_EQ(tree.GetChild(key)->Value(), QByteArrayView("\0\0", 2)) << key;
    EXPECT_EQ(ChildNames(*tree.GetChild("P")), (QStringList{"X", "Y"}));
    EXPECT_EQ(ChildNames(*tree.GetChild("V")), (QStringList{"X", "Y", "Z"}));

    QPoint p;
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(tree.GetPoint("P", p), 1);
    EXPECT_EQ(p, QPoint(-3, 40000));
    EXPECT_EQ(tree.GetXYZ("V", x, y, z), 1);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, -2.25);
    EXPECT_EQ(z, 1e300);

    // A missing coordinate keeps what the caller had.
    tree.SetInt("Q\\X", 8);
    p = QPoint(1, 2);
    EXPECT_EQ(tree.GetPoint("Q", p), 1);
    EXPECT_EQ(p, QPoint(8, 2));
}

TEST(IDPExValues, RawValuesWithinTheLengthLimit)
{
    CIDPEx tree;
    const QByteArray big(CInterDpData::kMaxValueLength, 'b');
    EXPECT_EQ(tree.SetValue("max", int(big.size()), big.data()), 1);
    EXPECT_EQ(tree.GetChild("max")->Value(), big);
    EXPECT_EQ(tree.SetValue("max", 0, nullptr), 1);
    EXPECT_EQ(tree.GetChild("max")->ValueLength(), 0);
    for (int length : {-1, CInterDpData::kMaxValueLength + 1}) {
        const QByteArray bytes(std::max(length, 0), 'c');
        EXPECT_EQ(tree.SetValue("other\\deeper", length, bytes.data()), 0) << length;
    }
    EXPECT_EQ(ChildNames(tree), QStringList{"max"});
}

TEST(IDPExLimits, ChildCountAndDepthStayWithinTheFormat)
{
    CIDPEx tree;
    // Ascending names append, so filling a node stays cheap.
    for (int i = 0; i < CInterDpData::kMaxChildren; ++i)
        ASSERT_EQ(tree.SetInt(QString::asprintf("%05d", i), i), 1);
    EXPECT_EQ(tree.SetInt("99999", 1), 0);
    EXPECT_EQ(tree.SetInt("00001", -1), 1); // existing keys still take values
    EXPECT_EQ(tree.ChildCount(), CInterDpData::kMaxChildren);

    CIDPEx deep;
    const QString deepest = QStringList(QList<QString>(CInterDpData::kMaxDepth, "a")).join('\\');
    EXPECT_EQ(deep.SetInt(deepest, 1), 1);
    EXPECT_EQ(deep.SetInt(deepest + "\\b", 1), 0);
    EXPECT_EQ(deep.SetInt("b\\" + deepest, 1), 0);
    EXPECT_EQ(deep.SetPoint("c\\" + deepest.mid(2), 1, 2), 0); // no room for X and Y
    EXPECT_EQ(deep.SetXYZ("c\\" + deepest.mid(2), 1, 2, 3), 0);
    EXPECT_EQ(ChildNames(deep), QStringList{"a"}); // the refused path left nothing behind
    EXPECT_EQ(deep.GetChild(deepest)->SetInt("c", 1), 0);
}

TEST(IDPExHandles, StayValidWhileTheTreeGrows)
{
    CIDPEx tree;
    tree.SetString("M", "");
    CIDPEx* handle = tree.GetChild("M");
    for (int i = 0; i < 1000; ++i)
        tree.SetInt(QString::number(i), i); // inserts before and after M
    tree.SetInt("M\\n", 1);
    EXPECT_EQ(tree.GetChild("M"), handle);
    int n = 0;
    EXPECT_EQ(handle->GetInt("n", n), 1);
    EXPECT_EQ(n, 1);
}

// Files of the node-tree store: byte layout, round trips, damaged files and failed saves.
#include "core/base/IDPEx.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// The constant every file is scrambled with; changing it would orphan existing files.
constexpr char kScramble = 0x5A;

QByteArray Scrambled(QByteArray bytes)
{
    for (char& c : bytes)
        c ^= kScramble;
    return bytes;
}

QByteArray Le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(qint16(v), b.data());
    return b;
}

QByteArray Le32(qint64 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(qint32(v), b.data());
    return b;
}

// A whole file around an unscrambled root block, written out from the layout.
QByteArray FileImage(const QByteArray& body, int version = 1)
{
    return Scrambled(QByteArray("2008 PROJECT\0\0\0\0\0\0\0\0\0", 21)) + Le16(version) +
           Scrambled(body);
}

// A block with a value and already-made child blocks.
QByteArray Block(const QByteArray& value, const QList<QPair<QByteArray, QByteArray>>& children)
{
    QByteArray entries, blocks;
    for (const auto& [name, block] : children) {
        entries += char(name.size()) + name + Le32(block.size());
        blocks += block;
    }
    return Le16(value.size()) + value + Le16(children.size()) + entries + blocks;
}

// A chain of nodes named "a", the last one `depth` levels below the root.
QByteArray Chain(int depth)
{
    QByteArray body;
    for (int level = 0; level < depth; ++level)
        body += Le16(0) + Le16(1) +
                "\x01"
                "a" +
                Le32(4 + 10 * (depth - level - 1));
    return body + Le16(0) + Le16(0);
}

QByteArray Serialized(const CInterDpData& node)
{
    QByteArray out;
    EXPECT_EQ(node.Serialize(out), 1);
    return out;
}

class IDPExFile : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString write(const QByteArray& bytes, const QString& name = "t.csp") const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

// The small tree of the golden file: a = "x" with child c = 0.5, b = 7.
void FillSmallTree(CIDPEx& tree)
{
    tree.SetInt("b", 7);
    tree.SetString("a", "x");
    tree.SetDouble("a\\c", 0.5);
}

const QByteArray kSmallBody = Block(       //
    {},                                    //
    {{"a", Block(QByteArray("x\0\0\0", 4), //
                 {{"c", Block(QByteArray("\0\0\0\0\0\0\xE0\x3F", 8), {})}})},
     {"b", Block(QByteArray("\x07\0\0\0", 4), {})}});

} // namespace

TEST_F(IDPExFile, GoldenLayoutOfASmallTree)
{
    const QByteArray plain = QByteArray("\x00\x00\x02\x00" // root: no value, 2 children
                                        "\x01"
                                        "a\x1A\x00\x00\x00" // a, block of 26 bytes
                                        "\x01"
                                        "b\x08\x00\x00\x00"     // b, block of 8 bytes
                                        "\x04\x00x\x00\x00\x00" // a = "x"
                                        "\x01\x00\x01"
                                        "c\x0C\x00\x00\x00" // c, block of 12 bytes
                                        "\x08\x00\x00\x00\x00\x00\x00\x00\xE0\x3F\x00\x00" // 0.5
                                        "\x04\x00\x07\x00\x00\x00\x00\x00",                // b = 7
                                        50);
    ASSERT_EQ(plain, kSmallBody); // the helpers agree with the bytes spelled out
    const QByteArray header("\x68\x6A\x6A\x62\x7A\x0A\x08\x15\x10\x1F\x19\x0E\x5A" // signature
                            "\x5A\x5A\x5A\x5A\x5A\x5A\x5A\x5A"                     // reserved
                            "\x01\x00",                                            // version
                            23);
    const QByteArray golden = header + Scrambled(plain);

    CIDPEx tree;
    FillSmallTree(tree);
    ASSERT_EQ(tree.SaveFile(path("small.csp")), 1);
    EXPECT_EQ(read("small.csp").toHex(' '), golden.toHex(' '));

    CIDPEx loaded;
    ASSERT_EQ(loaded.LoadFile(write(golden)), 1);
    EXPECT_EQ(Serialized(loaded), plain);
    QString a;
    double c = 0;
    int b = 0;
    EXPECT_EQ(loaded.GetString("a", a) + loaded.GetDouble("a\\c", c) + loaded.GetInt("b", b), 3);
    EXPECT_EQ(a, "x");
    EXPECT_EQ(c, 0.5);
    EXPECT_EQ(b, 7);
}

TEST_F(IDPExFile, RoundTripKeepsNamesOrderValuesAndLengths)
{
    CIDPEx tree;
    tree.SetInt("VER", 3);
    tree.SetInt("Building\\m_nMin", std::numeric_limits<int>::min());
    tree.SetDouble("Building\\m_dbArea", -123.456e-7);
    tree.SetString("Building\\m_szName", QString::fromUtf8("办公楼 A座 😀"));
    tree.SetString("Building\\m_szEmpty", "");
    tree.SetString("Building\\m_szLong", QString(20000, QChar(0x7A7A)));
    tree.SetString(QString::fromUtf8("楼层\\名称"), QString::fromUtf8("一层"));
    tree.SetPoint("Building\\m_pt", 12, -34);
    tree.SetXYZ("Building\\m_pos", 0.1, 0.2, -0.3);
    tree.SetValue("Raw", 3, "\0\xFF\x01");
    tree.SetString("RowList", "2"); // a value and children at once
    tree.SetInt("RowList\\0", 10);
    tree.SetInt("RowList\\1", 11);
    ASSERT_EQ(tree.SaveFile(path("r.csp")), 1);

    CIDPEx back;
    ASSERT_EQ(back.LoadFile(path("r.csp")), 1);
    EXPECT_EQ(Serialized(back), Serialized(tree));

    int i = 0;
    double d = 0, x = 0, y = 0, z = 0;
    QString s;
    QPoint p;
    EXPECT_EQ(back.GetInt("Building\\m_nMin", i), 1);
    EXPECT_EQ(i, std::numeric_limits<int>::min());
    EXPECT_EQ(back.GetDouble("Building\\m_dbArea", d), 1);
    EXPECT_EQ(d, -123.456e-7);
    EXPECT_EQ(back.GetString("Building\\m_szName", s), 1);
    EXPECT_EQ(s, QString::fromUtf8("办公楼 A座 😀"));
    EXPECT_EQ(back.GetString("Building\\m_szLong", s), 1);
    EXPECT_EQ(s, QString(10922, QChar(0x7A7A)));
    EXPECT_EQ(back.GetString(QString::fromUtf8("楼层\\名称"), s), 1);
    EXPECT_EQ(s, QString::fromUtf8("一层"));
    EXPECT_EQ(back.GetPoint("Building\\m_pt", p), 1);
    EXPECT_EQ(p, QPoint(12, -34));
    EXPECT_EQ(back.GetXYZ("Building\\m_pos", x, y, z), 1);
    EXPECT_EQ(QList<double>({x, y, z}), QList<double>({0.1, 0.2, -0.3}));
    EXPECT_EQ(back.GetChild("Raw")->Value(), QByteArrayView("\0\xFF\x01", 3));
    EXPECT_EQ(back.GetString("RowList", s), 1);
    EXPECT_EQ(s, "2");
    EXPECT_EQ(back.GetChild("RowList")->ChildCount(), 2);
}

TEST_F(IDPExFile, DamagedFilesFailWithAnEmptyTree)
{
    const QByteArray good = FileImage(kSmallBody);
    struct Case
    {
        const char* what;
        QByteArray image;
    };
    QList<Case> cases = {
        {"22 bytes", good.left(22)},
        {"empty body", good.left(23)},
        {"version 2", FileImage(kSmallBody, 2)},
        {"version 0", FileImage(kSmallBody, 0)},
        {"no child count", FileImage(Le16(0))},
        {"value past the end", FileImage(Le16(5) + "ab")},
        {"negative value length", FileImage(Le16(-1) + Le16(0))},
        {"negative child count", FileImage(Le16(0) + Le16(-1))},
        {"name past the end", FileImage(Le16(0) + Le16(1) +
                                        "\x05"
                                        "ab")},
        {"negative child size", FileImage(Le16(0) + Le16(1) +
                                          "\x01"
                                          "a" +
                                          Le32(-1))},
        {"child size past the end", FileImage(Le16(0) + Le16(1) +
                                              "\x01"
                                              "a" +
                                              Le32(11) + Le16(4) + "abcd" + Le16(0))},
        {"more children counted than stored",
         FileImage(Block({}, {{"a", Block("abcd", {})}}).replace(2, 2, Le16(2)))},
        {"fewer children counted than stored",
         FileImage(Block({}, {{"a", Block("abcd", {})}, {"b", Block("efgh", {})}})
                       .replace(2, 2, Le16(1)))},
        {"nesting deeper than the limit", FileImage(Chain(CInterDpData::kMaxDepth + 1))},
        {"nesting that would exhaust the stack", FileImage(Chain(100000))},
    };
    for (int i = 0; i < 13; ++i) {
        QByteArray bad = good;
        bad[i] = char(bad[i] ^ 0x01);
        cases.append({"signature byte changed", bad});
    }
    for (const Case& c : cases) {
        CIDPEx tree;
        ASSERT_EQ(tree.LoadFile(write(good)), 1);
        EXPECT_EQ(tree.LoadFile(write(c.image)), 0) << c.what;
        EXPECT_EQ(tree.ChildCount(), 0) << c.what;
        EXPECT_EQ(tree.ValueLength(), 0) << c.what;
        int v = 0;
        EXPECT_EQ(tree.GetInt("b", v), 0) << c.what;
    }
}

TEST_F(IDPExFile, EveryTruncationOfAFileFails)
{
    CIDPEx tree;
    FillSmallTree(tree);
    tree.SetXYZ("a\\c\\deep", 1, 2, 3);
    ASSERT_EQ(tree.SaveFile(path("full.csp")), 1);
    const QByteArray full = read("full.csp");
    for (qsizetype n = 0; n < full.size(); ++n) {
        CIDPEx t;
        EXPECT_EQ(t.LoadFile(write(full.left(n), "cut.csp")), 0) << n;
        EXPECT_EQ(t.ChildCount(), 0) << n;
    }
}

TEST_F(IDPExFile, WhatReadersIgnore)
{
    struct Case
    {
        const char* what;
        QByteArray image;
        int children;
    };
    QByteArray reserved = FileImage(kSmallBody);
    for (int i = 13; i < 21; ++i)
        reserved[i] = char(i);
    const Case cases[] = {
        {"reserved bytes", reserved, 2},
        {"bytes after the last child block", FileImage(kSmallBody + "trailing"), 2},
        {"nesting at the limit", FileImage(Chain(CInterDpData::kMaxDepth)), 1},
        {"missing file", {}, 0},
    };
    for (const Case& c : cases) {
        CIDPEx tree;
        const bool exists = !c.image.isEmpty();
        const QString file = exists ? write(c.image) : path("missing.csp");
        EXPECT_EQ(tree.LoadFile(file), exists ? 1 : 0) << c.what;
        EXPECT_EQ(tree.ChildCount(), c.children) << c.what;
    }
}

TEST_F(IDPExFile, FailedSaveKeepsTheOldFile)
{
    CIDPEx old;
    FillSmallTree(old);
    ASSERT_EQ(old.SaveFile(path("p.csp")), 1);
    const QByteArray before = read("p.csp");

    CIDPEx big;
    for (int i = 0; i < 5000; ++i)
        big.SetString(QString::asprintf("Row%05d", i), "some text of a row");

    // The file system refuses to grow any file past 4 KB, as a full disk would.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = big.SaveFile(path("p.csp"));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(read("p.csp"), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"p.csp"});

    EXPECT_EQ(old.SaveFile(path("no folder/p.csp")), 0);
    QDir(m_dir.path()).mkdir("folder.csp");
    EXPECT_EQ(old.SaveFile(path("folder.csp")), 0);
}

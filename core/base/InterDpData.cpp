/*
 * Keeps a tree of named byte values and moves it between memory and one scrambled file. Reading
 * takes the whole file, undoes the scrambling, checks signature and version, and builds the nodes
 * recursively from nested blocks. Writing runs in two passes: MeasureBlock stores a block size in
 * each node, then WriteBlock emits those sizes ahead of the child blocks, so the tree must not
 * change in between. Look-ups split a key path and binary-search one level per part, which depends
 * on children staying in CompareNodeNames order.
 */
#include "core/base/InterDpData.h"

#include "core/base/IDPEx.h"
#include "core/base/NodePool.h"
#include "core/base/ReplaceFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace {

constexpr char kSignature[13] = "2008 PROJECT";
constexpr int kHeaderSize = 21; // signature and reserved bytes, scrambled
constexpr int kFileStart = 23;  // header and version
constexpr qint16 kVersion = 1;
// Keeps the file from being plain text in an editor; it protects nothing.
constexpr char kScramble = 0x5A;

// XOR with a constant undoes itself, so reading and writing share this routine, and data can be
// handled in pieces of any size.
void Scramble(char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        data[i] ^= kScramble;
}

// Reads the little-endian fields of one block, never past its end.
class BlockReader
{
public:
    BlockReader(const char* data, qsizetype size) : m_p(data), m_end(data + size) {}

    qsizetype remaining() const { return m_end - m_p; }
    const char* position() const { return m_p; }

    bool read16(qint16& v) { return readLE(v); }
    bool read32(qint32& v) { return readLE(v); }
    bool readByte(quint8& v) { return readLE(v); }
    bool skip(qsizetype n, const char*& start)
    {
        // A negative n comes from a signed length field in the file; without this test m_p would
        // move backwards.
        if (n < 0 || n > remaining())
            return false;
        start = m_p;
        m_p += n;
        return true;
    }

private:
    template <typename T> bool readLE(T& v)
    {
        if (qsizetype(sizeof(T)) > remaining())
            return false;
        v = qFromLittleEndian<T>(m_p);
        m_p += sizeof(T);
        return true;
    }

    const char* m_p;
    const char* m_end;
};

// A name cut to what one length byte holds, without splitting a UTF-8 sequence.
std::string_view LimitName(std::string_view name)
{
    if (name.size() <= size_t(CInterDpData::kMaxNameBytes))
        return name;
    size_t n = CInterDpData::kMaxNameBytes;
    // name[n] is the first byte to go. If it continues a character, the cut moves back: a two-byte
    // character at 254 and 255 leaves 254 bytes.
    while (n > 0 && (quint8(name[n]) & 0xC0) == 0x80)
        --n;
    return name.substr(0, n);
}

} // namespace

// Writes blocks into a buffer; when it fills, flush takes the bytes and the buffer starts
// again. Without flush the buffer must hold everything (Serialize measures first).
class CInterDpData::BlockWriter
{
public:
    using Flush = std::function<void(char* data, qsizetype size)>;

    BlockWriter(char* buffer, qsizetype capacity, Flush flush)
        : m_buffer(buffer), m_capacity(capacity), m_flush(std::move(flush))
    {}

    void put(std::string_view bytes)
    {
        reserve(qsizetype(bytes.size()));
        std::memcpy(m_buffer + m_used, bytes.data(), bytes.size());
        m_used += qsizetype(bytes.size());
    }
    void putByte(quint8 v) { putLE(v); }
    void put16(qint16 v) { putLE(v); }
    void put32(qint32 v) { putLE(v); }

    void flush()
    {
        // The callback may alter the bytes in place, as WriteFile's scrambling does, because the
        // buffer is refilled from the start afterwards.
        if (m_flush && m_used > 0)
            m_flush(m_buffer, m_used);
        m_used = 0;
    }

private:
    template <typename T> void putLE(T v)
    {
        reserve(sizeof(T));
        qToLittleEndian(v, m_buffer + m_used);
        m_used += qsizetype(sizeof(T));
    }
    void reserve(qsizetype size)
    {
        // A piece is not split across flushes, so the buffer must hold the largest one; a
        // 32767-byte value fits the 64 KB chunk of WriteFile.
        if (m_used + size > m_capacity)
            flush();
        Q_ASSERT(m_used + size <= m_capacity);
    }

    char* m_buffer;
    qsizetype m_capacity;
    qsizetype m_used = 0;
    Flush m_flush;
};

void* CInterDpData::operator new(std::size_t size)
{
    return AllocateNode(size);
}

// The virtual destructor makes size that of the object actually destroyed, so a CIDPEx deleted
// through a base pointer returns the size it was allocated with.
void CInterDpData::operator delete(void* node, std::size_t size)
{
    FreeNode(node, size);
}

CInterDpData::CInterDpData() = default;
CInterDpData::~CInterDpData() = default;

void CInterDpData::Clear()
{
    m_value.clear();
    // clear() keeps the capacity; shrink_to_fit asks for it back. m_depth stays, since the node
    // keeps its place in the tree.
    m_value.shrink_to_fit();
    m_children.clear();
    m_children.shrink_to_fit();
}

QString CInterDpData::ChildName(int index) const
{
    const std::string& name = m_children.at(size_t(index)).name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

CIDPEx* CInterDpData::ChildAt(int index) const
{
    return m_children.at(size_t(index)).node.get();
}

int CompareNodeNames(std::string_view a, std::string_view b)
{
    // Byte order of UTF-8 is code point order. UTF-16 differs in one place: characters beyond
    // U+FFFF (lead bytes F0-F4, surrogates D800-DBFF) sort before U+E000-U+FFFF (EE, EF).
    const auto rank = [](char c) {
        // U+E000 starts with EE and U+10000 with F0. Raising EE to 1EE puts U+10000 first, as its
        // surrogate D800 does in UTF-16.
        const unsigned u = quint8(c);
        return u == 0xEE || u == 0xEF ? u + 0x100 : u;
    };
    const size_t n = std::min(a.size(), b.size());
    const auto [pa, pb] = std::mismatch(a.begin(), a.begin() + n, b.begin());
    if (pa != a.begin() + n)
        return rank(*pa) < rank(*pb) ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

QVarLengthArray<std::string_view, 16> SplitKeyPath(std::string_view path)
{
    QVarLengthArray<std::string_view, 16> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > start)
            parts.append(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

int CInterDpData::FindChildIndex(std::string_view name, int* insertAt) const
{
    int low = 0;
    int high = int(m_children.size()) - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int c = CompareNodeNames(name, m_children[size_t(middle)].name);
        if (c == 0)
            return middle;
        if (c < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    // low is now the position of the first child that sorts after name: looking for d among a, c,
    // e ends with low at 2.
    if (insertAt)
        *insertAt = low;
    return -1;
}

CIDPEx* CInterDpData::FindOrAddChild(std::string_view name, bool create)
{
    // Cut before the search, so an overlong name finds the child it created earlier.
    name = LimitName(name);
    int insertAt = 0;
    const int index = FindChildIndex(name, &insertAt);
    if (index >= 0)
        return m_children[size_t(index)].node.get();
    if (!create || ChildCount() >= kMaxChildren || m_depth >= kMaxDepth)
        return nullptr;
    auto node = std::make_unique<CIDPEx>();
    node->m_depth = m_depth + 1;
    // Taken before the move. Later inserts shift the Child entries but not the nodes they own, so
    // the pointer stays valid.
    CIDPEx* result = node.get();
    m_children.insert(m_children.begin() + insertAt, Child{std::string(name), std::move(node)});
    return result;
}

CInterDpData* CInterDpData::FindPath(std::string_view path, bool create)
{
    const auto parts = SplitKeyPath(path);
    // Refused before anything is made, so a failed setter leaves no half-made path.
    if (create && m_depth + parts.size() > kMaxDepth)
        return nullptr;
    CInterDpData* node = this;
    for (std::string_view part : parts) {
        // A full node can refuse only at the first missing part, since nodes made here start
        // without children; nothing has been created by then.
        node = node->FindOrAddChild(part, create);
        if (!node)
            return nullptr;
    }
    return node;
}

const CInterDpData* CInterDpData::FindPath(std::string_view path) const
{
    return const_cast<CInterDpData*>(this)->FindPath(path, false);
}

int CInterDpData::Parse(QByteArrayView block)
{
    Clear();
    if (ParseBlock(block.data(), block.size()))
        return 1;
    Clear();
    return 0;
}

bool CInterDpData::ParseBlock(const char* data, qsizetype size)
{
    BlockReader in(data, size);
    qint16 valueLength = 0;
    const char* value = nullptr;
    if (!in.read16(valueLength) || !in.skip(valueLength, value))
        return false;
    m_value.assign(value, size_t(valueLength));

    qint16 count = 0;
    if (!in.read16(count) || count < 0)
        return false;
    // A node at the limit may exist but may not have children, which bounds the recursion.
    if (count > 0 && m_depth >= kMaxDepth)
        return false;

    // The entries come before the blocks: check them all once, then walk them again beside
    // the blocks.
    const char* entries = in.position();
    // 64 bits, since up to 32767 sizes of nearly 2 GB each would overflow 32.
    qint64 blocksSize = 0;
    for (int i = 0; i < count; ++i) {
        quint8 nameLength = 0;
        const char* name = nullptr;
        qint32 blockSize = 0;
        if (!in.readByte(nameLength) || !in.skip(nameLength, name) || !in.read32(blockSize) ||
            blockSize < 0)
            return false;
        blocksSize += blockSize;
    }
    if (blocksSize > in.remaining())
        return false;

    // The first pass has checked these same bytes, so the results of the reads below need no test.
    BlockReader entry(entries, in.position() - entries);
    const char* block = in.position();
    m_children.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        quint8 nameLength = 0;
        const char* name = nullptr;
        qint32 blockSize = 0;
        entry.readByte(nameLength);
        entry.skip(nameLength, name);
        entry.read32(blockSize);
        auto node = std::make_unique<CIDPEx>();
        // Set before the child's own ParseBlock, which tests it against kMaxDepth.
        node->m_depth = m_depth + 1;
        CIDPEx* child = node.get();
        m_children.push_back(Child{std::string(name, nameLength), std::move(node)});
        if (!child->ParseBlock(block, blockSize))
            return false;
        block += blockSize;
    }
    return true;
}

int CInterDpData::Serialize(QByteArray& out) const
{
    const qint64 size = MeasureBlock();
    if (size < 0)
        return 0;
    const qsizetype start = out.size();
    out.resize(start + size);
    BlockWriter writer(out.data() + start, size, nullptr);
    WriteBlock(writer);
    return 1;
}

qint64 CInterDpData::MeasureBlock() const
{
    // 4 covers the value length and child count, 5 a child's name length byte and block size. A
    // 4-byte value with one child X that holds 4 bytes gives 8 for the child and 4 + 4 + 5 + 1 + 8
    // = 22.
    qint64 size = 4 + qint64(m_value.size());
    for (const Child& c : m_children) {
        const qint64 child = c.node->MeasureBlock();
        if (child < 0)
            return -1;
        size += 5 + qint64(c.name.size()) + child;
    }
    if (size > std::numeric_limits<qint32>::max())
        return -1;
    m_blockSize = qint32(size);
    return size;
}

void CInterDpData::WriteBlock(BlockWriter& out) const
{
    out.put16(qint16(m_value.size()));
    out.put(m_value);
    out.put16(qint16(m_children.size()));
    // Entries and blocks need separate loops because ParseBlock reads all entries of a node before
    // its first child block.
    for (const Child& c : m_children) {
        out.putByte(quint8(c.name.size()));
        out.put(c.name);
        out.put32(c.node->m_blockSize);
    }
    for (const Child& c : m_children)
        c.node->WriteBlock(out);
}

int CInterDpData::ReadFile(const QString& path, QCryptographicHash* read, FileStamp* stamp)
{
    Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const FileStamp before = FileStamp::Of(file.handle());
    QByteArray image = file.readAll();
    // Hashed while still scrambled, and WriteFile hashes its bytes after scrambling, so both cover
    // the bytes as the file holds them.
    if (read)
        read->addData(image);
    // The stamp is taken from the open handle before and after reading; if the two differ, a
    // default FileStamp is reported.
    if (stamp)
        *stamp = FileStamp::Of(file.handle()) == before ? before : FileStamp();
    return ReadImage(std::move(image));
}

int CInterDpData::ReadImage(QByteArray image)
{
    Clear();
    if (image.size() <= kFileStart)
        return 0;
    char* data = image.data();
    Scramble(data, kHeaderSize);
    if (std::memcmp(data, kSignature, sizeof kSignature) != 0)
        return 0;
    if (qFromLittleEndian<qint16>(data + kHeaderSize) != kVersion)
        return 0;
    Scramble(data + kFileStart, image.size() - kFileStart);
    return Parse(QByteArrayView(data + kFileStart, image.size() - kFileStart));
}

int CInterDpData::WriteFile(const QString& path, QCryptographicHash* written,
                            const std::function<bool()>& mayReplace, CommitOutcome* outcome,
                            std::chrono::milliseconds lockWait) const
{
    // Done before the file is opened: an oversized tree fails early, and WriteBlock gets its
    // sizes.
    if (MeasureBlock() < 0)
        return 0;
    CWholeFile file(path, DiskSync::Forced, LinkAtName::Followed);
    file.SetCommitCheck(mayReplace, lockWait);
    if (!file.Open())
        return 0;
    const auto write = [&](const char* data, qsizetype size) {
        if (written)
            written->addData(QByteArrayView(data, size));
        return file.write(data, size) == size;
    };
    // Written in chunks through one small buffer: a buffer the size of the file would cost
    // a page fault per 4 KB on every save.
    static constexpr qsizetype kChunk = 64 * 1024;
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    bool whole = true;
    BlockWriter writer(buffer.get(), kChunk, [&](char* data, qsizetype size) {
        Scramble(data, size);
        // After one failed write no further chunk is written, and whole then keeps Commit from
        // being called.
        whole = whole && write(data, size);
    });
    char header[kFileStart] = {};
    std::memcpy(header, kSignature, sizeof kSignature);
    Scramble(header, kHeaderSize);
    qToLittleEndian(kVersion, header + kHeaderSize);
    if (!write(header, kFileStart))
        return 0;
    WriteBlock(writer);
    writer.flush();
    const bool committed = whole && file.Commit();
    // Set after a failed commit as well; the early returns above leave outcome untouched.
    if (outcome)
        *outcome = {file.Placed(), file.LockError()};
    return committed ? 1 : 0;
}

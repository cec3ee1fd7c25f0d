#pragma once

#include "core/base/CommitLock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CIDPEx;
class QCryptographicHash;
struct CommitOutcome;
struct FileStamp;

// One node of the node-tree store: an optional value (raw bytes) and children kept in
// ascending order of their names. A node owns its value and its whole subtree.
//
// Names are held as UTF-8 bytes, exactly as the file holds them; they compare in the order of
// their UTF-16 code units, so the order is that of the texts the callers pass.
//
// File layout (little-endian): 13 signature bytes "2008 PROJECT\0" and 8 reserved bytes, all
// XOR-scrambled; the version 1 as 16 bits, plain; then the root's block, scrambled. A block is
// value length (i16), value, child count (i16), per child name length (u8), name and block
// size (i32), then the child blocks in order.
class CInterDpData
{
public:
    // What the file layout can hold. Parsing also stops at kMaxDepth, so a crafted file
    // cannot exhaust the stack; the system nests fewer than ten levels.
    static constexpr int kMaxValueLength = 32767;
    static constexpr int kMaxChildren = 32767;
    static constexpr int kMaxNameBytes = 255;
    static constexpr int kMaxDepth = 256;

    CInterDpData();
    virtual ~CInterDpData();
    CInterDpData(const CInterDpData&) = delete;
    CInterDpData& operator=(const CInterDpData&) = delete;

    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size);

    // Frees the value and all children.
    void Clear();

    // Whole-file read into this node; 1 on success, 0 on failure with the node empty. The
    // file's bytes as read are added to `read` when given, and `stamp` takes the stamp of the
    // file they came from (unknown when it changed while it was read).
    int ReadFile(const QString& path, QCryptographicHash* read = nullptr,
                 FileStamp* stamp = nullptr);
    // The same from a whole file's bytes.
    int ReadImage(QByteArray image);
    // Whole-file write of this node. The file is replaced only once it is written completely,
    // so a failed write (0) leaves the old file as it was. The bytes written are added to
    // `written` when given; `mayReplace`, when given, is asked once the new file is complete,
    // right before it takes the old one's place: false leaves the old file (0). `outcome`
    // takes the stamp of the new file in its place, or why the folder's commit lock could not
    // be had within `lockWait`.
    int WriteFile(const QString& path, QCryptographicHash* written = nullptr,
                  const std::function<bool()>& mayReplace = {}, CommitOutcome* outcome = nullptr,
                  std::chrono::milliseconds lockWait = CCommitLock::kWait) const;

    // Builds this node's subtree from one unscrambled block; 1, or 0 with the node empty
    // when the block is malformed.
    int Parse(QByteArrayView block);
    // Appends this node's block to out; 0 when a block would exceed the 32-bit block size.
    int Serialize(QByteArray& out) const;

    int ValueLength() const { return int(m_value.size()); }
    QByteArrayView Value() const { return {m_value.data(), qsizetype(m_value.size())}; }
    int ChildCount() const { return int(m_children.size()); }
    QString ChildName(int index) const;
    CIDPEx* ChildAt(int index) const;

    // Position of a UTF-8 name among the children, or -1; when insertAt is given it receives
    // the position where the name belongs.
    int FindChildIndex(std::string_view name, int* insertAt = nullptr) const;
    // The child of that name; when absent and create is set, a new empty child inserted in
    // order. A name longer than kMaxNameBytes is cut at a character boundary, for look-ups
    // as for creation. Creation is refused (none) beyond kMaxChildren or kMaxDepth.
    CIDPEx* FindOrAddChild(std::string_view name, bool create);
    // The node at a UTF-8 key path (names separated by backslashes), or none; with create,
    // the missing nodes are made along the way.
    CInterDpData* FindPath(std::string_view path, bool create);
    const CInterDpData* FindPath(std::string_view path) const;

protected:
    int Depth() const { return m_depth; }
    // Replaces the value; the caller keeps length within kMaxValueLength.
    void AssignValue(const char* bytes, int length) { m_value.assign(bytes, size_t(length)); }
    void AssignValue(std::string&& value) { m_value = std::move(value); }

private:
    class BlockWriter;
    struct Child
    {
        std::string name;
        std::unique_ptr<CIDPEx> node;
    };

    bool ParseBlock(const char* data, qsizetype size);
    // Block size of this node, remembered in each node for WriteBlock; -1 beyond 32 bits.
    qint64 MeasureBlock() const;
    void WriteBlock(BlockWriter& out) const;

    std::string m_value;
    std::vector<Child> m_children;
    int m_depth = 0; // of this node below the root of its tree
    mutable qint32 m_blockSize = 0;
};

// The non-empty parts of a UTF-8 key path, in order ("\\A\\\\B\\" gives A and B).
QVarLengthArray<std::string_view, 16> SplitKeyPath(std::string_view path);

// Orders UTF-8 names as their UTF-16 code units compare; < 0, 0 or > 0.
int CompareNodeNames(std::string_view a, std::string_view b);

#pragma once

#include "core/base/InterDpData.h"

#include <QAnyStringView>
#include <QPoint>
#include <QString>

// The node-tree store as model classes use it: typed values under key paths, whole-file load
// and save of the project file and default.ini.
//
// Keys are paths of child names joined by backslashes ("Building\\0\\m_szName"); empty parts
// are skipped and the empty key addresses the node itself. Setters create every missing node
// along the path; getters never create and return 0 with their output unchanged when the
// node is missing, so defaults set beforehand survive.
//
// A child handle from GetChild is owned by the tree: it stays valid until the tree above it
// is cleared, loaded again or deleted; adding children anywhere does not invalidate it.
//
// Value forms (little-endian): integer 4 bytes; double 8 bytes; text of n UTF-16 units as
// UTF-8, a zero byte and zero filler, max(2n + 2, UTF-8 bytes + 1) bytes in all; point and
// three doubles as the empty text with children "X", "Y" (and "Z").
class CIDPEx : public CInterDpData
{
public:
    CIDPEx();
    ~CIDPEx() override;

    // Clears the tree, then reads the file; 1, or 0 with the tree empty. The file's bytes as
    // read are added to `read` when given, and `stamp` takes the file's stamp (ReadFile).
    int LoadFile(const QString& path, QCryptographicHash* read = nullptr,
                 FileStamp* stamp = nullptr);
    // Writes the tree through a temporary file renamed over the old one; 1, or 0 when the
    // file cannot be written (the old file then stays as it was). The bytes written are added
    // to `written` when given; `mayReplace`, when given, is asked right before the rename:
    // false leaves the old file (0). `outcome` takes the stamp of the new file in its place, or
    // why the folder's commit lock could not be had within `lockWait`.
    int SaveFile(const QString& path, QCryptographicHash* written = nullptr,
                 const std::function<bool()>& mayReplace = {}, CommitOutcome* outcome = nullptr,
                 std::chrono::milliseconds lockWait = CCommitLock::kWait) const;

    // Setters return 1, or 0 (nothing changed) when the key lies beyond what the format holds:
    // more than kMaxChildren children in one node or a path deeper than kMaxDepth.
    int SetInt(QAnyStringView key, int value);
    int SetDouble(QAnyStringView key, double value);
    // A text whose value would exceed kMaxValueLength bytes is cut at a character boundary.
    int SetString(QAnyStringView key, const QString& text);
    int SetPoint(QAnyStringView key, int x, int y);
    int SetXYZ(QAnyStringView key, double x, double y, double z);
    // Replaces the value by a copy of the bytes; 0 and nothing changed when length is
    // outside 0..kMaxValueLength.
    int SetValue(QAnyStringView key, int length, const void* bytes);

    // Numbers are read only from values of exactly their size; another value gives 0 with the
    // output unchanged. A text is read up to its first zero byte; a node without a value
    // reads as the empty text.
    int GetInt(QAnyStringView key, int& value) const;
    int GetDouble(QAnyStringView key, double& value) const;
    int GetString(QAnyStringView key, QString& text) const;
    // 1 when the node exists; a missing "X" or "Y" child leaves its coordinate unchanged.
    int GetPoint(QAnyStringView key, QPoint& point) const;
    int GetXYZ(QAnyStringView key, double& x, double& y, double& z) const;

    // The node at the key, or none; never creates.
    CIDPEx* GetChild(QAnyStringView key);
    const CIDPEx* GetChild(QAnyStringView key) const;

    // Creates the missing children prefix + "0" .. prefix + (count - 1) with the empty text,
    // in the order the store keeps names, so that each goes in after the others: a list of
    // thousands of entries is then laid out in time that grows with its length only. Children
    // that exist keep their values. For a list node before its entries are written.
    void AddNumberedChildren(const QString& prefix, int count);

private:
    // The node of a point or triple, holding the empty text; none when its coordinates
    // would lie deeper than the format allows.
    CIDPEx* SetCoordinateNode(QAnyStringView key);
};

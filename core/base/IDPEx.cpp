/*
 * Turns typed values into the byte forms of the tree and back, addressing nodes by key paths. A
 * setter converts its key to UTF-8, lets FindPath find or create the node, then replaces that
 * node's value; a getter looks the node up without creating it and decodes the bytes. Points and
 * triples are built from the same integer and double calls, made on the node that holds their
 * coordinates. File loading and saving go straight to the base class.
 */
#include "core/base/IDPEx.h"

#include <QVarLengthArray>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

bool IsAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// ASCII text is its own UTF-8: one byte per unit.
template <typename Out> void CopyAscii(QStringView text, Out out)
{
    std::transform(text.begin(), text.end(), out, [](QChar c) { return char(c.unicode()); });
}

// A key as UTF-8 bytes; short keys given as UTF-16 are converted without allocating.
class Utf8Key
{
public:
    explicit Utf8Key(QAnyStringView key)
    {
        key.visit([this](auto text) { set(text); });
    }
    std::string_view view() const { return m_view; }

private:
    void set(QUtf8StringView text)
    {
        // The view borrows the caller's bytes here, so a Utf8Key must not outlive the key it was
        // made from.
        m_view = {reinterpret_cast<const char*>(text.data()), size_t(text.size())};
    }
    // The temporary QString may die after the call because the QStringView overload copies into
    // m_buffer.
    void set(QLatin1StringView text) { set(QString(text)); }
    void set(QStringView text)
    {
        if (IsAscii(text)) {
            m_buffer.resize(text.size());
            CopyAscii(text, m_buffer.begin());
        } else {
            const QByteArray utf8 = text.toUtf8();
            m_buffer.clear();
            m_buffer.append(utf8.constData(), utf8.size());
        }
        m_view = {m_buffer.data(), size_t(m_buffer.size())};
    }

    QVarLengthArray<char, 256> m_buffer;
    std::string_view m_view;
};

// The text form: UTF-8, a zero byte, zero filler up to max(2n + 2, bytes + 1). A text too
// long for the 16-bit value length is cut at a character boundary.
std::string TextValue(const QString& text)
{
    // (32767 - 2) / 2 gives 16382 units, whose 2n + 2 form takes 32766 bytes.
    constexpr qsizetype maxUnits = (CInterDpData::kMaxValueLength - 2) / 2;
    QStringView kept(text);
    if (kept.size() > maxUnits)
        kept = kept.first(kept.at(maxUnits - 1).isHighSurrogate() ? maxUnits - 1 : maxUnits);
    // Most texts are ASCII: one byte per unit, written straight into the value.
    if (IsAscii(kept)) {
        std::string value(size_t(2 * kept.size() + 2), '\0');
        CopyAscii(kept, value.begin());
        return value;
    }
    QByteArray utf8 = kept.toUtf8();
    // Units of three bytes can still overflow: 16382 of them make 49146 bytes. Starting at index
    // 32766, which leaves room for the zero byte, the loop steps back to the first byte of a
    // character, and that character is dropped whole.
    if (utf8.size() >= CInterDpData::kMaxValueLength) {
        qsizetype n = CInterDpData::kMaxValueLength - 1;
        while (n > 0 && (quint8(utf8[n]) & 0xC0) == 0x80)
            --n;
        utf8.truncate(n);
        // The filler length follows the units that survived the cut, so kept is shortened to
        // match.
        kept = kept.first(QString::fromUtf8(utf8).size());
    }
    // Three euro signs are 3 units and 9 bytes, so max(8, 10) gives 10 bytes.
    std::string value(size_t(std::max(2 * kept.size() + 2, utf8.size() + 1)), '\0');
    std::memcpy(value.data(), utf8.data(), size_t(utf8.size()));
    return value;
}

template <typename T> std::string NumberValue(T v)
{
    std::string value(sizeof(T), '\0');
    qToLittleEndian(v, value.data());
    return value;
}

template <typename T> bool ReadNumber(const CInterDpData* node, T& out)
{
    // The exact size is the only type check: an 8-byte double is refused as an integer.
    if (!node || node->ValueLength() != int(sizeof(T)))
        return false;
    out = qFromLittleEndian<T>(node->Value().data());
    return true;
}

} // namespace

CIDPEx::CIDPEx() = default;
CIDPEx::~CIDPEx() = default;

int CIDPEx::LoadFile(const QString& path, QCryptographicHash* read, FileStamp* stamp)
{
    return ReadFile(path, read, stamp);
}

int CIDPEx::SaveFile(const QString& path, QCryptographicHash* written,
                     const std::function<bool()>& mayReplace, CommitOutcome* outcome,
                     std::chrono::milliseconds lockWait) const
{
    return WriteFile(path, written, mayReplace, outcome, lockWait);
}

void CIDPEx::AddNumberedChildren(const QString& prefix, int count)
{
    std::vector<QString> names;
    // A negative count would turn into a huge size_t, so it is raised to zero and the loop adds
    // nothing.
    names.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + QString::number(i));
    // For a count of 11 the order is 0, 1, 10, 2 and so on to 9.
    std::sort(names.begin(), names.end()); // UTF-16 code units, the store's order
    for (const QString& name : names)
        if (!GetChild(name))
            SetString(name, QString());
}

CIDPEx* CIDPEx::GetChild(QAnyStringView key)
{
    // Every node below a CIDPEx is created as one.
    return static_cast<CIDPEx*>(FindPath(Utf8Key(key).view(), false));
}

const CIDPEx* CIDPEx::GetChild(QAnyStringView key) const
{
    return static_cast<const CIDPEx*>(FindPath(Utf8Key(key).view()));
}

int CIDPEx::SetValue(QAnyStringView key, int length, const void* bytes)
{
    if (length < 0 || length > kMaxValueLength)
        return 0;
    // Length is checked before this call because FindPath creates nodes; a refused length leaves
    // no empty node behind.
    auto* node = static_cast<CIDPEx*>(FindPath(Utf8Key(key).view(), true));
    if (!node)
        return 0;
    node->AssignValue(static_cast<const char*>(bytes), length);
    return 1;
}

int CIDPEx::SetInt(QAnyStringView key, int value)
{
    const std::string v = NumberValue<qint32>(value);
    return SetValue(key, int(v.size()), v.data());
}

int CIDPEx::SetDouble(QAnyStringView key, double value)
{
    const std::string v = NumberValue(value);
    return SetValue(key, int(v.size()), v.data());
}

int CIDPEx::SetString(QAnyStringView key, const QString& text)
{
    // The value is moved in rather than copied: a project file holds tens of thousands of texts.
    auto* node = static_cast<CIDPEx*>(FindPath(Utf8Key(key).view(), true));
    if (!node)
        return 0;
    node->AssignValue(TextValue(text));
    return 1;
}

CIDPEx* CIDPEx::SetCoordinateNode(QAnyStringView key)
{
    const Utf8Key path(key);
    // The extra 1 stands for the coordinate children: a 256-part path from the root is itself
    // allowed, but its "X" would lie at depth 257.
    if (Depth() + SplitKeyPath(path.view()).size() + 1 > kMaxDepth)
        return nullptr;
    auto* node = static_cast<CIDPEx*>(FindPath(path.view(), true));
    if (node)
        node->AssignValue(TextValue(QString()));
    return node;
}

int CIDPEx::SetPoint(QAnyStringView key, int x, int y)
{
    CIDPEx* node = SetCoordinateNode(key);
    // The chain stops at the first refused coordinate and turns the result into 0 or 1.
    return node && node->SetInt("X", x) && node->SetInt("Y", y);
}

int CIDPEx::SetXYZ(QAnyStringView key, double x, double y, double z)
{
    CIDPEx* node = SetCoordinateNode(key);
    return node && node->SetDouble("X", x) && node->SetDouble("Y", y) && node->SetDouble("Z", z);
}

int CIDPEx::GetInt(QAnyStringView key, int& value) const
{
    qint32 v = 0;
    if (!ReadNumber(GetChild(key), v))
        return 0;
    value = v;
    return 1;
}

int CIDPEx::GetDouble(QAnyStringView key, double& value) const
{
    return ReadNumber(GetChild(key), value) ? 1 : 0;
}

int CIDPEx::GetString(QAnyStringView key, QString& text) const
{
    const CIDPEx* node = GetChild(key);
    if (!node)
        return 0;
    const QByteArrayView value = node->Value();
    // A value without a zero byte, as SetValue may store, is read to its end.
    const qsizetype end = value.indexOf('\0');
    text = QString::fromUtf8(end < 0 ? value : value.first(end));
    return 1;
}

int CIDPEx::GetPoint(QAnyStringView key, QPoint& point) const
{
    const CIDPEx* node = GetChild(key);
    if (!node)
        return 0;
    node->GetInt("X", point.rx());
    node->GetInt("Y", point.ry());
    return 1;
}

int CIDPEx::GetXYZ(QAnyStringView key, double& x, double& y, double& z) const
{
    const CIDPEx* node = GetChild(key);
    if (!node)
        return 0;
    node->GetDouble("X", x);
    node->GetDouble("Y", y);
    node->GetDouble("Z", z);
    return 1;
}

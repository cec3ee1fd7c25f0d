// projecttext <text|file> <source> <target>: "text" writes a project file's tree as text, one
// node a line, "file" writes the project file of such a text. A line is the node's key path,
// a tab, and its value: "s:" and the text when the value is a text as the store writes it
// (printable), else "i:" and the integer of a 4-byte value, "d:" and the number of an 8-byte
// one, or "x:" and the bytes in hexadecimal; the two forms give the same file back, but that
// "text" names a node's picture in a program folder from that folder (bmp/...).
#include "core/base/IDPEx.h"

#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The text of a value that is one, exactly as SetString writes it; nothing otherwise.
std::optional<QString> TextOf(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    if (end < 0)
        return std::nullopt;
    const QString text = QString::fromUtf8(bytes.first(end));
    CIDPEx probe;
    probe.SetString("v", text);
    const CIDPEx* written = probe.GetChild("v");
    if (!written || written->Value() != bytes)
        return std::nullopt;
    for (const QChar c : text)
        if (!c.isPrint())
            return std::nullopt;
    return text;
}

// A picture the program named in the folder it ran from (its bmp/ folder) is named from the
// program folder, as the text is made into a sample every install opens alike.
QString ProgramPicture(const QString& picture)
{
    QString name = picture;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype folder = name.lastIndexOf(QLatin1String("/bmp/"), -1, Qt::CaseInsensitive);
    return folder > 0 ? name.mid(folder + 1) : picture;
}

void Dump(const CIDPEx& node, const QString& path, QTextStream& out)
{
    for (int i = 0; i < node.ChildCount(); ++i) {
        const CIDPEx* child = node.ChildAt(i);
        const QString key =
            path.isEmpty() ? node.ChildName(i) : path + QLatin1Char('\\') + node.ChildName(i);
        const QByteArrayView value = child->Value();
        if (const std::optional<QString> text = TextOf(value)) {
            const bool picture = node.ChildName(i) == QLatin1String("m_szFileName");
            out << key << "\ts:" << (picture ? ProgramPicture(*text) : *text) << '\n';
        } else if (value.size() == 4) {
            qint32 number;
            std::memcpy(&number, value.data(), 4);
            out << key << "\ti:" << number << '\n';
        } else if (value.size() == 8) {
            double number;
            std::memcpy(&number, value.data(), 8);
            out << key << "\td:" << QString::number(number, 'g', 17) << '\n';
        } else {
            out << key << "\tx:" << value.toByteArray().toHex() << '\n';
        }
        Dump(*child, key, out);
    }
}

bool Build(const QString& source, CIDPEx& tree)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            return false;
        const QString key = line.left(tab);
        const QString value = line.mid(tab + 3);
        if (line.mid(tab + 1, 2) == QLatin1String("s:")) {
            tree.SetString(key, value);
        } else if (line.mid(tab + 1, 2) == QLatin1String("i:")) {
            const qint32 number = value.toInt();
            tree.SetValue(key, 4, &number);
        } else if (line.mid(tab + 1, 2) == QLatin1String("d:")) {
            const double number = value.toDouble();
            tree.SetValue(key, 8, &number);
        } else if (line.mid(tab + 1, 2) == QLatin1String("x:")) {
            const QByteArray bytes = QByteArray::fromHex(value.toLatin1());
            tree.SetValue(key, int(bytes.size()), bytes.constData());
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || (std::strcmp(argv[1], "text") != 0 && std::strcmp(argv[1], "file") != 0)) {
        std::fprintf(stderr, "usage: projecttext <text|file> <source> <target>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[2]);
    const QString target = QString::fromLocal8Bit(argv[3]);
    CIDPEx tree;
    if (std::strcmp(argv[1], "text") == 0) {
        QFile out(target);
        if (tree.LoadFile(source) != 1 || !out.open(QIODevice::WriteOnly | QIODevice::Text)) {
            std::fprintf(stderr, "projecttext: cannot read %s or write %s\n", argv[2], argv[3]);
            return 1;
        }
        QTextStream text(&out);
        text.setEncoding(QStringConverter::Utf8);
        Dump(tree, QString(), text);
        return 0;
    }
    if (!Build(source, tree) || tree.SaveFile(target) != 1) {
        std::fprintf(stderr, "projecttext: cannot read %s or write %s\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}

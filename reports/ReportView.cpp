#include "reports/ReportView.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A cell's opening tag with a double-quoted style: the tag's name, what stands before the
// style, the style's text, what stands after it.
const QRegularExpression kCell(QStringLiteral(R"re(<(t[dh])\b([^>]*?)\sstyle="([^"]*)"([^>]*)>)re"),
                               QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kBody(QStringLiteral(R"(<body\b)"),
                               QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kClass(QStringLiteral(R"(\sclass\s*=)"),
                                QRegularExpression::CaseInsensitiveOption);

bool StaysOnTheCell(const QRegularExpressionMatch& cell)
{
    const QStringView style = cell.capturedView(3);
    for (const QChar c : {u'&', u'<', u'{', u'}'})
        if (style.contains(c))
            return true;
    return cell.capturedView(2).contains(kClass) || cell.capturedView(4).contains(kClass);
}

// The style without its custom properties ("--name: value;"), which only a browser reads (its
// print sizes columns by them): Qt's CSS knows none, and a sheet holding one loses every rule
// after it.
QString WithoutCustomProperties(QStringView style)
{
    static const QRegularExpression custom(QStringLiteral(R"((?<![\w-])--[\w-]+\s*:[^;]*;?\s*)"));
    return style.toString().remove(custom);
}

QString ClassName(qsizetype index)
{
    return QStringLiteral("cellstyle%1").arg(index);
}

} // namespace

QString ReportViewText(const QString& page)
{
    const qsizetype body = page.indexOf(kBody);
    if (body < 0)
        return page;
    QStringList styles;
    QHash<QStringView, qsizetype> classes;
    QString cells;
    cells.reserve(page.size());
    qsizetype copied = body;
    for (auto it = kCell.globalMatch(page, body); it.hasNext();) {
        const QRegularExpressionMatch cell = it.next();
        if (StaysOnTheCell(cell))
            continue;
        const QStringView style = cell.capturedView(3);
        auto known = classes.constFind(style);
        if (known == classes.constEnd()) {
            // Styles that differ only in a name's width for browsers share one rule: Qt matches
            // every cell against each rule of the sheet.
            const QString rule = WithoutCustomProperties(style);
            qsizetype index = styles.indexOf(rule);
            if (index < 0) {
                index = styles.size();
                styles << rule;
            }
            known = classes.insert(style, index);
        }
        cells += QStringView(page).sliced(copied, cell.capturedStart() - copied);
        cells += u'<';
        cells += cell.capturedView(1);
        cells += cell.capturedView(2);
        cells += QStringLiteral(" class=\"") + ClassName(*known) + u'"';
        cells += cell.capturedView(4);
        cells += u'>';
        copied = cell.capturedEnd();
    }
    if (styles.isEmpty())
        return page;
    cells += QStringView(page).sliced(copied);
    QString sheet = QStringLiteral("<style>\n");
    for (qsizetype i = 0; i < styles.size(); ++i)
        sheet += QStringLiteral("td.%1, th.%1 { %2 }\n").arg(ClassName(i), styles[i]);
    sheet += QStringLiteral("</style>\n");
    return page.first(body) + sheet + cells;
}

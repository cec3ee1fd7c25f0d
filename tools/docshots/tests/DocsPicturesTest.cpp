// The pictures of docs/ and the pages that show them: none is left that no page shows, and
// every picture a page names is there.
#include "core/base/tests/PrintQString.h"
#include "core/testing/TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The texts of the repository's pages, build folders left out.
QStringList Pages()
{
    QStringList pages;
    const QDir source(SourceDir());
    QDirIterator files(source.path(), {QStringLiteral("*.md")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (source.relativeFilePath(path).startsWith(QStringLiteral("build")))
            continue;
        QFile page(path);
        if (page.open(QIODevice::ReadOnly))
            pages << QString::fromUtf8(page.readAll());
    }
    return pages;
}

// The pictures a page names, "docs/piping-*-en.png" naming all that match.
QStringList Named(const QStringList& pages)
{
    QStringList named;
    const QRegularExpression link(QStringLiteral(R"(docs/([A-Za-z0-9*_.-]+\.png))"));
    for (const QString& page : pages)
        for (const QRegularExpressionMatch& m : link.globalMatch(page))
            named << m.captured(1);
    return named;
}

TEST(DocsPictures, EveryPictureIsShownByAPageAndEveryNamedOneIsThere)
{
    const QStringList named = Named(Pages());
    ASSERT_FALSE(named.isEmpty());
    const QDir docs(QDir(SourceDir()).filePath(QStringLiteral("docs")));
    const QStringList pictures = docs.entryList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_FALSE(pictures.isEmpty());
    QStringList unshown;
    for (const QString& picture : pictures)
        if (std::none_of(named.begin(), named.end(), [&picture](const QString& name) {
                return QRegularExpression::fromWildcard(name).match(picture).hasMatch();
            }))
            unshown << picture;
    EXPECT_EQ(unshown, QStringList());
    QStringList missing;
    for (const QString& name : named)
        if (!name.contains(QLatin1Char('*')) && !pictures.contains(name))
            missing << name;
    EXPECT_EQ(missing, QStringList());
}

} // namespace

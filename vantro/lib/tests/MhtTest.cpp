#include "vantro/lib/Mht.h"

#include "core/base/tests/PrintQString.h"
#include "core/testing/TempProgramFolder.h"
#include "vantro/lib/HelpFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A page as a browser saves it: quoted-printable HTML with soft line breaks and an escaped
// "=", a picture in base64 by location and another by content id.
const char* kPage = "From: <Saved by a browser>\r\n"
                    "Subject: Project\r\n"
                    "MIME-Version: 1.0\r\n"
                    "Content-Type: multipart/related;\r\n"
                    "\ttype=\"text/html\";\r\n"
                    "\tboundary=\"----=_NextPart_000_0000\"\r\n"
                    "\r\n"
                    "This is a multi-part message in MIME format.\r\n"
                    "\r\n"
                    "------=_NextPart_000_0000\r\n"
                    "Content-Type: text/html; charset=\"iso-8859-1\"\r\n"
                    "Content-Transfer-Encoding: quoted-printable\r\n"
                    "Content-Location: file:///help/Project.htm\r\n"
                    "\r\n"
                    "<html><body><p class=3D\"t\">Caf=E9 and a long line that was brok=\r\n"
                    "en</p><img src=3D\"pic.png\"><img src=3D\"cid:logo@help\"></body></html>\r\n"
                    "\r\n"
                    "------=_NextPart_000_0000\r\n"
                    "Content-Type: image/png\r\n"
                    "Content-Transfer-Encoding: base64\r\n"
                    "Content-Location: pic.png\r\n"
                    "\r\n"
                    "%1\r\n"
                    "\r\n"
                    "------=_NextPart_000_0000\r\n"
                    "Content-Type: image/png\r\n"
                    "Content-Transfer-Encoding: base64\r\n"
                    "Content-ID: <logo@help>\r\n"
                    "\r\n"
                    "%1\r\n"
                    "\r\n"
                    "------=_NextPart_000_0000--\r\n";

QByteArray Png()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(Mht, TextAndPicturesOfASavedPage)
{
    const QByteArray png = Png();
    // base64 in 76-character lines, as mail writers wrap it
    QByteArray wrapped;
    const QByteArray encoded = png.toBase64();
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        wrapped += encoded.mid(i, 76) + "\r\n";
    const QByteArray file =
        QString::fromLatin1(kPage).arg(QString::fromLatin1(wrapped.trimmed())).toLatin1();
    const CMhtDocument page = DecodeMht(file);
    ASSERT_TRUE(page.ok);
    EXPECT_EQ(page.html.trimmed(),
              QStringLiteral("<html><body><p class=\"t\">Café and a long line that was broken</p>"
                             "<img src=\"pic.png\"><img src=\"cid:logo@help\"></body></html>"));
    ASSERT_EQ(page.resources.size(), 2);
    EXPECT_EQ(page.resources[0].contentType, "image/png");
    EXPECT_EQ(page.resources[0].location, "pic.png");
    EXPECT_EQ(page.resources[0].data, png);
    EXPECT_EQ(page.resources[1].contentId, "logo@help");
    EXPECT_EQ(QImage::fromData(page.resources[1].data).size(), QSize(3, 2));
}

TEST(Mht, UnixLineEndsAndUtf8)
{
    const QByteArray file = "MIME-Version: 1.0\n"
                            "Content-Type: multipart/related; boundary=b1\n"
                            "\n"
                            "--b1\n"
                            "Content-Type: text/html; charset=utf-8\n"
                            "Content-Transfer-Encoding: 8bit\n"
                            "\n"
                            "<p>\xE5\xB8\xAE\xE5\x8A\xA9</p>\n"
                            "--b1--\n";
    const CMhtDocument page = DecodeMht(file);
    ASSERT_TRUE(page.ok);
    EXPECT_EQ(page.html.trimmed(), QStringLiteral("<p>帮助</p>"));
    EXPECT_TRUE(page.resources.isEmpty());
}

TEST(Mht, PlainHtmlAndFilesWithoutAPage)
{
    const CMhtDocument plain = DecodeMht("<html><body>a: b</body></html>");
    EXPECT_TRUE(plain.ok);
    EXPECT_EQ(plain.html, "<html><body>a: b</body></html>");

    EXPECT_FALSE(DecodeMht("").ok);
    EXPECT_FALSE(DecodeMht("Content-Type: multipart/related\n\n--x\n").ok); // no boundary
    EXPECT_FALSE(DecodeMht("Content-Type: multipart/related; boundary=x\n\n--x\n"
                           "Content-Type: image/png\n\nabc\n--x--\n")
                     .ok);
}

} // namespace

namespace {

// Every page the help table names is delivered in every language folder, and reads as a page.
TEST(DeliveredHelp, EveryPageInEveryLanguage)
{
    const QDir program(BuiltProgramDir());
    const QStringList folders = program.entryList({"help*"}, QDir::Dirs);
    ASSERT_TRUE(folders.contains("help"));
    ASSERT_TRUE(folders.contains("help_Chinese"));
    for (const QString& folder : folders) {
        for (int page = int(HelpPage::Welcome); page <= int(HelpPage::Complete); ++page) {
            QFile file(program.filePath(folder + "/" + HelpFileName(HelpPage(page))));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const CMhtDocument document = DecodeMht(file.readAll());
            EXPECT_TRUE(document.ok) << file.fileName().toStdString();
            EXPECT_TRUE(document.html.contains("class=\"title\"")) << file.fileName().toStdString();
        }
    }
}

} // namespace

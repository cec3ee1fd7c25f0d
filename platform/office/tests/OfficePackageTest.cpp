#include "platform/office/OfficePackage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

// Pictures are stored as they are, the XML parts deflated; both read back byte for byte.
TEST(OfficePackage, PicturesAreStoredAndTheTextPartsDeflated)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    for (int i = 0; i < 4000; ++i)
        png += char(i * 7);
    const QByteArray xml = QByteArray("<w:p/>").repeated(2000);
    struct Case
    {
        const char* name;
        const QByteArray* data;
        zip_uint16_t method;
    };
    const Case cases[] = {
        {"word/document.xml", &xml, ZIP_CM_DEFLATE},
        {"word/media/image1.png", &png, ZIP_CM_STORE},
        {"word/media/image2.PNG", &png, ZIP_CM_STORE},
        {"xl/media/image1.jpeg", &png, ZIP_CM_STORE},
        {"word/media/notes.png.xml", &xml, ZIP_CM_DEFLATE},
    };
    OfficePackage package;
    for (const Case& c : cases)
        package.setPart(QString::fromLatin1(c.name), *c.data);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.docx"));
    QString error;
    ASSERT_TRUE(package.save(path, &error)) << error.toStdString();

    int zipError = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &zipError);
    ASSERT_TRUE(archive);
    OfficePackage back;
    ASSERT_TRUE(back.load(path, &error)) << error.toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zip_stat_t stat;
        ASSERT_EQ(zip_stat(archive, c.name, 0, &stat), 0);
        EXPECT_EQ(stat.comp_method, c.method);
        EXPECT_EQ(back.part(QString::fromLatin1(c.name)), *c.data);
    }
    zip_close(archive);
}

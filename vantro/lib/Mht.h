#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A saved web page (.mht, MIME multipart/related): its HTML and the parts it refers to.
// Nothing in it is run; the help window only shows the text and pictures.
struct CMhtResource
{
    QByteArray contentType; // "image/png"
    QString location;       // Content-Location, as written
    QString contentId;      // Content-ID without its angle brackets
    QByteArray data;        // decoded
};

struct CMhtDocument
{
    bool ok = false; // false when no HTML part was found
    QString html;
    QList<CMhtResource> resources;
};

// Decodes the parts (base64, quoted-printable, 7bit, 8bit), the HTML in its charset (UTF-8
// when none is named). A file that is plain HTML is taken whole.
CMhtDocument DecodeMht(const QByteArray& data);

#pragma once

#include "core/base/ShippedFile.h"

#include <QString>
#include <QStringList>
#include <functional>

class WordDocument;

// What the Word and Excel documents share: their templates in the program folder, the new
// file each export writes into the window's results folder, and the user's messages around
// them.

// The template "<name>_<language><suffix>" of the current language when that language is one
// the product database offers and the file exists, else "<name><suffix>"; empty when neither
// exists. name is a path below the program folder ("result\\Capacity Table").
QString FindOfficeTemplate(const QString& name, const QString& suffix);

// A file in the window's results folder that does not exist yet,
// "<base> <date>-<time>[ (n)]<suffix>": a second export never overwrites the first, which an
// office program may hold open.
QString NewResultDocumentPath(const QString& base, const QString& suffix);

// Writes a Word document from the template "result\<name>" (.dotx) of the current language,
// which must hold the paragraph styles given, into a new file "<name> <date>-<time>.docx"
// in the window's results folder; `build` fills the document, made on the template's last table.
// The file's path, or empty after telling the user why not: the template missing ("No Find
// <name>.dot") or unusable, or a failed write. Nothing is built before the template is found
// usable.
QString WriteWordDocument(const QString& name, const QStringList& styles,
                          const std::function<void(WordDocument&)>& build);

// A template that cannot be used (with the layer's reason).
void ShowTemplateRefused(const QString& path, const QString& reason);

// Why the file checked is not read, as the user is told: the system's words for a file not
// there, else the check's reason.
QString UnreadTemplateReason(const CShippedFile& file);

// The template at path (FindOfficeTemplate) as load (DocxTemplate::load, XlsxTemplate::load)
// reads it from the file checked (CShippedFile); nothing, after telling the user why, where it
// is gone, another user may have put it there or changed it, it could not be checked, or the
// layer refuses it.
template <class Load> auto LoadOfficeTemplate(const QString& path, const Load& load)
{
    const CShippedFile file(path);
    QString error = UnreadTemplateReason(file);
    auto model =
        file.Access().isEmpty() ? decltype(load(path, &error))() : load(file.Access(), &error);
    if (!model)
        ShowTemplateRefused(path, error);
    return model;
}

// Opens a written document with the desktop's application and tells the user the file's name
// and folder, more plainly where no program took it.
void OpenWrittenDocument(const QString& path);

#include "reports/OfficeExport.h"

#include "core/base/AppPaths.h"
#include "core/base/Files.h"
#include "core/base/Interaction.h"
#include "core/base/Messages.h"
#include "core/base/ResultsFolder.h"
#include "core/base/Translate.h"
#include "core/services/Language.h"
#include "diagrams/piping/PipingTexts.h"
#include "platform/office/DocxTemplate.h"
#include "platform/office/WordDocument.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

QString FindOfficeTemplate(const QString& name, const QString& suffix)
{
    // Only a language the database offers names a file: a stray language text (a project or
    // settings file) cannot lead the path elsewhere.
    if (g_pLanguage && LoadOfferedLanguages().contains(g_pLanguage->m_szLanguage)) {
        const QString own = ResolveAppPath(name + u'_' + g_pLanguage->m_szLanguage + suffix);
        if (FileExists(own))
            return own;
    }
    const QString plain = ResolveAppPath(name + suffix);
    return FileExists(plain) ? plain : QString();
}

QString NewResultDocumentPath(const QString& base, const QString& suffix)
{
    const QString stem =
        base + u' ' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int n = 1;; ++n) {
        const QString name =
            n == 1 ? stem + suffix
                   : QStringLiteral("%1 (%2)%3").arg(stem, QString::number(n), suffix);
        const QString path = ResolveResultPath(name, PathUse::Write);
        if (!QFileInfo::exists(path))
            return path;
    }
}

QString WriteWordDocument(const QString& name, const QStringList& styles,
                          const std::function<void(WordDocument&)>& build)
{
    const QString templatePath =
        FindOfficeTemplate(QStringLiteral("result\\") + name, QStringLiteral(".dotx"));
    if (templatePath.isEmpty()) {
        ShowMessage(QStringLiteral("No Find ") + name + QStringLiteral(".dot"));
        return {};
    }
    const std::optional<DocxTemplate> model =
        LoadOfficeTemplate(templatePath, [&](const QString& path, QString* error) {
            return DocxTemplate::load(path, styles, error);
        });
    if (!model)
        return {};
    WordDocument document(model->lastTable());
    build(document);
    const QString path = NewResultDocumentPath(name, QStringLiteral(".docx"));
    QString error;
    if (!model->write(document, path, &error)) {
        ShowSaveFailed(path);
        return {};
    }
    return path;
}

QString UnreadTemplateReason(const CShippedFile& file)
{
    return file.Missing() ? qt_error_string(ENOENT) : file.Reason();
}

void ShowTemplateRefused(const QString& path, const QString& reason)
{
    ShowMessage(
        TranslateWithText("The template %s cannot be used:", QDir::toNativeSeparators(path)) +
        u'\n' + reason);
}

void OpenWrittenDocument(const QString& path)
{
    // The desktop's application finds the file by its folder's name, as the user does.
    const QString shown = ShownPath(path);
    if (!Interaction().openWithDesktop(shown)) {
        ShowMessage(TranslateWithText("No program opened the document; it was written to %s.",
                                      QDir::toNativeSeparators(shown)));
        return;
    }
    // The desktop reports only that it passed the file on, not that a program opened it: the
    // user is told where it is in any case.
    const QFileInfo file(shown);
    ShowMessage(TranslateWithText("The document %s was written to this folder:", file.fileName()) +
                u'\n' + QDir::toNativeSeparators(file.absolutePath()));
}

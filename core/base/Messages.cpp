#include "core/base/Messages.h"

#include "core/base/Interaction.h"
#include "core/base/ResultsFolder.h"
#include "core/base/Translate.h"

#include <QDir>

void ShowMessage(const QString& text)
{
    // Translated at each call, so the caption follows a language change at once.
    Interaction().message(
        {nullptr, Translate(QStringLiteral("Tevoxa 1.0")), text, MessageButtons::Ok});
}

void ShowSaveFailed(const QString& path)
{
    ShowMessage(Translate(QStringLiteral("File save failed")) + u'\n' +
                QDir::toNativeSeparators(ShownPath(path)));
}

bool AskOkCancel(QObject* owner, const QString& caption, const QString& text)
{
    return Interaction().message({owner, caption, text, MessageButtons::OkCancel,
                                  MessageIcon::Question}) == MessageAnswer::Ok;
}

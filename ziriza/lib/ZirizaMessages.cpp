#include "ziriza/lib/ZirizaMessages.h"

#include "core/base/Interaction.h"

namespace {
const QString kCaption = QStringLiteral("Ziriza");
}

void ZirizaMessage(QObject* owner, const QString& text)
{
    Interaction().message({owner, kCaption, text, MessageButtons::Ok, MessageIcon::Warning});
}

bool ZirizaConfirm(QObject* owner, const QString& text)
{
    return Interaction().message({owner, kCaption, text, MessageButtons::YesNo,
                                  MessageIcon::Question}) == MessageAnswer::Yes;
}

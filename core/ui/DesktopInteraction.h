#pragma once

#include "core/base/Interaction.h"

// The programs' answer to the interaction seam: message boxes, file and print dialogs, and
// the desktop's "open".
class DesktopInteraction final : public UserInteraction
{
public:
    MessageAnswer message(const MessageRequest& request) override;
    QStringList chooseFiles(const FileRequest& request) override;
    bool choosePrinter(QObject* owner, QPrinter* printer) override;
    bool previewPrint(QObject* owner, QPrinter* printer,
                      const std::function<void(QPrinter*)>& paint) override;
    bool openWithDesktop(const QString& path) override;
};

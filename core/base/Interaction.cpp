#include "core/base/Interaction.h"

#include <cstdio>

namespace {

class HeadlessInteraction final : public UserInteraction
{
public:
    MessageAnswer message(const MessageRequest& request) override
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(request.caption),
                     qUtf8Printable(request.text));
        switch (request.buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        default:
            return MessageAnswer::Cancel;
        }
    }
    QStringList chooseFiles(const FileRequest&) override { return {}; }
    bool choosePrinter(QObject*, QPrinter*) override { return false; }
    bool openWithDesktop(const QString&) override { return false; }
};

HeadlessInteraction headless;
UserInteraction* current = &headless;

} // namespace

UserInteraction& Interaction()
{
    return *current;
}

void SetInteraction(UserInteraction* interaction)
{
    current = interaction ? interaction : &headless;
}

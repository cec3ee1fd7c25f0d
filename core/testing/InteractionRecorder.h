#pragma once

#include "core/base/Interaction.h"

#include <QList>
#include <QPageLayout>
#include <deque>
#include <optional>

// Stands in for the user in tests: records what would have been shown and answers from
// queues the test fills. A question or a dialog without a queued answer fails the test.
class InteractionRecorder : public UserInteraction
{
public:
    InteractionRecorder();           // installs itself
    ~InteractionRecorder() override; // restores the previous object

    QList<MessageRequest> messages;
    QList<FileRequest> fileRequests;
    QStringList opened;
    int printerRequests = 0;
    int previewRequests = 0;
    // Where a print preview's pages go, as a PDF; none: nothing is drawn.
    QString previewPdf;
    // The paper and orientation the user chooses in the preview (its page setup and its
    // portrait and landscape buttons) before printing; none: the paper it opens with.
    std::optional<QPageLayout> previewPage;

    std::deque<MessageAnswer> answers; // for messages with more than an OK button
    std::deque<QStringList> files;     // for file dialogs
    std::deque<bool> printerChoices;   // for print dialogs
    bool openResult = true;

    // The texts of the recorded messages, in order.
    QStringList messageTexts() const;

    MessageAnswer message(const MessageRequest& request) override;
    QStringList chooseFiles(const FileRequest& request) override;
    bool choosePrinter(QObject* owner, QPrinter* printer) override;
    bool previewPrint(QObject* owner, QPrinter* printer,
                      const std::function<void(QPrinter*)>& paint) override;
    bool openWithDesktop(const QString& path) override;

private:
    UserInteraction* m_previous;
};

#include "core/testing/InteractionRecorder.h"

#include <QPrinter>
#include <gtest/gtest.h>

InteractionRecorder::InteractionRecorder() : m_previous(&Interaction())
{
    SetInteraction(this);
}

InteractionRecorder::~InteractionRecorder()
{
    SetInteraction(m_previous);
}

QStringList InteractionRecorder::messageTexts() const
{
    QStringList texts;
    for (const MessageRequest& m : messages)
        texts << m.text;
    return texts;
}

MessageAnswer InteractionRecorder::message(const MessageRequest& request)
{
    messages << request;
    if (request.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << request.text.toStdString();
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList InteractionRecorder::chooseFiles(const FileRequest& request)
{
    fileRequests << request;
    if (files.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.caption.toStdString();
        return {};
    }
    QStringList chosen = files.front();
    files.pop_front();
    return chosen;
}

bool InteractionRecorder::previewPrint(QObject*, QPrinter* printer,
                                       const std::function<void(QPrinter*)>& paint)
{
    ++previewRequests;
    if (!previewPdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(previewPdf);
        if (previewPage)
            printer->setPageLayout(*previewPage);
        paint(printer);
    }
    return true;
}

bool InteractionRecorder::choosePrinter(QObject*, QPrinter*)
{
    ++printerRequests;
    if (printerChoices.empty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return false;
    }
    const bool choice = printerChoices.front();
    printerChoices.pop_front();
    return choice;
}

bool InteractionRecorder::openWithDesktop(const QString& path)
{
    opened << path;
    return openResult;
}

#include "core/ui/DesktopInteraction.h"

#include "core/ui/TitleWidth.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>
#include <utility>

namespace {

QWidget* ownerWidget(QObject* owner)
{
    return qobject_cast<QWidget*>(owner);
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Qt sizes a message box to its text and leaves its title less room than a window manager's
// bar takes for its buttons: the title of a short message was cut ("Te... .0"). A spacer as wide
// as the title needs makes Qt's own sizing give the room each time. It takes a row of its own
// below the buttons: an empty row adds no spacing, where the spacer in the buttons' row took
// the style's room between the text and the buttons away.
void MakeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = TitleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

MessageAnswer DesktopInteraction::message(const MessageRequest& request)
{
    QMessageBox box(iconOf(request.icon), request.caption, request.text, buttonsOf(request.buttons),
                    ownerWidget(request.owner));
    MakeRoomForTitle(box);
    for (const auto& [button, text] :
         {std::pair{QMessageBox::Yes, request.yesText}, std::pair{QMessageBox::No, request.noText}})
        if (QAbstractButton* shown = box.button(button); shown && !text.isEmpty())
            shown->setText(text);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

QStringList DesktopInteraction::chooseFiles(const FileRequest& request)
{
    QFileDialog dialog(ownerWidget(request.owner), request.caption, request.directory,
                       request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A caller that overwrites asks first through the seam, so the dialog does not ask too.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

bool DesktopInteraction::choosePrinter(QObject* owner, QPrinter* printer)
{
    // The callers print whole pages to a printer: no file output, selection or page range.
    printer->setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(printer, ownerWidget(owner));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool DesktopInteraction::previewPrint(QObject* owner, QPrinter* printer,
                                      const std::function<void(QPrinter*)>& paint)
{
    QPrintPreviewDialog dialog(printer, ownerWidget(owner));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
    return true;
}

bool DesktopInteraction::openWithDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

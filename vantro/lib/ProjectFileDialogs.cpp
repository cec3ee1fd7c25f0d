#include "vantro/lib/ProjectFileDialogs.h"

#include "core/base/Interaction.h"
#include "core/base/Translate.h"
#include "project/Project.h"

#include <QFileInfo>

namespace {

FileRequest ProjectFileRequest(QObject* owner, bool save, const QString& filterWord,
                               const QString& proposed = QStringLiteral("*.csp"))
{
    FileRequest request;
    request.owner = owner;
    request.save = save;
    request.fileName = proposed;
    request.filter = Translate(filterWord) + QStringLiteral("(*.csp);;All Files(*.*)");
    request.defaultSuffix = QStringLiteral("csp");
    return request;
}

} // namespace

QString ProposedProjectFile(const QString& projectName, const QString& filePath)
{
    if (!filePath.isEmpty())
        return filePath;
    QString name = projectName.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return (name.isEmpty() ? QStringLiteral("*") : name) + QStringLiteral(".csp");
}

QString ChooseProjectFileToSave(QObject* owner, CProject& project, const QString& filterWord,
                                const QString& proposed)
{
    const QStringList chosen =
        Interaction().chooseFiles(ProjectFileRequest(owner, true, filterWord, proposed));
    if (chosen.isEmpty())
        return {};
    const QString path = chosen.first();
    if (QFileInfo::exists(path)) {
        const bool held = project.OpenInAnotherWindow(path);
        const QString question =
            held ? project.HeldElsewhereText(
                       QStringLiteral("This file is open in another window of this program "
                                      "(user %2, computer %3, process %4):\n%1\nOverwrite it "
                                      "with this project?"),
                       path)
                 : Translate(QStringLiteral("This file have been existed,Cover?"));
        const MessageAnswer answer = Interaction().message(
            {owner, Translate(held ? QStringLiteral("Warning") : QStringLiteral("Notice")),
             question, MessageButtons::OkCancel,
             held ? MessageIcon::Warning : MessageIcon::Question});
        if (answer != MessageAnswer::Ok)
            return {};
    }
    return path;
}

QString ChooseProjectFileToOpen(QObject* owner)
{
    const QStringList chosen =
        Interaction().chooseFiles(ProjectFileRequest(owner, false, QStringLiteral("datafile")));
    return chosen.isEmpty() ? QString() : chosen.first();
}

MessageAnswer MayOverwriteProjectFile(QObject* owner, CProject& project)
{
    QString question;
    if (project.FileHeldElsewhere())
        question = project.HeldElsewhereText(QStringLiteral(
            "This project is open in another window of this program (user %2, computer %3, process "
            "%4):\n%1\nOverwrite it with this project, or save the project under another "
            "name?"));
    else if (project.FileChangedOnDisk())
        question = Translate(QStringLiteral("Another program changed this file after this window "
                                            "opened or saved it:\n%1\nOverwrite it with this "
                                            "project, or save the project under another name?"))
                       .arg(project.m_szFilePath);
    else
        return MessageAnswer::Yes;
    MessageRequest request{owner, Translate(QStringLiteral("Warning")), question,
                           MessageButtons::YesNoCancel, MessageIcon::Warning};
    request.yesText = Translate(QStringLiteral("Overwrite"));
    request.noText = Translate(QStringLiteral("Save As"));
    const MessageAnswer answer = Interaction().message(request);
    if (answer == MessageAnswer::Yes)
        project.AgreeToOverwrite();
    return answer;
}

// The sample projects the program folder delivers: they name their pictures inside the
// program folder, so they open alike from every install, and a save keeps those names.
#include "core/base/tests/PrintQString.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "project/tests/ProjectBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// Every picture name of the tree by its key path.
void CollectPictures(const CIDPEx& node, const QString& path, QMap<QString, QString>& pictures)
{
    for (int i = 0; i < node.ChildCount(); ++i) {
        const QString name = node.ChildName(i);
        const QString key = path.isEmpty() ? name : path + QLatin1Char('\\') + name;
        if (name == QLatin1String("m_szFileName"))
            node.GetString(name, pictures[key]);
        CollectPictures(*node.ChildAt(i), key, pictures);
    }
}

QMap<QString, QString> Pictures(const QString& file)
{
    CIDPEx tree;
    EXPECT_EQ(tree.LoadFile(file), 1) << file.toStdString();
    QMap<QString, QString> pictures;
    CollectPictures(tree, QString(), pictures);
    return pictures;
}

} // namespace

TEST(SampleProjects, NameTheirPicturesInsideTheProgramFolderAndKeepThemWhenSaved)
{
    TempProgramFolder folder;
    InteractionRecorder user;
    const QStringList samples =
        QDir(BuiltProgramDir() + "/samples").entryList({QStringLiteral("*.csp")}, QDir::Files);
    ASSERT_FALSE(samples.isEmpty());
    for (const QString& name : samples) {
        SCOPED_TRACE(name.toStdString());
        const QString sample = "samples/" + name;
        ASSERT_TRUE(folder.copyFromBuild(sample));
        const QMap<QString, QString> delivered = Pictures(folder.file(sample));
        int named = 0;
        for (const QString& picture : delivered) {
            if (picture.isEmpty())
                continue;
            ++named;
            // Below the program folder, wherever it is installed.
            EXPECT_TRUE(QDir::isRelativePath(picture) && !picture.contains(u'\\') &&
                        !QDir::cleanPath(picture).startsWith(QLatin1String("..")))
                << picture.toStdString();
            EXPECT_TRUE(folder.copyFromBuild(picture)) << picture.toStdString();
        }
        EXPECT_GT(named, 0);

        FakeHost host;
        CProject project;
        project.SetHost(&host);
        ASSERT_EQ(project.Load(folder.file(sample)), 1);
        ASSERT_EQ(project.Save(folder.file("saved.csp")), 1);
        EXPECT_EQ(Pictures(folder.file("saved.csp")), delivered);
        EXPECT_TRUE(user.messages.isEmpty());
    }
}

#include "OpenedFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(OpenedFiles, TakesPathsAndURLsFromTheCommandLine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir base(folder.path());
    for (const char* name : {"take one.m4a", "take:2.wav"}) {
        QFile file(base.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto local = [&](const char* name) { return QUrl::fromLocalFile(base.filePath(QString::fromUtf8(name))); };

    struct {
        const char* argument;
        QUrl url;
        bool isLocal;
    } cases[] = {
        {"take one.m4a", local("take one.m4a"), true},
        {"take:2.wav", local("take:2.wav"), true},
        {"missing.aac", local("missing.aac"), true},
        {"/srv/audio/take.wav", QUrl::fromLocalFile("/srv/audio/take.wav"), true},
        {"file:///srv/audio/take%203.wav", QUrl::fromLocalFile("/srv/audio/take 3.wav"), true},
        {"file://localhost/srv/take.wav", QUrl("file://localhost/srv/take.wav"), true},
        {"file://recorder.example/srv/take.wav", QUrl("file://recorder.example/srv/take.wav"), false},
        {"https://example.com/take.m4a", QUrl("https://example.com/take.m4a"), false},
        {"smb://nas/share/take.m4a", QUrl("smb://nas/share/take.m4a"), false},
    };
    QStringList arguments;
    for (const auto& c : cases)
        arguments.append(QString::fromUtf8(c.argument));
    arguments.insert(1, QString());

    const QList<QUrl> urls = OpenedFiles::fromArguments(arguments, folder.path());
    ASSERT_EQ(urls.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].argument);
        EXPECT_EQ(urls[i], cases[i].url);
        EXPECT_EQ(OpenedFiles::isLocal(urls[i]), cases[i].isLocal);
    }
}

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "platform/ui/VUIShellRegistration.h"
#include "support/TempDir.h"

namespace {

// The user's data and config folders in a temporary place.
struct UserFolders
{
    UserFolders()
    {
        qputenv("XDG_DATA_HOME", dir.File(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.File(QStringLiteral("config")).toUtf8());
    }
    ~UserFolders()
    {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }
    TempDir dir;
};

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

VUIShellRegistration::Type SiteType(const QString& program)
{
    return {QStringLiteral("Tessary.Document"), QStringLiteral("Tessary Document"), QStringLiteral(".tsy"), program,
            QStringLiteral("Tessary")};
}

} // namespace

// The program path as the desktop entry's first Exec argument: quoted
// when it must be, with the entry file's own escaping on top.
TEST(ShellRegistration, ExecArgumentQuoting)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/usr/bin/tessary"), QStringLiteral("/usr/bin/tessary")},
        {QStringLiteral("/opt/My Apps/tessary"), QStringLiteral("\"/opt/My Apps/tessary\"")},
        {QStringLiteral("/opt/a$b/t"), QStringLiteral("\"/opt/a\\\\$b/t\"")},
        {QStringLiteral("/opt/a\"b/t"), QStringLiteral("\"/opt/a\\\\\"b/t\"")},
        {QStringLiteral("/opt/a`b/t"), QStringLiteral("\"/opt/a\\\\`b/t\"")},
        {QStringLiteral("/opt/a\\b/t"), QStringLiteral("\"/opt/a\\\\\\\\b/t\"")},
    };
    for (const auto& [path, exec] : cases)
        EXPECT_EQ(VUIShellRegistration::QuoteExecArgument(path).toStdString(), exec.toStdString()) << path.toStdString();
}

// A first start writes the MIME package, the icon, the desktop entry and
// the default; the desktop's tools accept them; the next start writes
// nothing.
TEST(ShellRegistration, RegistersOnceAndThenWritesNothing)
{
    UserFolders folders;
    const QString data = folders.dir.File(QStringLiteral("data"));
    const QString config = folders.dir.File(QStringLiteral("config"));
    ASSERT_TRUE(VUIShellRegistration::Register(SiteType(QStringLiteral("/opt/My Apps/tessary"))));
    EXPECT_EQ(VUIShellRegistration::LastWriteCount(), 4);

    const QByteArray package = Read(data + QStringLiteral("/mime/packages/tessary-document.xml"));
    EXPECT_TRUE(package.contains("type=\"application/x-tessary-document\""));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.tsy\""));
    EXPECT_TRUE(package.contains("<sub-class-of type=\"application/zip\"/>"));
    EXPECT_FALSE(Read(data + QStringLiteral("/icons/hicolor/scalable/mimetypes/application-x-tessary-document.svg"))
                     .isEmpty());
    const QString entryPath = data + QStringLiteral("/applications/tessary-document.desktop");
    const QByteArray entry = Read(entryPath);
    EXPECT_TRUE(entry.contains("Exec=\"/opt/My Apps/tessary\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("MimeType=application/x-tessary-document;"));
    EXPECT_TRUE(Read(config + QStringLiteral("/mimeapps.list"))
                    .contains("application/x-tessary-document=tessary-document.desktop;"));
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
    {
        // The cache is rebuilt in the background.
        QDeadlineTimer deadline(30000);
        while (!Read(data + QStringLiteral("/mime/globs2")).contains("application/x-tessary-document:*.tsy") &&
               !deadline.hasExpired())
            QThread::msleep(50);
        EXPECT_TRUE(Read(data + QStringLiteral("/mime/globs2")).contains("application/x-tessary-document:*.tsy"))
            << "the MIME cache was refreshed";
    }
    if (const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        !validate.isEmpty()) {
        QProcess check;
        check.start(validate, {entryPath});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }

    ASSERT_TRUE(VUIShellRegistration::Register(SiteType(QStringLiteral("/opt/My Apps/tessary"))));
    EXPECT_EQ(VUIShellRegistration::LastWriteCount(), 0) << "nothing differs";
    // A moved program rewrites its entry alone.
    ASSERT_TRUE(VUIShellRegistration::Register(SiteType(QStringLiteral("/usr/bin/tessary"))));
    EXPECT_EQ(VUIShellRegistration::LastWriteCount(), 1);
}

// Another program as the type's default gives way; the list's other
// entries and sections stay.
TEST(ShellRegistration, TakesTheDefaultOverAndKeepsTheRest)
{
    UserFolders folders;
    const QString list = folders.dir.File(QStringLiteral("config/mimeapps.list"));
    QDir().mkpath(folders.dir.File(QStringLiteral("config")));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\n"
               "application/x-tessary-document=other.desktop;\nimage/png=viewer.desktop;\n");
    file.close();
    ASSERT_TRUE(VUIShellRegistration::Register(SiteType(QStringLiteral("/usr/bin/tessary"))));
    const QByteArray text = Read(list);
    EXPECT_TRUE(text.contains("application/x-tessary-document=tessary-document.desktop;"));
    EXPECT_FALSE(text.contains("other.desktop"));
    EXPECT_TRUE(text.contains("text/plain=editor.desktop;"));
    EXPECT_TRUE(text.contains("image/png=viewer.desktop;"));
}

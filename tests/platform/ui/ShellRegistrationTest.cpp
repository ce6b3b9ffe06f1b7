#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "platform/ui/VUIShellRegistration.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

// The user's data and config folders in a temporary place.
struct UserFolders
{
    TempDir dir;
    ScopedEnvironment data{"XDG_DATA_HOME", dir.File(QStringLiteral("data")).toUtf8()};
    ScopedEnvironment config{"XDG_CONFIG_HOME", dir.File(QStringLiteral("config")).toUtf8()};
};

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

    const QByteArray package = ReadAll(data + QStringLiteral("/mime/packages/tessary-document.xml"));
    EXPECT_TRUE(package.contains("type=\"application/x-tessary-document\""));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.tsy\""));
    EXPECT_TRUE(package.contains("<sub-class-of type=\"application/zip\"/>"));
    EXPECT_FALSE(
        ReadAll(data + QStringLiteral("/icons/hicolor/scalable/mimetypes/application-x-tessary-document.svg"))
            .isEmpty());
    const QString entryPath = data + QStringLiteral("/applications/tessary-document.desktop");
    const QByteArray entry = ReadAll(entryPath);
    EXPECT_TRUE(entry.contains("Exec=\"/opt/My Apps/tessary\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("MimeType=application/x-tessary-document;"));
    EXPECT_TRUE(ReadAll(config + QStringLiteral("/mimeapps.list"))
                    .contains("application/x-tessary-document=tessary-document.desktop;"));
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
    {
        // The cache is rebuilt in the background.
        QDeadlineTimer deadline(30000);
        while (!ReadAll(data + QStringLiteral("/mime/globs2"))
                    .contains("application/x-tessary-document:*.tsy") &&
               !deadline.hasExpired())
            QThread::msleep(50);
        EXPECT_TRUE(
            ReadAll(data + QStringLiteral("/mime/globs2")).contains("application/x-tessary-document:*.tsy"))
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
    const QByteArray text = ReadAll(list);
    EXPECT_TRUE(text.contains("application/x-tessary-document=tessary-document.desktop;"));
    EXPECT_FALSE(text.contains("other.desktop"));
    EXPECT_TRUE(text.contains("text/plain=editor.desktop;"));
    EXPECT_TRUE(text.contains("image/png=viewer.desktop;"));
}

namespace {

// Runs a desktop tool in the temporary folders, as a desktop session of
// that kind would; its output, trimmed.
QString RunTool(const QString& program, const QStringList& arguments, const QString& workingFolder = {})
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // xdg-mime asks the desktop's own tools, which read the shared MIME
    // database; the generic fallback only sniffs contents.
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    tool.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        tool.setWorkingDirectory(workingFolder);
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished(5000);
        return QString();
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

bool WaitForFile(const QString& path, const QByteArray& holding)
{
    QDeadlineTimer deadline(30000);
    while (!ReadAll(path).contains(holding) && !deadline.hasExpired())
        QThread::msleep(50);
    return ReadAll(path).contains(holding);
}

} // namespace

// The desktop's own tools read what a start wrote: a site file is of our
// type, our entry is its default, and opening it starts the program with
// the file as its one argument, though the program's path holds a space
// and a quote.
TEST(ShellRegistration, TheDesktopOpensASiteFileWithTheProgram)
{
    for (const char* tool : {"xdg-mime", "gio", "update-mime-database"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            << tool << ": scripts/install-deps.sh installs it";
    UserFolders folders;
    const QString data = folders.dir.File(QStringLiteral("data"));
    // Stands for the program: writes the arguments it was given, one a line.
    const QString folder = folders.dir.File(QStringLiteral("My \"Apps\""));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/tessary");
    const QString arguments = folders.dir.File(QStringLiteral("arguments.txt"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$0\" \"$@\" > '" + arguments.toUtf8() + "'\n");
    }
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(VUIShellRegistration::Register(SiteType(program)));
    ASSERT_TRUE(WaitForFile(data + QStringLiteral("/mime/globs2"), "application/x-tessary-document:*.tsy"));

    const QString site = folders.dir.File(QStringLiteral("my site.tsy"));
    {
        QFile file(site);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("PK\x03\x04", 4) + QByteArray(26, '\0'));
    }
    EXPECT_EQ(RunTool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), site}),
              QStringLiteral("application/x-tessary-document"));
    EXPECT_EQ(RunTool(QStringLiteral("xdg-mime"),
                      {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/x-tessary-document")}),
              QStringLiteral("tessary-document.desktop"));

    RunTool(QStringLiteral("gio"),
            {QStringLiteral("launch"), data + QStringLiteral("/applications/tessary-document.desktop"), site},
            folders.dir.Path());
    ASSERT_TRUE(WaitForFile(arguments, site.toUtf8())) << "the program was started";
    EXPECT_EQ(QString::fromUtf8(ReadAll(arguments)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("1"), program, site}));
}

// A file that cannot be written is left out; the others are still written
// and the start answers the failure.
TEST(ShellRegistration, AFailedWriteSkipsOnlyThatFile)
{
    UserFolders folders;
    const QString data = folders.dir.File(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    // A plain file where the entries' folder would be.
    {
        QFile blocker(data + QStringLiteral("/applications"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(VUIShellRegistration::Register(SiteType(QStringLiteral("/usr/bin/tessary"))));
    EXPECT_EQ(VUIShellRegistration::LastWriteCount(), 3) << "the package, the icon and the default";
    EXPECT_TRUE(ReadAll(data + QStringLiteral("/mime/packages/tessary-document.xml")).contains("*.tsy"));
    EXPECT_TRUE(ReadAll(folders.dir.File(QStringLiteral("config/mimeapps.list")))
                    .contains("tessary-document.desktop"));
}

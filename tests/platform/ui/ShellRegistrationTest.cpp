#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "platform/ui/services/VUIShellRegistration.h"
#include "platform/desktop/DesktopApps.h"
#include "support/DesktopFolders.h"
#include "support/FreshProcess.h"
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
            QStringLiteral("Tessary"), QStringLiteral("tessary.desktop")};
}

// In the child run: a start's registration for the program the case names,
// reported as "<answer> <files written> <default entry>".
void RegisterAndReport()
{
    const bool ok = VUIShellRegistration::Register(SiteType(FreshProcess::Case()));
    const auto current = DesktopApps::DefaultForType(QStringLiteral("application/x-tessary-document"));
    FreshProcess::Report(QStringLiteral("%1 %2 %3")
                             .arg(ok ? QStringLiteral("ok") : QStringLiteral("failed"))
                             .arg(VUIShellRegistration::LastWriteCount())
                             .arg(current ? current->id : QStringLiteral("none")));
}

// A start of the program at that path in a fresh process, as the desktop's
// folders now stand.
std::string StartRegisters(const QString& program)
{
    const QStringList reports = FreshProcess::Run(program);
    return reports.isEmpty() ? std::string() : reports.first().toStdString();
}

QString FakeProgram(const TempDir& dir, const QString& relative)
{
    return WriteFakeProgram(dir.File(relative));
}

// Another program's entry for the type, which the desktop can start.
const QByteArray kOtherEntry = "[Desktop Entry]\nType=Application\nName=Other\nExec=true %f\n"
                               "MimeType=application/x-tessary-document;\n";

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

// A first start of a program that is not installed writes the MIME
// package, the icon and the desktop entry, which the desktop then takes as
// the type's default without a list naming it; the desktop's tools accept
// them; the next start writes nothing.
TEST(ShellRegistration, RegistersOnceAndThenWritesNothing)
{
    if (FreshProcess::IsChild())
        return RegisterAndReport();
    UserFolders folders;
    const ScopedEnvironment system("XDG_DATA_DIRS", folders.dir.File(QStringLiteral("system")).toUtf8());
    const QString data = folders.dir.File(QStringLiteral("data"));
    const QString config = folders.dir.File(QStringLiteral("config"));
    const QString program = FakeProgram(folders.dir, QStringLiteral("My Apps/tessary"));
    EXPECT_EQ(StartRegisters(program), "ok 3 tessary-document.desktop");

    const QByteArray package = ReadAll(data + QStringLiteral("/mime/packages/tessary-document.xml"));
    EXPECT_TRUE(package.contains("type=\"application/x-tessary-document\""));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.tsy\""));
    EXPECT_TRUE(package.contains("<sub-class-of type=\"application/zip\"/>"));
    EXPECT_FALSE(
        ReadAll(data + QStringLiteral("/icons/hicolor/scalable/mimetypes/application-x-tessary-document.svg"))
            .isEmpty());
    const QString entryPath = data + QStringLiteral("/applications/tessary-document.desktop");
    const QByteArray entry = ReadAll(entryPath);
    EXPECT_TRUE(entry.contains("Exec=\"" + program.toUtf8() + "\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("MimeType=application/x-tessary-document;"));
    EXPECT_FALSE(QFile::exists(config + QStringLiteral("/mimeapps.list"))) << "no list needs to name it";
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

    EXPECT_EQ(StartRegisters(program), "ok 0 tessary-document.desktop") << "nothing differs";
    // A moved program rewrites its entry alone.
    EXPECT_EQ(StartRegisters(FakeProgram(folders.dir, QStringLiteral("bin/tessary"))), "ok 1 tessary-document.desktop");
}

// The user's default list stays byte for byte: a program the user chose
// for the type keeps it; where the chosen program is gone, the desktop
// passes over it to the program's entry without a list naming it.
TEST(ShellRegistration, KeepsTheDefaultTheUserChose)
{
    if (FreshProcess::IsChild())
        return RegisterAndReport();
    struct Row
    {
        const char* what;
        bool otherInstalled;
        const char* answer;
    };
    const Row rows[] = {
        {"the user's choice is installed", true, "ok 3 other.desktop"},
        {"the choice names a program that is gone", false, "ok 3 tessary-document.desktop"},
    };
    for (const Row& row : rows) {
        UserFolders folders;
        const ScopedEnvironment system("XDG_DATA_DIRS", folders.dir.File(QStringLiteral("system")).toUtf8());
        const QString list = folders.dir.File(QStringLiteral("config/mimeapps.list"));
        const QByteArray chosen = "[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\n"
                                  "application/x-tessary-document=other.desktop;\nimage/png=viewer.desktop;\n";
        WriteAll(list, chosen);
        if (row.otherInstalled)
            WriteAll(folders.dir.File(QStringLiteral("data/applications/other.desktop")), kOtherEntry);
        EXPECT_EQ(StartRegisters(FakeProgram(folders.dir, QStringLiteral("bin/tessary"))), row.answer) << row.what;
        EXPECT_EQ(ReadAll(list), chosen) << row.what;
    }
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
    if (FreshProcess::IsChild())
        return RegisterAndReport();
    for (const char* tool : {"xdg-mime", "gio", "update-mime-database"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            << tool << ": scripts/install-deps.sh installs it";
    UserFolders folders;
    const ScopedEnvironment system("XDG_DATA_DIRS", folders.dir.File(QStringLiteral("system")).toUtf8());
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
    ASSERT_EQ(StartRegisters(program), "ok 3 tessary-document.desktop");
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
// and the start answers the failure. Without its entry the program cannot
// become the default.
TEST(ShellRegistration, AFailedWriteSkipsOnlyThatFile)
{
    if (FreshProcess::IsChild())
        return RegisterAndReport();
    UserFolders folders;
    const ScopedEnvironment system("XDG_DATA_DIRS", folders.dir.File(QStringLiteral("system")).toUtf8());
    const QString data = folders.dir.File(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    // A plain file where the entries' folder would be.
    {
        QFile blocker(data + QStringLiteral("/applications"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(StartRegisters(FakeProgram(folders.dir, QStringLiteral("bin/tessary"))), "failed 2 none")
        << "the package and the icon";
    EXPECT_TRUE(ReadAll(data + QStringLiteral("/mime/packages/tessary-document.xml")).contains("*.tsy"));
    EXPECT_FALSE(QFile::exists(folders.dir.File(QStringLiteral("config/mimeapps.list"))));
}

// The desktop files the build installs (component "desktop") into a
// scratch prefix: the desktop's tools accept them and know the type and
// its program; a start of the program then writes nothing, and a default
// the user chose stays theirs.
TEST(ShellRegistration, TheInstalledFilesServeTheDesktopAndAStartWritesNothing)
{
    if (FreshProcess::IsChild())
        return RegisterAndReport();
    for (const char* tool : {"xdg-mime", "update-mime-database", "update-desktop-database", "desktop-file-validate"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            << tool << ": scripts/install-deps.sh installs it";
    UserFolders folders;
    const QString prefix = folders.dir.File(QStringLiteral("prefix"));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(TESSARY_CMAKE), {QStringLiteral("--install"), QStringLiteral(TESSARY_BUILD_DIR),
                                                 QStringLiteral("--component"), QStringLiteral("desktop"),
                                                 QStringLiteral("--prefix"), prefix});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
    const QString share = prefix + QStringLiteral("/share");
    const QString entry = share + QStringLiteral("/applications/tessary.desktop");
    for (const QString& file : {entry, share + QStringLiteral("/mime/packages/tessary-document.xml"),
                                share + QStringLiteral("/icons/hicolor/scalable/apps/tessary.svg"),
                                share + QStringLiteral("/icons/hicolor/scalable/mimetypes/application-x-tessary-document.svg")})
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();

    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {entry});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
    // What a package's installation scripts run.
    EXPECT_EQ(QProcess::execute(QStringLiteral("update-mime-database"), {share + QStringLiteral("/mime")}), 0);
    EXPECT_TRUE(RefreshApplicationsCache(share + QStringLiteral("/applications")));

    const ScopedEnvironment system("XDG_DATA_DIRS", share.toUtf8());
    // The installed program, found on the path as the entry names it.
    const QString program = FakeProgram(folders.dir, QStringLiteral("prefix/bin/tessary"));
    const ScopedEnvironment path("PATH", (prefix + QStringLiteral("/bin:") + qEnvironmentVariable("PATH")).toUtf8());
    const QString site = folders.dir.File(QStringLiteral("my site.tsy"));
    WriteAll(site, QByteArray("PK\x03\x04", 4) + QByteArray(26, '\0'));
    const QString mime = QStringLiteral("application/x-tessary-document");
    EXPECT_EQ(RunTool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), site}).toStdString(),
              mime.toStdString());
    EXPECT_EQ(RunTool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mime}).toStdString(),
              "tessary.desktop");

    EXPECT_EQ(StartRegisters(program), "ok 0 tessary.desktop") << "the installed type and entry serve";
    EXPECT_FALSE(QDir(folders.dir.File(QStringLiteral("data"))).exists()) << "nothing written for the user";

    const QByteArray chosen = "[Default Applications]\napplication/x-tessary-document=other.desktop;\n";
    WriteAll(folders.dir.File(QStringLiteral("config/mimeapps.list")), chosen);
    WriteAll(folders.dir.File(QStringLiteral("data/applications/other.desktop")), kOtherEntry);
    EXPECT_EQ(StartRegisters(program), "ok 0 other.desktop");
    EXPECT_EQ(ReadAll(folders.dir.File(QStringLiteral("config/mimeapps.list"))), chosen);
    EXPECT_EQ(RunTool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mime}).toStdString(),
              "other.desktop")
        << "the user's default stays after the program starts";
}

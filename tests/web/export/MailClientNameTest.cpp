// The default mail program as the desktop answers for it: the first list
// naming an entry that exists wins, an added association serves where no
// list names a default, the kind goes by the exact name, and "Unknown"
// stands for none. Each case runs in a fresh process with its folders.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "web/export/ExportTestFiles.h"
#include "web/export/publish/MailClientName.h"
#include "support/DesktopFolders.h"
#include "support/FreshProcess.h"

namespace {

// One desktop setup with the answer expected from it.
struct MailCase
{
    // Names the case in failure messages and is also handed to FreshProcess::Run.
    const char* what;
    // Written below the case's folder: "path", then its text.
    std::vector<std::pair<const char*, QByteArray>> files;
    const char* name;
    int kind;
};

} // namespace

// The same test body runs on both sides. The parent builds the folders and environment for a row
// and starts a child, and the child asks for the mail program and reports it as name|kind.
TEST(MailClientName, TheDefaultListsNameTheMailProgram)
{
    // Has to come before the table: a child that went on would start children of its own instead
    // of answering.
    if (FreshProcess::IsChild()) {
        FreshProcess::Report(QStringLiteral("%1|%2")
                                 .arg(GetDefaultMailClientName().ToQString())
                                 .arg(GetMailClientKind()));
        return;
    }
    // QString::arg fills only numbered markers, so %1 takes the name and the %u of the Exec line
    // stays as it is.
    const char* entry = "[Desktop Entry]\nType=Application\nName=%1\nExec=mail %u\n";
    const auto desktop = [entry](const char* name) {
        return QString::fromUtf8(entry).arg(QString::fromUtf8(name)).toUtf8();
    };
    // In the vendor row, gone.desktop has no entry file, so the system list is read next. Its
    // default vendor-mail.desktop is found as vendor/mail.desktop, the dash standing for a
    // subfolder, and wins over the association listed above it. Some lists end in a semicolon and
    // some don't; both forms must be read.
    const std::vector<MailCase> cases = {
        {"no list names one", {}, "Unknown", MailClientOther},
        {"the user's list names an installed program",
         {{"config/mimeapps.list", "[Default Applications]\nx-scheme-handler/mailto=outlook.desktop;\n"},
          {"data/applications/outlook.desktop", desktop("Microsoft Outlook")}},
         "Microsoft Outlook", MailClientOutlook},
        {"the comparison is exact",
         {{"config/mimeapps.list", "[Default Applications]\nx-scheme-handler/mailto=o.desktop\n"},
          {"data/applications/o.desktop", desktop("Outlook")}},
         "Outlook", MailClientOther},
        {"an entry that is not installed gives way to the next list",
         {{"config/mimeapps.list", "[Default Applications]\nx-scheme-handler/mailto=gone.desktop;\n"},
          {"system/applications/mimeapps.list",
           "[Added Associations]\nx-scheme-handler/mailto=x.desktop\n[Default Applications]\n"
           "x-scheme-handler/mailto=vendor-mail.desktop;\n"},
          {"system/applications/vendor/mail.desktop", desktop("Windows Mail")}},
         "Windows Mail", MailClientWindowsMail},
        {"an entry without a name is named by its id",
         {{"xdg/mimeapps.list", "[Default Applications]\nx-scheme-handler/mailto=plain.desktop\n"},
          {"data/applications/plain.desktop", "[Desktop Entry]\nType=Application\nExec=plain\n"}},
         "plain", MailClientOther},
        {"an added association serves where no list names a default",
         {{"config/mimeapps.list", "[Added Associations]\nx-scheme-handler/mailto=outlook.desktop;\n"},
          {"data/applications/outlook.desktop", desktop("Outlook Express")}},
         "Outlook Express", MailClientOutlookExpress},
    };
    for (const MailCase& row : cases) {
        // A new folder for each row keeps one row's lists and entries out of the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const auto& [path, text] : row.files)
            WriteAll(dir.filePath(QString::fromUtf8(path)), text);
        // All four XDG variables are replaced, so the lists and entries of the machine running the
        // test can't affect the answer. They are named objects because they must last until the
        // child has run.
        const ScopedEnvironment config("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        const ScopedEnvironment configDirs("XDG_CONFIG_DIRS", dir.filePath("xdg").toUtf8());
        const ScopedEnvironment data("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        const ScopedEnvironment dataDirs("XDG_DATA_DIRS", dir.filePath("system").toUtf8());
        // The entries' programs.
        WriteFakeProgram(dir.filePath("bin/mail"));
        // The Exec lines above name mail and plain, so both programs exist for every row.
        WriteFakeProgram(dir.filePath("bin/plain"));
        // The row's folder goes in front, so its programs are found before others of the same
        // name, and the rest of PATH stays usable.
        const ScopedEnvironment path("PATH", (dir.filePath("bin") + u':' + qEnvironmentVariable("PATH")).toUtf8());
        // The child's lines are joined before comparing, so any extra line of output makes the row
        // fail.
        EXPECT_EQ(FreshProcess::Run(QString::fromUtf8(row.what)).join(u'\n').toStdString(),
                  QStringLiteral("%1|%2").arg(QString::fromUtf8(row.name)).arg(row.kind).toStdString())
            << row.what;
    }
}

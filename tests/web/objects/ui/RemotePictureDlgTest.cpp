// The linked picture's address dialog: what it makes of typed addresses,
// and the addresses it remembers.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>

#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "support/TempDir.h"
#include "web/export/NormalizeUrl.h"
#include "web/objects/ui/RemotePictureDlg.h"

TEST(NormalizeUrl, ATypedAddressBecomesOneAPageCanUse)
{
    TempDir folder;
    const struct
    {
        QString typed, made;
    } rows[] = {
        {QStringLiteral("www.example.com/sky.png"), QStringLiteral("http://www.example.com/sky.png")},
        {QStringLiteral("http://example.com/a.png"), QStringLiteral("http://example.com/a.png")},
        {QStringLiteral("https://example.com/a.png"), QStringLiteral("https://example.com/a.png")},
        {QStringLiteral("c:\\pictures\\a.png"), QStringLiteral("c:\\pictures\\a.png")},
        {QStringLiteral("\\\\server\\share\\a.png"), QStringLiteral("\\\\server\\share\\a.png")},
        {QStringLiteral("file:///tmp/a.png"), QStringLiteral("/tmp/a.png")},
        {folder.Path(), QDir(folder.Path()).filePath(QStringLiteral("index.html"))},
        {QString(), QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed.toStdString());
        EXPECT_EQ(NormalizeUrl(CString(row.typed)).ToQString(), row.made);
    }
}

TEST(RemotePictureDlg, OkNormalisesTheAddressAndRemembersIt)
{
    TempDir registry;
    // The dialog stores its history in the registry, so the registry must point at this test's own
    // files before the first dialog runs.
    VCAppRegistry::Instance()->SetFiles(registry.File("user/registry.txt"), registry.File("install/registry.txt"));
    struct Row
    {
        const char* typed;
        const char* url;
    };
    // An address with escapes in it is taken as typed.
    for (const Row& row : {Row{"example.com/a.png", "http://example.com/a.png"},
                           Row{"example.com/a%20b.png", "example.com/a%20b.png"}}) {
        SCOPED_TRACE(row.typed);
        RemotePictureDlg dialog(CString(u"http://old.example/b.png"));
        ScriptedDialogs script;
        // The callback is queued before DoModal and runs while the dialog is open. It first checks
        // that the constructor's address is shown, then types over it, and OK follows once it
        // returns.
        script.AnswerOK([&](QWidget&) {
            EXPECT_EQ(dialog.GetAddressCombo()->currentText(), QStringLiteral("http://old.example/b.png"));
            dialog.GetAddressCombo()->setEditText(QString::fromUtf8(row.typed));
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetUrl().ToQString(), QString::fromUtf8(row.url));
        const std::vector<CString> history =
            VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"RemotePicHistory%d"));
        ASSERT_FALSE(history.empty());
        // Both rows write to the same registry, so the second pass also shows that the newest
        // address goes in front of the one remembered before it.
        EXPECT_EQ(history.front().ToQString(), QString::fromUtf8(row.url));
    }
    // The registry instance is shared by the whole process, so the default files go back in for
    // the tests that follow.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

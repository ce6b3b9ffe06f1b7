#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "dialogs/PictureImportDlg.h"
#include "platform/gdi/FilterManager.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/FileDialogService.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"

namespace {

const CString kTypeKey(u"Picture Import Type");

struct Settings
{
    bool embed = false;
    int type = -1;
    CString folder;
};

Settings Read()
{
    Settings settings;
    GetAppAttributes()->Get(CString(u"Picture Import Embed"), settings.embed);
    GetAppAttributes()->Get(kTypeKey, settings.type);
    GetAppAttributes()->Get(CString(u"Picture Import Location"), settings.folder);
    return settings;
}

void Write(const Settings& settings)
{
    GetAppAttributes()->Set(CString(u"Picture Import Embed"), settings.embed);
    GetAppAttributes()->Set(kTypeKey, settings.type);
    GetAppAttributes()->Set(CString(u"Picture Import Location"), settings.folder);
}

// The dialog starts from the remembered choices and keeps the new ones
// only when the user confirms.
TEST(PictureImportDlg, StartsFromTheSettingsAndKeepsChoicesOnlyAfterOk)
{
    std::optional<VorelGDI::FilterManager> own;
    if (!VorelGDI::FilterManager::GetInstance())
        own.emplace();
    const Settings saved = Read();
    TempDir dir;
    const QString picture = dir.File(QStringLiteral("photo.png"));
    {
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Write(Settings{true, -1, CString(dir.Path())});

    {
        PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, true, 0, kTypeKey);
        ASSERT_GE(dialog.GetFilters().size(), 2u);
        // Nothing remembered: the filter before the last (all pictures).
        EXPECT_EQ(dialog.GetSelectedFilterIndex(), int(dialog.GetFilters().size()) - 2);
        EXPECT_TRUE(dialog.GetEmbed());
        EXPECT_FALSE(dialog.GetCheckBoxText().IsEmpty());
        EXPECT_EQ(dialog.GetInitialDir(), CString(dir.Path()));
        ScriptedFileDialogs files;
        files.AnswerCancel();
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(Read().type, -1);
    }
    {
        PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, true, 0, kTypeKey);
        dialog.SetEmbed(false);
        ScriptedFileDialogs files;
        files.AnswerPath(CString(picture), 0);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        const Settings now = Read();
        EXPECT_FALSE(now.embed);
        // Kept counted from 1, as the platform dialog counts them.
        EXPECT_EQ(now.type, 1);
        EXPECT_EQ(QDir(now.folder.ToQString()), QDir(dir.Path()));
    }
    {
        // The embed choice hidden: the caller's preset is not the user's.
        PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, true, PictureImportDlg::HideEmbed,
                                kTypeKey);
        EXPECT_TRUE(dialog.GetCheckBoxText().IsEmpty());
        dialog.SetEmbed(true);
        ScriptedFileDialogs files;
        files.AnswerPath(CString(picture), 0);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_FALSE(Read().embed);
    }
    Write(saved);
}

} // namespace

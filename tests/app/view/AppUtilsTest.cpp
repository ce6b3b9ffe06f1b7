/*
 * Drives a utilities dialog without showing it or clicking its buttons: option values travel into
 * check boxes and return on OK, scripted file dialogs supply paths, and clearing removes two log
 * files from disk. An AppTestEnvironment is built first in each test, and the folders and files
 * used lie under its directory. Expected values are read back through the dialog's getters or from
 * the file system.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "../AppTestSupport.h"
#include "app/view/AppUtils.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/ui/services/FileDialogService.h"

namespace {

class ExchangingAppUtils : public AppUtils
{
public:
    using AppUtils::AppUtils;
    void PressOK() { OnOK(); }
};

// The parent folder is made first because QFile::open creates a missing file but not a missing
// directory. A failed ASSERT_TRUE returns from this helper alone, so the calling test records the
// failure and runs on.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("log");
}

} // namespace

TEST(AppUtils, CheckBoxesExchangeTheOptions)
{
    AppTestEnvironment env;
    ExchangingAppUtils dialog;
    // Options are set before InitDialog because that is when the boxes take their state; later box
    // changes reach the options at PressOK.
    dialog.SetOption(AppUtils::RemoveGuides, 1);
    dialog.SetOption(AppUtils::Translate, 1);
    dialog.InitDialog();
    for (int i = 0; i < AppUtils::kOptionCount; ++i) {
        const auto option = AppUtils::Option(i);
        EXPECT_EQ(dialog.GetCheckBox(option)->isChecked(), option == AppUtils::RemoveGuides || option == AppUtils::Translate)
            << i;
        // kControls is indexed by option value, so its order must follow the Option enum.
        EXPECT_EQ(dialog.GetCheckBox(option)->objectName().toInt(), AppUtils::kControls[size_t(i)]);
    }
    dialog.GetCheckBox(AppUtils::RemoveGuides)->setChecked(false);
    dialog.GetCheckBox(AppUtils::LogFonts)->setChecked(true);
    dialog.PressOK();
    EXPECT_EQ(dialog.GetOption(AppUtils::RemoveGuides), 0);
    EXPECT_EQ(dialog.GetOption(AppUtils::LogFonts), 1);
    EXPECT_EQ(dialog.GetOption(AppUtils::Translate), 1);
}

TEST(AppUtils, BrowsingStoresTheChosenFiles)
{
    AppTestEnvironment env;
    env.User().Set(u"Directories", u"PalettesDir", CString(u"Palettes"));
    const QString palette = env.m_dir.File(QStringLiteral("colours.plt"));
    const QString styles = env.m_dir.File(QStringLiteral("styles.tsy"));
    Touch(palette);
    Touch(styles);
    AppUtils dialog;
    ScriptedFileDialogs script;
    // Answers are used up in the order given: palette path, Cancel, styles path. The styles dialog
    // is therefore request number 2 in GetAsked.
    script.AnswerPath(CString(palette));
    script.AnswerCancel();
    script.AnswerPath(CString(styles));
    dialog.OnBrowsePalette();
    EXPECT_EQ(dialog.GetPalettePath().ToQString(), palette);
    ASSERT_EQ(script.GetAsked().size(), 1u);
    EXPECT_EQ(script.GetAsked()[0].GetTitle(), CString(u"Load Palette"));
    EXPECT_EQ(script.GetAsked()[0].GetInitialDir().ToQString(),
              QDir(VCAppUserFile::GetUserFolderName().ToQString()).filePath(QStringLiteral("Palettes")));
    // Cancel keeps the path chosen before.
    dialog.OnBrowsePalette();
    EXPECT_EQ(dialog.GetPalettePath().ToQString(), palette);
    dialog.OnBrowseStyles();
    EXPECT_EQ(dialog.GetStylesPath().ToQString(), styles);
    EXPECT_EQ(script.GetAsked()[2].GetTitle(), CString(u"Import Styles from"));
}

TEST(AppUtils, ClearingTakesTheLogsFromTheCacheFolder)
{
    AppTestEnvironment env;
    const QString fonts = AppUtils::GetLogFile(u"FontsUsed.txt").ToQString();
    const QString process = AppUtils::GetLogFile(u"ProcessLog.txt").ToQString();
    const QString other = QFileInfo(fonts).dir().filePath(QStringLiteral("other.txt"));
    for (const QString& path : {fonts, process, other})
        Touch(path);
    AppUtils dialog;
    dialog.OnClearLogFiles();
    EXPECT_FALSE(QFile::exists(fonts));
    EXPECT_FALSE(QFile::exists(process));
    EXPECT_TRUE(QFile::exists(other)) << "nothing else goes";
    EXPECT_TRUE(fonts.startsWith(env.m_dir.Path())) << fonts.toStdString();
}

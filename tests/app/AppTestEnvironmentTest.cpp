#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "AppTestSupport.h"
#include "styles/AppObjectStyleSheet.h"
#include "platform/common/VCAppRegistry.h"

// A setting changed after a test's environment is gone goes to the run's
// own registry: the test's removed folder is not made again (such folders
// piled up in the temporary folder, one a run).
TEST(AppTestEnvironment, ASettingChangedAfterItIsGoneLeavesItsFolderRemoved)
{
    QString folder;
    {
        AppTestEnvironment env;
        folder = env.m_dir.Path();
        env.User().Set(CString(u"Directories"), CString(u"Pictures (Save)"), CString(u"here"));
    }
    ASSERT_FALSE(QDir(folder).exists());
    VCRegistry* user = VCAppRegistry::User();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->Set(CString(u"Directories"), CString(u"Pictures (Save)"), CString(u"there")));
    EXPECT_FALSE(QDir(folder).exists()) << folder.toStdString();
}

// The application's object styles are loaded once a run; read while a
// test's folders stood in for the user's, a later save must not make the
// removed folder again.
TEST(AppTestEnvironment, ObjectStylesSavedAfterItIsGoneLeaveItsFolderRemoved)
{
    QString folder;
    {
        AppTestEnvironment env;
        folder = env.m_dir.Path();
        ASSERT_TRUE(GetAppObjectStyleSheet().Load());
        ASSERT_TRUE(GetAppObjectStyleSheet().GetSheetFilePath(true).ToQString().startsWith(folder));
    }
    ASSERT_FALSE(QDir(folder).exists());
    GetAppObjectStyleSheet().Save();
    EXPECT_FALSE(QDir(folder).exists()) << folder.toStdString();
}

// Qt's own settings (the file dialogs' history) stay in the run's config
// folder while a test's folders stand in for the user's, so that a dialog
// closed later in the run does not make the test's removed folder again.
TEST(AppTestEnvironment, QtsOwnSettingsStayInTheRunsFolder)
{
    const QString runs = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    AppTestEnvironment env;
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_TRUE(settings.fileName().startsWith(runs + QLatin1Char('/'))) << settings.fileName().toStdString();
    EXPECT_FALSE(settings.fileName().startsWith(env.m_dir.Path())) << settings.fileName().toStdString();
}

// The Flash player trust file: it lies in the user's own configuration
// folder, lists the preview folder and, once the user agreed, the drive
// roots; the first change to trusting the drives tells the user, and the
// question after a publish is asked only while the user has not settled it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "web/export/publish/FlashSecurityManager.h"

namespace {

class FlashSecurityManagerTest : public ::testing::Test
{
protected:
    // Test mode comes first because the trust file's path depends on the standard locations;
    // otherwise the removal below would act on the user's real file. A leftover from an earlier
    // run is deleted so that each test starts without one.
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ModelServices::SetAppAttributes(&m_attributes);
        m_manager.SetPreviewFolder(QDir::tempPath() + QStringLiteral("/TessaryPreview"));
        QFile::remove(FlashSecurityManager::GetTrustFilePath());
    }
    // The file is removed while test mode still holds, for the same reason as in SetUp. The asker
    // and notifier are static and may hold lambdas that refer to a finished test's locals, so both
    // are emptied, and the attributes are unhooked before the member is destroyed.
    void TearDown() override
    {
        QFile::remove(FlashSecurityManager::GetTrustFilePath());
        FlashSecurityManager::InstallAsker({});
        FlashSecurityManager::InstallNotifier({});
        ModelServices::SetAppAttributes(nullptr);
        QStandardPaths::setTestModeEnabled(false);
    }
    // A file that can't be opened reads as an empty string.
    QString TrustFile() const
    {
        QFile file(FlashSecurityManager::GetTrustFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    VCAttributesMgr m_attributes;
    FlashSecurityManager m_manager;
};

} // namespace

TEST_F(FlashSecurityManagerTest, TheFileListsThePreviewFolderAndTheDrivesOnlyWhenTrusted)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_TRUE(FlashSecurityManager::GetTrustFilePath().startsWith(config + QLatin1Char('/')));
    EXPECT_TRUE(FlashSecurityManager::GetTrustFilePath().endsWith(QStringLiteral(".cfg")));
    const QString preview = QStringLiteral("# This allows Flash NavBars to work when previewed in a browser:\r\n") +
                            QDir::tempPath() + QStringLiteral("/TessaryPreview\r\n");
    const QString drives = QStringLiteral("# This allows Flash NavBars to work when exported to local drives:\r\n/\r\n");
    // The settings run 0, 1, 2 on the same file, so the last step also shows that the drives'
    // section disappears again once the setting leaves 1.
    const struct
    {
        int setting;
        QString text;
    } cases[] = {{0, preview}, {1, preview + drives}, {2, preview}};
    for (const auto& c : cases) {
        m_attributes.Set(CString(u"FlashSecuritySetting"), c.setting);
        ASSERT_TRUE(m_manager.WriteTrustFile());
        EXPECT_EQ(TrustFile(), c.text) << "setting " << c.setting;
    }
}

TEST_F(FlashSecurityManagerTest, AFolderNameThatWouldBreakALineIsLeftOut)
{
    // Written as it is, this name would give two lines, and "/home" would be listed as a folder of
    // its own. The whole name is dropped instead, while the heading stays and the write still
    // succeeds.
    m_manager.SetPreviewFolder(QStringLiteral("/tmp/x\r\n/home"));
    ASSERT_TRUE(m_manager.WriteTrustFile());
    EXPECT_EQ(TrustFile(), QStringLiteral("# This allows Flash NavBars to work when previewed in a browser:\r\n"));
}

TEST_F(FlashSecurityManagerTest, ALinkWhereTheFileGoesIsReplacedNotFollowed)
{
    const QString outside = QDir::temp().filePath(QStringLiteral("tessary-trust-outside.txt"));
    QFile keep(outside);
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("keep");
    keep.close();
    // Creating a link doesn't create its folder, and SetUp removes only the file, so the folder is
    // made here.
    QDir().mkpath(QFileInfo(FlashSecurityManager::GetTrustFilePath()).absolutePath());
    ASSERT_TRUE(QFile::link(outside, FlashSecurityManager::GetTrustFilePath()));
    ASSERT_TRUE(m_manager.WriteTrustFile());
    QFile kept(outside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Writing through the link would have overwritten this content; the link itself must have
    // given way to a plain file.
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(FlashSecurityManager::GetTrustFilePath()).isSymLink());
    QFile::remove(outside);
}

TEST_F(FlashSecurityManagerTest, TrustingTheDrivesTellsTheUserOnce)
{
    int told = 0;
    FlashSecurityManager::InstallNotifier([&](QWidget*) { ++told; });
    // SetSetting writes the trust file itself, so no WriteTrustFile call is needed before the file
    // is read. The second call changes nothing and must not notify again.
    m_manager.SetSetting(FlashSecurityManager::TrustLocalDrives);
    m_manager.SetSetting(FlashSecurityManager::TrustLocalDrives);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(TrustFile().contains(QStringLiteral("local drives")));
    // Leaving the trusted setting rewrites the file without the drives and tells the user nothing,
    // so the count stays at 1.
    m_manager.SetSetting(FlashSecurityManager::NeverWarn);
    EXPECT_FALSE(TrustFile().contains(QStringLiteral("local drives")));
    EXPECT_EQ(told, 1);
}

TEST_F(FlashSecurityManagerTest, ThePublishQuestionComesOnlyWhileTheUserWantsWarnings)
{
    int asked = 0;
    // The number the asker returns becomes the stored setting, which is why one answer of
    // NeverWarn silences the second call.
    FlashSecurityManager::InstallAsker([&](QWidget*) {
        ++asked;
        return int(FlashSecurityManager::NeverWarn);
    });
    // Nothing has been stored in this test's fresh attributes yet, and that state counts as
    // wanting the question.
    m_manager.AskAfterPublish(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(FlashSecurityManager::GetSetting(), FlashSecurityManager::NeverWarn);
    m_manager.AskAfterPublish(nullptr);
    EXPECT_EQ(asked, 1) << "settled: never asked again";
    EXPECT_FALSE(TrustFile().contains(QStringLiteral("local drives")));
}

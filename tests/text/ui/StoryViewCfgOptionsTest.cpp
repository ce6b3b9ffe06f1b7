/*
 * Checks the story view's options through their four sources of values: construction, the reset, a
 * property node and a stored package. The fixture switches the process-wide registry to a user
 * file in a temporary folder and names the options file there, so saving and loading stay inside
 * that folder. Stored settings are judged by comparing a freshly loaded object with the one that
 * was written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"
#include "settings/SettingsArchive.h"
#include "text/ui/StoryViewCfgOptions.h"

namespace {

// The options file in the test's own folder, named through the user's
// registry as the program names it.
class StoryViewCfgOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The user file is switched before the entry below is written, so that the entry lands in
        // the temporary registry.
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), VCAppRegistry::DefaultInstallFile());
        VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Directories"), CString(u"Textora Options"),
                                                       CString(File()));
    }
    void TearDown() override
    {
        // The registry outlives the test, so its default files go back before m_dir is destroyed.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    QString File() const { return m_dir.File(QStringLiteral("data/Textora Options.zip")); }

    TempDir m_dir;
};

} // namespace

TEST_F(StoryViewCfgOptionsTest, ResetShowsTheStorysOwnFormatting)
{
    // Construction and reset differ: layout mode and the note pane start on, and SetDefaults turns
    // both off.
    StoryViewCfgOptions options;
    EXPECT_TRUE(options.GetShowLayoutMode()) << "constructed";
    EXPECT_TRUE(options.GetIsNotePaneVisible()) << "constructed";
    options.SetDefaults();
    EXPECT_FALSE(options.GetShowLayoutMode());
    EXPECT_FALSE(options.GetShowStyleNameMode());
    EXPECT_FALSE(options.GetShowCharsSpecial());
    EXPECT_FALSE(options.GetShowCharsSpaces());
    EXPECT_FALSE(options.GetIsNotePaneVisible());
    EXPECT_TRUE(options.GetIsShowFieldDescriptions());
    EXPECT_EQ(options.GetZoom(), 100.0);
    EXPECT_EQ(options.GetFont(), CString(u"Arial"));
    EXPECT_EQ(options.GetDefaultHeight(), 12000);
    EXPECT_EQ(options.GetMinRightIndent(), 8503);
}

TEST_F(StoryViewCfgOptionsTest, MissingKeysTakeTheirDefaultsNotTheResetValues)
{
    VCClassProperty node;
    node.SetValue(u"ShowStyleNameMode", CVariant(true));
    node.SetValue(u"Zoom", CVariant(250.0));
    StoryViewCfgOptions options;
    // The reset comes first so that the effect of an absent key shows: layout mode goes from false
    // to true and the font from Arial to empty.
    options.SetDefaults();
    ASSERT_TRUE(options.SetProperties(&node));
    EXPECT_TRUE(options.GetShowStyleNameMode());
    EXPECT_EQ(options.GetZoom(), 250.0);
    EXPECT_TRUE(options.GetShowLayoutMode()) << "a file without it starts in layout mode";
    EXPECT_TRUE(options.GetIsShowFieldDescriptions());
    EXPECT_FALSE(options.GetIsNotePaneVisible());
    EXPECT_EQ(options.GetDefaultHeight(), 12000);
    EXPECT_EQ(options.GetMinRightIndent(), 8503);
    EXPECT_TRUE(options.GetFont().IsEmpty());
}

TEST_F(StoryViewCfgOptionsTest, TheFileRoundTripsEverySwitch)
{
    StoryViewCfgOptions written;
    // Values are moved away from the reset, such as zoom from 100 to 212.5 and the indent from
    // 8503 to 9000; a setting lost on the way would otherwise go unnoticed.
    written.SetDefaults();
    written.SetShowLayoutMode(true);
    written.SetShowStyleNameMode(true);
    written.SetShowCharsSpecial(true);
    written.SetShowCharsSpaces(true);
    written.SetIsShowFieldDescriptions(false);
    written.SetShowParaAlignment(true);
    written.SetShowCharBasicAtts(true);
    written.SetShowLists(true);
    written.SetZoom(212.5);
    written.SetMinRightIndent(9000);
    written.SetDefaultHeight(14000);
    written.SetFont(CString(u"DejaVu Serif"));
    // The path is checked before saving, so that a wrong registry entry stops the test before a
    // file is written elsewhere.
    ASSERT_EQ(written.GetConfigFile().ToQString(), File());
    ASSERT_TRUE(written.SaveDefaultConfiguration());
    ASSERT_TRUE(QFile::exists(File()));

    StoryViewCfgOptions read;
    ASSERT_TRUE(read.LoadDefaultConfiguration());
    EXPECT_TRUE(read == written);

    // A damaged file leaves the reset values.
    QFile damaged(File());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a settings file");
    damaged.close();
    // This object is not reset here and is constructed with layout mode on, so its equality with
    // the reset shows that the failed load itself applied those values.
    StoryViewCfgOptions fallback;
    EXPECT_FALSE(fallback.LoadDefaultConfiguration());
    StoryViewCfgOptions reset;
    reset.SetDefaults();
    EXPECT_TRUE(fallback == reset);
}

TEST_F(StoryViewCfgOptionsTest, ThePackageBytesRoundTrip)
{
    StoryViewCfgOptions written;
    written.SetDefaults();
    written.SetZoom(212.5);
    // The same settings travel through memory here, without the registry or a file.
    const QByteArray bytes = SettingsArchive::SaveToBytes(written);
    ASSERT_FALSE(bytes.isEmpty());
    StoryViewCfgOptions read;
    ASSERT_TRUE(SettingsArchive::LoadFromBytes(bytes, read));
    EXPECT_TRUE(read == written);
}

/*
 * Exercises the shared list of recently used fonts: its order, its length limit, its survival
 * across a reload and its change notices. The fixture points the registry singleton at files in a
 * temporary directory before each test and back at the default files afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/fonts/VCMRUFonts.h"
#include "support/TempDir.h"

namespace {

// The recent fonts over a user registry of the test's own.
class RecentFontsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        // The list is a singleton that outlives a test, so it is read again after the files are
        // switched; reloading first would read the previous files.
        VCMRUFonts::Instance().Reload();
    }
    void TearDown() override
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
        VCMRUFonts::Instance().Reload();
    }
    std::vector<CString> Fonts() { return VCMRUFonts::Instance().GetFonts(); }

    TempDir m_dir;
};

} // namespace

TEST_F(RecentFontsTest, TheLatestComesFirstOnceAndTheOldestDropsOff)
{
    VCMRUFonts& fonts = VCMRUFonts::Instance();
    fonts.Add(u"DejaVu Sans");
    fonts.Add(u"DejaVu Serif");
    fonts.Add(u"dejavu sans");
    fonts.Add(u"  ");
    EXPECT_EQ(Fonts(), (std::vector<CString>{CString(u"dejavu sans"), CString(u"DejaVu Serif")}))
        << "a face chosen again moves up instead of repeating; a blank one is no face";
    // This many new faces fill the list exactly, pushing out both DejaVu entries and leaving Face
    // 0 as the oldest.
    for (int i = 0; i < VCMRUFonts::kMaxFonts; ++i)
        fonts.Add(CString(QStringLiteral("Face %1").arg(i)));
    ASSERT_EQ(int(Fonts().size()), VCMRUFonts::kMaxFonts);
    EXPECT_EQ(Fonts().front(), CString(QStringLiteral("Face %1").arg(VCMRUFonts::kMaxFonts - 1)));
    EXPECT_EQ(Fonts().back(), CString(u"Face 0"));
}

TEST_F(RecentFontsTest, TheListIsKeptForTheNextStartAndListenersHearOfChanges)
{
    int told = 0;
    const int listening = VCMRUFonts::Instance().AddListener([&told] { ++told; });
    VCMRUFonts::Instance().Add(u"DejaVu Sans Mono");
    VCMRUFonts::Instance().Add(u"DejaVu Serif");
    VCMRUFonts::Instance().RemoveListener(listening);
    // Added once the listener is gone: the count stays at 2, yet the face still heads the reloaded
    // list.
    VCMRUFonts::Instance().Add(u"DejaVu Sans");
    EXPECT_EQ(told, 2);
    // What the next start reads from the user's registry.
    VCMRUFonts::Instance().Reload();
    EXPECT_EQ(Fonts(), (std::vector<CString>{CString(u"DejaVu Sans"), CString(u"DejaVu Serif"),
                                             CString(u"DejaVu Sans Mono")}));
}

// The preview tool's size list: its entries in order, each carrying its
// size, and the entry a size selects.
#include <gtest/gtest.h>

#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "tools/HtmlPreviewTool.h"

namespace {

TEST(HtmlPreviewTool, TheSizeListOffersItsSizesAndACustomEntry)
{
    const std::vector<HtmlPreviewTool::SizeEntry> entries = HtmlPreviewTool::GetSizeEntries();
    // Each value packs the width in the low 16 bits and the height above them, so 640x480 is 640 +
    // 31457280 = 31457920. The custom entry carries 0.
    const std::pair<const char16_t*, unsigned> expected[] = {
        {u"640x480", 640 + 480 * 65536},
        {u"800x600", 800 + 600 * 65536},
        {u"1024x768", 1024 + 768 * 65536},
        {u"1280x1024", 1280 + 1024 * 65536},
        {u"1600x1200", 1600 + 1200 * 65536},
        {u"1280x720 (Widescreen 16:9)", 1280 + 720 * 65536},
        {u"1280x768 (Widescreen 5:3)", 1280 + 768 * 65536},
        {u"1280x800 (Widescreen 8:5)", 1280 + 800 * 65536},
        {u"Custom...", 0},
    };
    // Has to stop the test on a mismatch, as the loop below indexes both lists with one counter.
    ASSERT_EQ(std::size(expected), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(QString::fromUtf16(expected[i].first), entries[i].text.ToQString()) << i;
        EXPECT_EQ(expected[i].second, entries[i].itemData) << i;
    }
}

TEST(HtmlPreviewTool, TheShownSizeIsSelectedOrElseCustom)
{
    struct Case
    {
        int width;
        int height;
        int entry;
    };
    // A widescreen entry is found by its size, though its text says more.
    const Case cases[] = {{640, 480, 0}, {800, 600, 1},  {1600, 1200, 4}, {1280, 720, 5},
                          {1280, 800, 7}, {1000, 700, 8}, {480, 640, 8},   {0, 0, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(c.entry, HtmlPreviewTool::FindSizeEntry(c.width, c.height)) << c.width << "x" << c.height;

    CXTPControlComboBox combo(HtmlPreviewTool::ID_SIZE_LIST);
    // An entry left from before: the count of 9 below, not 10, shows that filling empties the list
    // first. 1024x768 is then entry 2.
    combo.AddString(QStringLiteral("stale"));
    HtmlPreviewTool::FillSizeList(combo, 1024, 768);
    EXPECT_EQ(9, combo.GetCount());
    EXPECT_EQ(2, combo.GetCurSel());
    EXPECT_EQ(QStringLiteral("640x480"), combo.GetLBText(0));
}

} // namespace

/*
 * Runs the media bar's filter over four small tagged pictures and checks which ones pass each
 * search text. A text is handed to SetFilterText, which splits it into groups of terms, and Passes
 * then judges one picture at a time. Commas separate alternatives, while terms side by side must
 * all match. The second test looks at the parsed groups themselves and at when a text counts as
 * changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "gallery/albums/CImageTagList.h"
#include "TaggedImage.h"
#include "gallery/ui/MediaBarFilter.h"
#include "model/resources/IAlbumImage.h"

namespace {

struct FilterRow
{
    const char16_t* text;
    const char* shown;
};

TEST(MediaBarFilterTest, EveryTermKindOverASmallSet)
{
    std::vector<std::pair<char, std::unique_ptr<TaggedImage>>> images;
    images.emplace_back('A', std::make_unique<TaggedImage>(
                                 u"/photos/Beach.jpg", Tags({{u"xmp", u"sea"}, {u"xmp", u"sky"}, {u"xmp.rating", u"4"}})));
    images.emplace_back('B', std::make_unique<TaggedImage>(u"/photos/sunset.png",
                                                           Tags({{u"xmp.rating", u"0"},
                                                                 {u"Exif.Image.Model", u"Canon EOS"},
                                                                 {u"Iptc.Application2.Keywords", u"img, beach"}})));
    // C has no tag list at all, unlike B, whose rating is an explicit 0.
    images.emplace_back('C', std::make_unique<TaggedImage>(u"/photos/dog.jpg", std::nullopt));
    images.emplace_back('D', std::make_unique<TaggedImage>(
                                 u"/photos/party.jpg",
                                 Tags({{u"XMP.Rating", u"5"}, {u"Iptc.Application2.Caption", u"Sun, sea, sky"}})));
    // In "beach,  sun", A and B match the first group and B and D the second, giving ABD. "^sky"
    // finds A, whose tag begins with it, but not D, whose caption has it last. C passes
    // ":rating<2" and ":rating>-2" but not ":rating=0", so a missing rating is not treated as 0.
    const FilterRow rows[] = {
        {u"", "ABCD"},
        {u",,,", "ABCD"},
        {u"   ", "ABCD"},
        {u"beach", "AB"},
        {u"BEACH", "AB"},
        {u"beach sunset", "B"},
        {u"beach,sunset", "AB"},
        {u"beach,  sun", "ABD"},
        {u"^img", "B"},
        {u"^sky", "A"},
        {u"^/photos/d", "C"},
        {u":rating>3", "AD"},
        {u":RATING>3", "AD"},
        {u":rating<2", "BC"},
        {u":rating=0", "B"},
        {u":rating>=3", ""},
        {u":rating3", ""},
        {u":rating", ""},
        {u":ratings", ""},
        {u":rating>-2", "ABCD"},
        {u":exif.image.model|canon", "B"},
        {u":EXIF.image|EOS", "B"},
        {u":xmp|sea", "A"},
        {u":xmp|5", "D"},
        {u":iptc", "BD"},
        {u":favourites beach", "AB"},
        {u":favourites", "ABCD"},
        {u": beach", "ABCD"},
        {u"beach :", "AB"},
        {u"beach : sunset", "AB"},
        {u"beach sunset, :", "ABCD"},
        {u"dog,:rating>4", "CD"},
    };
    for (const FilterRow& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        MediaBarFilter filter;
        filter.SetFilterText(CString(row.text));
        std::string shown;
        for (const auto& [name, image] : images)
            if (filter.Passes(*image))
                shown += name;
        EXPECT_EQ(shown, row.shown);
    }
}

TEST(MediaBarFilterTest, OnlyAChangedTextIsParsedAgain)
{
    MediaBarFilter filter;
    EXPECT_FALSE(filter.SetFilterText(CString())) << "empty at first";
    EXPECT_TRUE(filter.SetFilterText(CString(u"beach")));
    EXPECT_FALSE(filter.SetFilterText(CString(u"beach")));
    // A change of case counts as a new text, although matching ignores case.
    EXPECT_TRUE(filter.SetFilterText(CString(u"Beach")));
    ASSERT_EQ(filter.GetGroups().size(), 1u);
    EXPECT_EQ(filter.GetGroups()[0].size(), 1u);
    // The groups are "a b", "c" and "d :rating>1". The empty piece between the two commas makes no
    // group.
    EXPECT_TRUE(filter.SetFilterText(CString(u"a b, c,, d :rating>1 : e")));
    ASSERT_EQ(filter.GetGroups().size(), 3u);
    EXPECT_EQ(filter.GetGroups()[0].size(), 2u);
    EXPECT_EQ(filter.GetGroups()[1].size(), 1u);
    EXPECT_EQ(filter.GetGroups()[2].size(), 2u) << "the terms after a lone colon are dropped";
}

} // namespace

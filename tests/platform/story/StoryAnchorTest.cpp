/*
 * Checks two small contracts through test doubles: how a placeholder glyph leaves its story, and
 * what a mail merge source says about its fields. The recording story notes what it is asked to
 * remove and what the glyph reports at that moment. The text source overrides only what it must,
 * so the other answers come from the base class.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

using namespace Story;

namespace {

// Records removals; asks the glyph for its story while removing it, as a
// story walking its text would.
class RecordingStory : public IPlaceHolderStory
{
public:
    void RemovePlaceHolder(CGlyphPlaceHolder& glyph) override
    {
        removed.push_back(&glyph);
        storyDuringRemoval = glyph.GetStory();
    }

    std::vector<CGlyphPlaceHolder*> removed;
    // Starts as a non-null value, so finding null later proves that the removal ran and saw the
    // glyph already detached.
    IPlaceHolderStory* storyDuringRemoval = this;
};

// A source of text fields only.
class TextSource : public CMailMergeProvider
{
public:
    TextSource() : CMailMergeProvider(CString(u"/data/people.csv")) {}
    bool IsOpen() const override { return true; }
    CString GetFieldValue(const CString& name) override
    {
        // Field type and data are not overridden, so the checks on them below test the base class
        // defaults.
        return name == CString(u"Photo") ? u"me.png" : u"";
    }
};

} // namespace

TEST(GlyphPlaceHolder, RemoveFromStoryAsksTheStoryOnceAndForgetsIt)
{
    RecordingStory story;
    CGlyphPlaceHolder glyph;
    EXPECT_FALSE(glyph.RemoveFromStory());
    EXPECT_TRUE(story.removed.empty());

    glyph.SetStory(&story);
    EXPECT_TRUE(glyph.RemoveFromStory());
    ASSERT_EQ(story.removed.size(), 1u);
    EXPECT_EQ(story.removed[0], &glyph);
    // The glyph drops its story pointer before it calls the story, so code running inside the
    // removal can't start a second one.
    EXPECT_EQ(story.storyDuringRemoval, nullptr);
    EXPECT_EQ(glyph.GetStory(), nullptr);
    EXPECT_FALSE(glyph.RemoveFromStory());
    EXPECT_EQ(story.removed.size(), 1u);

    // A copy stands in no story.
    glyph.SetStory(&story);
    const CGlyphPlaceHolder copy(glyph);
    EXPECT_EQ(copy.GetStory(), nullptr);
}

TEST(MailMergeProvider, FieldTypes)
{
    struct Row
    {
        DWORD type;
        bool binary;
    };
    // The by-reference flag must not affect the answer, either alone or combined with a type.
    const Row rows[] = {
        {CMailMergeProvider::FieldTypeBinary, true},
        {CMailMergeProvider::FieldTypeBinary | CMailMergeProvider::FieldTypeByReference, true},
        {CMailMergeProvider::FieldTypeText, false},
        {CMailMergeProvider::FieldTypeText | CMailMergeProvider::FieldTypeByReference, false},
        {CMailMergeProvider::FieldTypeByReference, false},
        {0, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CMailMergeProvider::IsBinaryFieldType(row.type), row.binary) << row.type;

    TextSource source;
    EXPECT_EQ(source.GetFilename(), CString(u"/data/people.csv"));
    EXPECT_EQ(source.GetFieldType(u"Photo"), DWORD(CMailMergeProvider::FieldTypeText));
    EXPECT_TRUE(source.GetFieldData(u"Photo").isEmpty());
    EXPECT_EQ(source.GetFieldValue(u"Photo"), CString(u"me.png"));
    EXPECT_TRUE(source.IsKindOf(RUNTIME_CLASS(CMailMergeProvider)));
}

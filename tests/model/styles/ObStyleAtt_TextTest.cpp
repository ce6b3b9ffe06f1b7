/*
 * Checks the two text attributes of a style, kind 101 for characters and kind 200 for paragraphs.
 * Each has a fixed list of components, and the character one keeps its values in a flat record
 * that the components show through their parent. The defined ids of a style choose which of those
 * values go into a delta or an apply command, so the tests vary the ids while the values stay the
 * same. The last test clones the attributes and sends them through both stored forms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/NeighbourTestSupport.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_Text_ParaAtts.h"
#include "model/styles/ObStyleAtt_TextComponent_GlyphAtts.h"
#include "model/styles/ObStyleAtt_TextComponent_ParaAtts.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmd.h"
#include "support/RoundTrip.h"

using namespace NeighbourTest;

namespace {

// One set of values serves several tests: the size 14000 shows as 14.0 pt, and the weight 700
// makes "Bold" true.
std::unique_ptr<ObStyleAtt_Text_GlyphAtts> Characters()
{
    auto glyphs = std::make_unique<ObStyleAtt_Text_GlyphAtts>();
    Story::CGlyphAttsFlat& flat = glyphs->GetFlat();
    flat.Set(Story::GlyphString::FontName, CString(u"Serif"));
    flat.Set(Story::GlyphInt::Size, 14000);
    flat.Set(Story::GlyphInt::Weight, 700);
    flat.Set(Story::GlyphBool::SpacingIsFraction, true);
    flat.Set(Story::GlyphFloat::LetterSpacingFraction, 0.25);
    // Tenths of a degree in a full turn of 3600, shown with the sign reversed: 3450 is 150 short
    // of a full turn and shows as 15.0, while 150 shows as -15.0.
    flat.Set(Story::GlyphInt::Slant, 3450);
    return glyphs;
}

std::vector<int> Ids(const ObStyleAtt_Text& text)
{
    std::vector<int> ids;
    for (int i = 0; i < text.GetComponentCount(); ++i)
        ids.push_back(text.GetComponent(i)->GetKindId());
    return ids;
}

} // namespace

TEST(ObStyleAtt_TextTest, TheComponentListsHaveTheirFixedOrder)
{
    ObStyleAtt_Text_GlyphAtts glyphs;
    EXPECT_EQ(glyphs.GetKindId(), 101);
    // The order is not ascending: 127 follows 102, 128 stands between 111 and 112, and 114 comes
    // before 113. The comparison is therefore by position and must not be made on sorted ids.
    EXPECT_EQ(Ids(glyphs), (std::vector<int>{102, 127, 107, 108, 109, 110, 111, 128, 112, 114, 113, 115, 116, 117,
                                             118, 119, 120, 121, 122, 123, 124, 125}));
    EXPECT_FALSE(glyphs.FindComponent(102)->IsAdvanced());
    EXPECT_TRUE(glyphs.FindComponent(112)->IsAdvanced());
    ObStyleAtt_Text_ParaAtts paras;
    EXPECT_EQ(paras.GetKindId(), 200);
    EXPECT_EQ(Ids(paras), (std::vector<int>{202, 203, 204, 205, 276, 277, 278, 251, 252, 253, 226, 227, 228, 301, 302}));
    for (int i = 0; i < paras.GetComponentCount(); ++i)
        EXPECT_EQ(paras.GetComponent(i)->GetParent(), &paras);
}

// Only the defined components reach the delta; letter spacing kept as a
// fraction brings its flag along.
TEST(ObStyleAtt_TextTest, TheDeltaTakesTheDefinedComponentsOnly)
{
    auto glyphs = Characters();
    struct Case
    {
        const char* name;
        std::vector<int> ids;
        std::vector<Story::CAttKey> present;
        std::vector<Story::CAttKey> absent;
    };
    // A key is present because its id is defined, not because a value was set: the fixture sets no
    // highlight, yet 127 puts one in the delta. With 122 the plain letter spacing stays out, as
    // the fraction is in use.
    const Case cases[] = {
        {"the face alone",
         {107},
         {Story::GlyphString::FontName},
         {Story::GlyphInt::Size, Story::GlyphInt::Weight, Story::GlyphBool::SpacingIsFraction}},
        {"letter space as a fraction",
         {122},
         {Story::GlyphFloat::LetterSpacingFraction, Story::GlyphBool::SpacingIsFraction},
         {Story::GlyphInt::LetterSpacing, Story::GlyphString::FontName}},
        {"the reserved ids copy nothing", {115, 121}, {}, {Story::GlyphString::FontName, Story::GlyphInt::Size}},
        {"the highlight, never listed", {127}, {Story::GlyphAtt::Highlight}, {Story::GlyphAtt::Colour}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Style and delta are both new for each case; ids or keys left from an earlier one would
        // break the checks for absent keys.
        ObStyle style;
        for (int id : c.ids)
            style.GetDefinedIds().Add(id);
        Story::CGlyphAttsDelta delta;
        glyphs->FillGlyphDelta(style, &delta);
        for (const Story::CAttKey& key : c.present)
            EXPECT_TRUE(delta.Contains(key));
        for (const Story::CAttKey& key : c.absent)
            EXPECT_FALSE(delta.Contains(key));
    }
    ObStyle style;
    style.GetDefinedIds().Add(107);
    // A null delta has to be accepted and simply receives nothing.
    glyphs->FillGlyphDelta(style, nullptr);
    // The caller owns the returned command. With the flag false, as below, there is none to own
    // even though an id is defined.
    std::unique_ptr<Story::CCmd> command(glyphs->CreateApplyCommand(style, true));
    EXPECT_NE(command, nullptr);
    EXPECT_EQ(glyphs->CreateApplyCommand(style, false), nullptr);
    EXPECT_TRUE(glyphs->HasAnyDefined(style));
    // 107 is a character component, so the paragraph attribute finds none of its own ids in the
    // same style.
    EXPECT_FALSE(ObStyleAtt_Text_ParaAtts().HasAnyDefined(style));
}

TEST(ObStyleAtt_TextTest, ValuesShowAsTheEditorShowsThem)
{
    auto glyphs = Characters();
    struct Case
    {
        int id;
        const char* label;
        const char* value;
    };
    // The fixture sets neither slope nor underline, so "False" and "None" here are the texts for
    // untouched values.
    const Case cases[] = {
        {107, "Font Face", "Serif"}, {108, "Height", "14.0 pt"}, {109, "Bold", "True"},
        {110, "Italic", "False"},    {125, "Shear X", "15.0 \u00B0"}, {111, "Underline", "None"},
    };
    for (const Case& c : cases) {
        const ObStyleAtt_TextComponent* component = glyphs->FindComponent(c.id);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(Str(component->GetLabel()), c.label);
        EXPECT_EQ(Str(component->GetValueText()), c.value);
    }
    glyphs->GetFlat().Set(Story::GlyphInt::Slant, 150);
    EXPECT_EQ(Str(glyphs->FindComponent(125)->GetValueText()), "-15.0 \u00B0");
    // A component whose owner is of another kind shows nothing.
    ObStyleAtt_Text_ParaAtts paras;
    // The id is a valid character component but the parent is a paragraph attribute, so the
    // component has to check its parent's class before reading from it.
    ObStyleAtt_TextComponent_GlyphAtts stray(&paras, 107, false);
    EXPECT_EQ(Str(stray.GetValueText()), "");
}

TEST(ObStyleAtt_TextTest, CopiesCompareAndBothStoredFormsGiveTheValuesBack)
{
    auto glyphs = Characters();
    std::unique_ptr<ObStyleAtt> clone(glyphs->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsEqual(glyphs.get()));
    auto* copy = dynamic_cast<ObStyleAtt_Text_GlyphAtts*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent(0)->GetParent(), copy);
    // Equal components, other values: not equal.
    copy->GetFlat().Set(Story::GlyphInt::Size, 9000);
    EXPECT_FALSE(copy->IsEqual(glyphs.get()));

    ObStyle style;
    // The style takes the attribute over, and the local pointer is empty from here on. The clone
    // made earlier is independent of it.
    style.AddAttribute(glyphs.release());
    style.AddAttribute(new ObStyleAtt_Text_ParaAtts);
    // One id from each attribute, 107 for characters and 276 for paragraphs, so the stored set
    // covers both.
    style.GetDefinedIds().Add(107);
    style.GetDefinedIds().Add(276);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { style.Serialize(ar); });
    ObStyle loaded;
    ASSERT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0);
    EXPECT_TRUE(loaded.IsEqual(style));
    const auto* text = dynamic_cast<const ObStyleAtt_Text_GlyphAtts*>(loaded.FindAttribute(101));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Str(text->GetFlat().Get(Story::GlyphString::FontName)), "Serif");
    // A component from the middle of the list, to show that loading ties more than the first one
    // to its new owner.
    EXPECT_EQ(text->GetComponent(3)->GetParent(), text);

    Pass pass;
    ASSERT_TRUE(style.GetProperties(pass.Root()));
    ObStyle fromProperties;
    ASSERT_TRUE(fromProperties.SetProperties(pass.Root()));
    EXPECT_TRUE(fromProperties.IsEqual(style));
}

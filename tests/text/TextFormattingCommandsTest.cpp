/*
 * Checks the commands that format text: toggles, scripts, sizes, alignment, styles and lists. A
 * test prepares the text, selects a range, sends a command id to the owner or a choice to the
 * helper, and reads the state back, where 0 is off, 1 is on and 2 is mixed. The undo stack is
 * checked beside the text, because a command that changes something must leave one step, while a
 * preview that is closed must leave none.
 */
#include <gtest/gtest.h>

#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "TextCmdFixture.h"

namespace GlyphBool = Story::GlyphBool;
namespace GlyphInt = Story::GlyphInt;

namespace {

// Sets a character attribute on part of the text, outside the undo list.
void Preset(TextCmdDocument& doc, int from, int to, const Story::CGlyphAttsDelta& delta)
{
    // Works on the first paragraph; the end is exclusive, so 0 to 3 covers three characters.
    doc.Story()->GetParagraph(0)->ApplyGlyphDelta(from, to, delta);
}

// Moves the selection as a side effect, so a test has to select its own range again before it
// sends another command.
int StateOver(TextCmdDocument& doc, int from, int to, int kind)
{
    doc.Select(from, to);
    return doc.owner->m_helper.GetGlyphBoolState(kind);
}

} // namespace

// A toggle over text that is partly on turns all of it on; all on turns it off.
TEST(TextFormattingCommandsTest, TogglesTurnMixedTextOnAndAllOnTextOff)
{
    struct Row
    {
        UINT command;
        int kind;
        const char16_t* description;
    };
    // The last row is a kind of its own that shares the description "Bold", so the description
    // alone doesn't tell the two toggles apart.
    const Row rows[] = {
        {34224, GlyphBool::Bold, u"Bold"},
        {34259, GlyphBool::Italic, u"Italic"},
        {34307, GlyphBool::Underline, u"Underline"},
        {34290, GlyphBool::Strikeout, u"Strikeout"},
        {35109, GlyphBool::ToggledByF4, u"Bold"},
    };
    for (const Row& row : rows) {
        TextCmdDocument doc;
        Story::CGlyphAttsDelta on;
        on.Add(static_cast<GlyphBool::Type>(row.kind), true);
        // Three of the six characters are on, so the state over 0 to 6 starts as mixed.
        Preset(doc, 0, 3, on);
        ASSERT_EQ(StateOver(doc, 0, 6, row.kind), 2) << row.command;
        EXPECT_EQ(doc.owner->Update(row.command).GetCheck(), 2) << row.command;

        doc.owner->Command(row.command);
        EXPECT_EQ(StateOver(doc, 0, 6, row.kind), 1) << "half on made all on: " << row.command;
        EXPECT_EQ(StateOver(doc, 6, 10, row.kind), 0) << "text outside the selection is untouched: " << row.command;
        ASSERT_EQ(doc.Stack().UndoSize(), 1);
        EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(row.description));

        // The last check left the selection at 6 to 10; without this the second toggle would hit
        // the wrong text.
        doc.Select(0, 6);
        doc.owner->Command(row.command);
        EXPECT_EQ(StateOver(doc, 0, 6, row.kind), 0) << "all on turns off: " << row.command;

        // Two undos for two commands: the first brings back all on, the second the half that was
        // preset.
        ASSERT_TRUE(doc.Stack().Undo());
        ASSERT_TRUE(doc.Stack().Undo());
        EXPECT_EQ(StateOver(doc, 0, 6, row.kind), 2) << "undo gives back the half: " << row.command;
    }
}

// A mixed range goes off here, where the toggles above turn it on. With three subscript and three
// normal characters the command leaves all six at 0; over six normal ones it gives 1.
TEST(TextFormattingCommandsTest, SubscriptOverHalfSubscriptTextMakesItNormal)
{
    struct Row
    {
        UINT command;
        int preset;   // baseline of the first three characters
        int expected; // baseline of all six afterwards
    };
    const Row rows[] = {
        {34292, 1, 0}, // half subscript: mixed turns it off
        {34292, 0, 1}, // none: subscript
        {34292, 2, 0}, // half superscript, half normal: mixed, off
        {34293, 2, 0},
        {34293, 0, 2},
    };
    for (const Row& row : rows) {
        TextCmdDocument doc;
        // 0 is the normal baseline, so nothing is applied and the range is uniform from the start.
        if (row.preset != 0) {
            Story::CGlyphAttsDelta preset;
            preset.Add(GlyphInt::Script, row.preset);
            Preset(doc, 0, 3, preset);
        }
        doc.Select(0, 6);
        doc.owner->Command(row.command);
        doc.Select(0, 6);
        const Kernel::CPtr<Story::CGlyphAttsRange> range = doc.owner->m_helper.GetGlyphAttsRange();
        // Checked along with the value, since one value read from a mixed range wouldn't speak for
        // all six characters.
        EXPECT_FALSE(range->IsMixed(Story::CAttKey(GlyphInt::Script))) << row.command << " over " << row.preset;
        EXPECT_EQ(range->Get(GlyphInt::Script), row.expected) << row.command << " over " << row.preset;
    }
}

TEST(TextFormattingCommandsTest, NormalFormatTurnsTheFourStylesOffAndItsCheckFollowsThem)
{
    TextCmdDocument doc;
    doc.Select(0, 5);
    // Fresh text has none of the styles on, so Normal is already checked before any command.
    EXPECT_EQ(doc.owner->Update(34265).GetCheck(), 1);
    doc.owner->Command(34224);
    doc.owner->Command(34259);
    EXPECT_EQ(doc.owner->Update(34265).GetCheck(), 0);
    // Widening the range from 5 to 8 takes in characters that were never made bold or italic.
    doc.Select(0, 8);
    EXPECT_EQ(doc.owner->Update(34265).GetCheck(), 2) << "part bold is mixed";
    doc.owner->Command(34265);
    EXPECT_EQ(doc.owner->Update(34265).GetCheck(), 1);
    EXPECT_EQ(doc.owner->m_helper.GetGlyphBoolState(GlyphBool::Bold), 0);
    // Index 0 is the newest step; the bold and italic steps lie below it.
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Normal"));
}

// Typed sizes round to whole points, halves up, through the text scale.
TEST(TextFormattingCommandsTest, ATypedSizeRoundsToWholePoints)
{
    // Rounding halves to the even number would give 10 for 10.5, so the first row rules it out.
    // 10.49 falls just short of the half and goes down to 10.
    const std::pair<double, int> rows[] = {{10.5, 11}, {11.5, 12}, {10.49, 10}, {7, 7}};
    for (const auto& [typed, points] : rows) {
        TextCmdDocument doc;
        doc.Select(0, 5);
        doc.owner->m_helper.ChooseFontSize(typed);
        doc.Select(0, 5);
        // Sizes are kept in thousandths of a point: 10.5 typed becomes 11 points and reads back as
        // 11000.
        EXPECT_EQ(doc.owner->m_helper.GetGlyphAttsRange()->Get(GlyphInt::Size), points * 1000) << typed;
        ASSERT_EQ(doc.Stack().UndoSize(), 1);
        EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Font Size"));
    }
    TextCmdDocument doc;
    doc.Select(0, 5);
    doc.owner->m_helper.ChooseFontSize(0);
    EXPECT_EQ(doc.Stack().UndoSize(), 0) << "a size that is no size changes nothing";
}

TEST(TextFormattingCommandsTest, JustifyOverArtTextAndFrameTextIsOneStep)
{
    TextCmdDocument doc;
    auto* art = new ArtTextObject;
    art->SetLabel(u"Art");
    art->CreateStory(&doc.Doc().GetTextRoot());
    art->GetArtLayout()->SetFontProvider(&doc.fonts);
    art->GetArtStory()->SetText(CString(u"Heading"));
    // With this on, alignment goes to the art text's layout and leaves its paragraphs alone, which
    // the checks after the command depend on.
    art->GetArtLayout()->SetArtisticAlignOveridesPara(true);
    doc.frame->InsertAfter(art);

    Story::CSelection& selection = doc.owner->m_selection;
    // The two ranges lie in different stories, so they are added one by one between the start and
    // the completion of a multi range.
    selection.StartMultiRange();
    selection.AddRange(Story::CLogRange(Story::CLogPos(art->GetArtStory(), 0, 0), Story::CLogPos(art->GetArtStory(), 0, 7)));
    selection.AddRange(Story::CLogRange(Story::CLogPos(doc.Story(), 0, 0), Story::CLogPos(doc.Story(), 0, 5)));
    selection.CompleteMultiRange();
    // Makes sure that neither range was dropped, or the mixed state below would mean nothing.
    ASSERT_EQ(selection.GetRangeCount(), 2);
    // Art text answers for itself, the frame text through its paragraphs:
    // the two never agree.
    EXPECT_EQ(doc.owner->Update(34221).GetCheck(), 2);

    doc.owner->Command(34221);
    // 3 is the alignment that 34221 sets, in the layout as well as in the paragraph.
    EXPECT_EQ(art->GetArtLayout()->GetArtisticAlignType(), 3);
    EXPECT_EQ(doc.Story()->GetParagraph(0)->GetAtts()->Get(Story::ParaInt::Alignment), 3);
    EXPECT_EQ(art->GetArtStory()->GetParagraph(0)->GetAtts()->Get(Story::ParaInt::Alignment), 0)
        << "art text that aligns itself keeps its paragraphs";
    ASSERT_EQ(doc.Stack().UndoSize(), 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Paragraph Alignment"));
    doc.Select(0, 5);
    EXPECT_EQ(doc.owner->Update(34221).GetCheck(), 1);
    EXPECT_EQ(doc.owner->Update(34222).GetCheck(), 0);
    // Art text alone now. The command shows as checked although the paragraph still has 0, so the
    // state comes from the layout.
    selection.SetRange(Story::CLogPos(art->GetArtStory(), 0, 0), Story::CLogPos(art->GetArtStory(), 0, 7));
    EXPECT_EQ(doc.owner->Update(34221).GetCheck(), 1);
    EXPECT_EQ(doc.owner->Update(34223).GetCheck(), 0);

    // One undo takes back both the layout and the frame paragraph, as they share a step.
    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_NE(art->GetArtLayout()->GetArtisticAlignType(), 3);
    EXPECT_EQ(doc.Story()->GetParagraph(0)->GetAtts()->Get(Story::ParaInt::Alignment), 0);
}

TEST(TextFormattingCommandsTest, TheCurrentStyleNameIsTheCharacterStyleBeforeTheParagraphStyle)
{
    TextCmdDocument doc;
    Story::CStyleSheet* sheet = doc.Doc().GetTextRoot().GetStyleSheet();
    // The false makes a character style, the true in the next line a paragraph style.
    sheet->Add(Story::CStyle(CString(u"Quote"), false));
    sheet->Add(Story::CStyle(CString(u"Body"), true));
    doc.Select(0, 0);
    doc.owner->m_helper.ChooseStyle(u"Body");
    CString name;
    ASSERT_TRUE(doc.owner->m_helper.GetCurrentStyleName(name));
    EXPECT_EQ(name, CString(u"Body"));
    doc.Select(0, 5);
    doc.owner->m_helper.ChooseStyle(u"Quote");
    // Lies wholly inside 0 to 5, so the character style is the same throughout and comes before
    // Body.
    doc.Select(1, 3);
    ASSERT_TRUE(doc.owner->m_helper.GetCurrentStyleName(name));
    EXPECT_EQ(name, CString(u"Quote"));
    // Crosses the end of Quote at 5, so characters 3 and 4 have the style and 5 to 7 don't.
    doc.Select(3, 8);
    ASSERT_TRUE(doc.owner->m_helper.GetCurrentStyleName(name));
    EXPECT_EQ(name, CString(u"Body")) << "a varying character style gives the paragraph's";
    // Both were recorded as used.
    EXPECT_TRUE(doc.Doc().GetRecommendedTextStyles()->IsUsed(CString(u"Quote")));
    EXPECT_TRUE(doc.Doc().GetRecommendedTextStyles()->IsUsed(CString(u"Body")));
}

TEST(TextFormattingCommandsTest, PreviewingClearFormattingShowsItAndClosingTheListRestores)
{
    TextCmdDocument doc;
    doc.Select(0, 5);
    doc.owner->Command(34224);
    // Bold made a step of its own, so the count afterwards is compared with this and not with 0.
    const int steps = doc.Stack().UndoSize();
    doc.Select(0, 5);
    // The bold text gives the preview something to clear; reading 1 after the close means that it
    // is there again.
    doc.owner->m_helper.PreviewStyle(u"Clear Formatting");
    ASSERT_NE(doc.owner->m_helper.GetPendingGroup(), nullptr);
    doc.owner->m_helper.CloseComboList();
    EXPECT_EQ(doc.owner->m_helper.GetGlyphBoolState(GlyphBool::Bold), 1);
    EXPECT_EQ(doc.Stack().UndoSize(), steps);
}

TEST(TextFormattingCommandsTest, MoreOpensThePaletteOnlyWhenChosen)
{
    RecordingServices services;
    TextCmdDocument doc;
    doc.Select(0, 5);
    // This entry is no style. Pointing at it sends nothing, and choosing it sends a main command
    // instead of making an undo step.
    doc.owner->m_helper.PreviewStyle(u"More...");
    EXPECT_TRUE(services.mainCommands.empty());
    doc.owner->m_helper.ChooseStyle(u"More...");
    EXPECT_EQ(services.mainCommands, (std::vector<UINT>{34531}));
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
}

TEST(TextFormattingCommandsTest, KerningCommandsAreAlwaysDisabled)
{
    TextCmdDocument doc;
    doc.Select(0, 5);
    // Text is selected, so a missing selection is not what disables them.
    for (UINT id : {34760u, 34761u, 34762u})
        EXPECT_FALSE(doc.owner->Update(id).IsEnabled()) << id;
}

TEST(TextFormattingCommandsTest, ListCommandsTurnTheirListOnAndOffAndSwitchKinds)
{
    // The caret goes into the first paragraph; the second is there to show whether a command
    // reaches too far.
    TextCmdDocument doc(u"first\nsecond");
    doc.Select(1, 1);
    EXPECT_EQ(doc.owner->Update(34505).GetCheck(), 0);
    doc.owner->Command(34505);
    EXPECT_EQ(doc.owner->Update(34505).GetCheck(), 1);
    EXPECT_EQ(doc.owner->Update(34517).GetCheck(), 0);
    // A list shows in the paragraph's indents, so the left indent tells which paragraph the
    // command changed.
    EXPECT_GT(doc.Story()->GetParagraph(0)->GetAtts()->Get(Story::ParaInt::LeftIndent), 0);
    EXPECT_EQ(doc.Story()->GetParagraph(1)->GetAtts()->Get(Story::ParaInt::LeftIndent), 0)
        << "only the selected paragraph";

    // Numbers replace the bullets; the same command again takes the list off.
    doc.owner->Command(34517);
    EXPECT_EQ(doc.owner->Update(34517).GetCheck(), 1);
    EXPECT_EQ(doc.owner->Update(34505).GetCheck(), 0);
    doc.owner->Command(34517);
    EXPECT_EQ(doc.owner->Update(34517).GetCheck(), 0);
    EXPECT_EQ(doc.Story()->GetParagraph(0)->GetAtts()->Get(Story::ParaInt::FirstIndent), 0);
    // Bullets on, numbers on, numbers off: changing from bullets to numbers is a single step, not
    // an off and an on.
    EXPECT_EQ(doc.Stack().UndoSize(), 3);

    // Over a bulleted and a plain paragraph the state is mixed.
    doc.owner->Command(34505);
    // Runs from offset 1 in the first paragraph to offset 2 in the second, so both count although
    // neither is fully covered.
    doc.owner->m_selection.SetRange(Story::CLogPos(doc.Story(), 0, 1), Story::CLogPos(doc.Story(), 1, 2));
    EXPECT_EQ(doc.owner->Update(34505).GetCheck(), 2);
}

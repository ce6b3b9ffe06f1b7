/*
 * Plays toolbar combo notifications into a text selection and checks the previewed value, the
 * final value and the undo steps. A scripted combo is given the text it will report, Notify sends
 * a code to the document's owner, and the result is read back through the selection helper. In
 * these tests 256 follows a move of the pointer in the list, 100 a choice, 7 the opening of the
 * list and 8 its closing. A preview changes the text without leaving an undo step; a choice leaves
 * one.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/gdi/fonts/VCFont.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "support/ScriptedTextCombos.h"
#include "text/commands/ITextToolbarCombo.h"
#include "TextCmdFixture.h"

namespace {

constexpr UINT kFont = ScriptedTextCombos::kFont;
constexpr UINT kSize = ScriptedTextCombos::kSize;
constexpr UINT kStyle = ScriptedTextCombos::kStyle;
using ScriptedCombo = ScriptedTextCombo;
using Toolbar = ScriptedTextCombos;

void Notify(TextCmdDocument& doc, UINT id, int code)
{
    CmdNotifyInfo info;
    doc.owner->OnCmdMsg(id, code, &info);
}

// Reads the live attributes of the selection, so a preview still pending shows up here as well.
CString FontOf(TextCmdDocument& doc)
{
    return doc.owner->m_helper.GetGlyphAttsRange()->Get(Story::GlyphString::FontName);
}

} // namespace

TEST(TextToolbarCombosTest, HoveringThreeFontsThenClosingTheListLeavesNoStep)
{
    RecordingServices services;
    Toolbar bar;
    TextCmdDocument doc;
    doc.Select(0, 5);
    const CString before = FontOf(doc);
    for (const char16_t* face : {u"Liberation Serif", u"DejaVu Sans", u"Liberation Mono"}) {
        bar[kFont].pointedText = face;
        Notify(doc, kFont, 256);
        EXPECT_EQ(FontOf(doc), CString(face));
    }
    // Closing without a choice has to bring back the font from before the first of the three
    // previews, not the one before the last.
    Notify(doc, kFont, 8);
    EXPECT_EQ(FontOf(doc), before);
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
    EXPECT_EQ(services.viewFocused, 1);
}

TEST(TextToolbarCombosTest, HoveringThenChoosingIsOneStepFont)
{
    RecordingServices services;
    Toolbar bar;
    TextCmdDocument doc;
    doc.Select(0, 5);
    bar[kFont].pointedText = u"Liberation Serif";
    Notify(doc, kFont, 256);
    bar[kFont].chosenText = u"DejaVu Sans";
    Notify(doc, kFont, 100);
    EXPECT_EQ(FontOf(doc), CString(u"DejaVu Sans"));
    // The hover changed the text first, yet the stack holds a single step, the choice.
    ASSERT_EQ(doc.Stack().UndoSize(), 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Font"));
    EXPECT_EQ(services.viewFocused, 1);
}

TEST(TextToolbarCombosTest, PointingOutsideTheListTakesThePreviewBack)
{
    Toolbar bar;
    TextCmdDocument doc;
    doc.Select(0, 5);
    const CString before = FontOf(doc);
    bar[kFont].pointedText = u"Liberation Serif";
    Notify(doc, kFont, 256);
    // The pointed text stays set, so it is the hot flag alone that makes this second notification
    // cancel the preview.
    bar[kFont].hot = false;
    Notify(doc, kFont, 256);
    EXPECT_EQ(FontOf(doc), before);
    EXPECT_EQ(doc.owner->m_helper.GetPendingGroup(), nullptr);
}

TEST(TextToolbarCombosTest, SizesTypedInTheComboRoundToWholePoints)
{
    // Sizes are stored in thousandths of a point and halves go up: 10.5 becomes 11 points, stored
    // as 11000. Rounding halves to the even number would give 10 here.
    const std::pair<const char16_t*, int> rows[] = {{u"10.5", 11000}, {u"11.5", 12000}, {u"9", 9000}};
    for (const auto& [typed, size] : rows) {
        Toolbar bar;
        TextCmdDocument doc;
        doc.Select(0, 5);
        bar[kSize].chosenText = typed;
        Notify(doc, kSize, 100);
        EXPECT_EQ(doc.owner->m_helper.GetGlyphAttsRange()->Get(Story::GlyphInt::Size), size);
    }
    Toolbar bar;
    TextCmdDocument doc;
    doc.Select(0, 5);
    bar[kSize].chosenText = u"large";
    Notify(doc, kSize, 100);
    EXPECT_EQ(doc.Stack().UndoSize(), 0) << "a size that cannot be read is ignored";
}

TEST(TextToolbarCombosTest, TheCombosShowTheSelectionUnlessTheyHaveTheFocus)
{
    Toolbar bar;
    TextCmdDocument doc;
    bar[kSize].items = {CString(u"Auto"), CString(u"10")};
    doc.Select(0, 5);
    doc.owner->m_helper.ChooseFontSize(14);
    doc.Select(0, 5);
    doc.owner->Update(kSize);
    EXPECT_DOUBLE_EQ(bar[kSize].shownSize, 14.0);
    EXPECT_EQ(bar[kSize].unit, VCUnit::Points);
    EXPECT_EQ(bar[kSize].items, (std::vector<CString>{CString(u"10")})) << "\"Auto\" is taken out";

    // Two sizes: nothing shown.
    doc.Select(0, 10);
    // Glyphs 0 to 4 are now 14 points and the rest of the range still has its old size, so there
    // is no common value.
    doc.owner->Update(kSize);
    EXPECT_TRUE(bar[kSize].edit.IsEmpty());

    bar[kFont].focus = true;
    doc.owner->Update(kFont);
    EXPECT_EQ(bar[kFont].edit, CString(u"unchanged")) << "a combo being typed in is left alone";
}

TEST(TextToolbarCombosTest, TheStyleListOffersTheUsedStylesAndPointingPreviews)
{
    Toolbar bar;
    TextCmdDocument doc;
    Story::CStyleSheet* sheet = doc.Doc().GetTextRoot().GetStyleSheet();
    sheet->Add(Story::CStyle(CString(u"Body"), true));
    sheet->Add(Story::CStyle(CString(u"Unused"), true));
    doc.Select(0, 0);
    doc.owner->m_helper.ChooseStyle(u"Body");
    Notify(doc, kStyle, 7);
    EXPECT_TRUE(bar[kStyle].HasItem(CString(u"Body")));
    EXPECT_FALSE(bar[kStyle].HasItem(CString(u"Unused")));
    EXPECT_EQ(bar[kStyle].selected, CString(u"Body"));

    // Choosing Body may already have added steps, so the preview is measured against this count
    // rather than zero.
    const int steps = doc.Stack().UndoSize();
    bar[kStyle].pointedText = u"Unused";
    Notify(doc, kStyle, 256);
    EXPECT_EQ(doc.owner->m_helper.GetParaAttsRange()->Get(Story::ParaString::StyleName), CString(u"Unused"));
    Notify(doc, kStyle, 8);
    EXPECT_EQ(doc.owner->m_helper.GetParaAttsRange()->Get(Story::ParaString::StyleName), CString(u"Body"));
    EXPECT_EQ(doc.Stack().UndoSize(), steps);
}

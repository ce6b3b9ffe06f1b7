/*
 * Drives the text command helper through a fixture document and its owner, and checks what reaches
 * the text, the undo stack and the owner. A test selects text, sends a command id or calls the
 * helper directly, then reads back the attributes, the undo count and what the owner recorded. A
 * font preview shows in the text at once but stays in a pending group, which is dropped when the
 * list closes or the preview is abandoned, and gives way to one undo step when a font is chosen.
 */
#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "platform/common/VorelACC.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/story/style/CStyleSheet.h"
#include "text/commands/ITextCmdServices.h"
#include "TextCmdFixture.h"


TEST(TextCmdHelperTest, ACommandOutsideTheMapReachesTheOwnerUnchanged)
{
    TextCmdDocument doc;
    // Bold is the helper's; 32999 and the object command Group are not.
    doc.Select(0, 5);
    // All three calls return true, so the result can't tell who handled a command; the owner's own
    // list can.
    EXPECT_TRUE(doc.owner->Command(34224));
    EXPECT_TRUE(doc.owner->Command(32999));
    EXPECT_TRUE(doc.owner->Command(33033));
    EXPECT_EQ(doc.owner->m_ownCommands, (std::vector<UINT>{32999, 33033}));
}

TEST(TextCmdHelperTest, ExtendedCommandsWithObjectsSelectedGoOnToTheOwner)
{
    TextCmdDocument doc;
    doc.Select(0, 5);
    doc.owner->m_bObjects = true;
    // These ids also return true without touching the text. The owner's list shows that it got
    // each one, in this order.
    for (UINT id : {57634u, 57635u, 34283u})
        EXPECT_TRUE(doc.owner->Command(id)) << id;
    EXPECT_EQ(doc.owner->m_ownCommands, (std::vector<UINT>{57634, 57635, 34283}));
    EXPECT_EQ(doc.Text(), CString(u"alpha beta gamma"));
    // Clear with objects selected deletes the objects instead.
    EXPECT_TRUE(doc.owner->Command(57632));
    EXPECT_EQ(doc.owner->m_nObjectDeletes, 1);
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
}

namespace {

// Wraps a bare face name as the font type the helper takes; the tests compare this name alone.
VCFont Face(const char16_t* name)
{
    LOGFONT font;
    font.lfFaceName = CString(name);
    return VCFont(font, false, VCFont::WebUnknown);
}

// Reads through the helper's range for the current selection, so a font that is only previewed is
// seen too.
CString FontOf(TextCmdDocument& doc)
{
    return doc.owner->m_helper.GetGlyphAttsRange()->Get(Story::GlyphString::FontName);
}

} // namespace

TEST(TextCmdHelperTest, HoveringOverFontsThenEscapeLeavesTheTextAndTheUndoListAlone)
{
    TextCmdDocument doc;
    doc.Select(0, 5);
    const CString before = FontOf(doc);
    // Three previews in a row without closing the list. The close below must go back to the font
    // from before the first one, not to the preview before the last.
    for (const char16_t* face : {u"Liberation Serif", u"DejaVu Sans", u"Liberation Mono"}) {
        doc.owner->m_helper.PreviewFont(Face(face));
        EXPECT_EQ(FontOf(doc), CString(face)) << "the pointed-at font shows at once";
    }
    doc.owner->m_helper.CloseComboList();
    EXPECT_EQ(FontOf(doc), before);
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
    // Depth 0 shows that no group was left open on the stack, which the undo count alone would not
    // reveal.
    EXPECT_EQ(doc.Stack().GetOpenDepth(), 0);
}

TEST(TextCmdHelperTest, HoveringThenChoosingAnotherFontLeavesOneStepForTheChosenFont)
{
    // Declared before the document, so it outlives it and catches the fonts the helper reports.
    RecordingServices services;
    TextCmdDocument doc;
    doc.Select(0, 5);
    doc.owner->m_helper.PreviewFont(Face(u"Liberation Serif"));
    doc.owner->m_helper.ChooseFont(Face(u"DejaVu Sans"));
    EXPECT_EQ(FontOf(doc), CString(u"DejaVu Sans"));
    ASSERT_EQ(doc.Stack().UndoSize(), 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Font"));
    // The face that was only pointed at is not reported.
    EXPECT_EQ(services.fonts, (std::vector<CString>{CString(u"DejaVu Sans")}));
    ASSERT_TRUE(doc.Stack().Undo());
    // One undo must pass over both faces and reach the font from before the preview.
    EXPECT_NE(FontOf(doc), CString(u"DejaVu Sans"));
    EXPECT_NE(FontOf(doc), CString(u"Liberation Serif"));
}

TEST(TextCmdHelperTest, DeactivatingWhileAPreviewIsOpenAbandonsIt)
{
    TextCmdDocument doc;
    doc.Select(0, 5);
    const CString before = FontOf(doc);
    doc.owner->m_helper.PreviewFont(Face(u"Liberation Serif"));
    // Without a pending group here, the checks after the abandon would pass without testing
    // anything.
    ASSERT_NE(doc.owner->m_helper.GetPendingGroup(), nullptr);
    // What the text tool does when it is deactivated.
    doc.owner->m_helper.AbandonPreview();
    EXPECT_EQ(doc.owner->m_helper.GetPendingGroup(), nullptr);
    EXPECT_EQ(FontOf(doc), before);
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
    // Marked changes told the owner around them.
    EXPECT_EQ(doc.owner->m_updating, (std::vector<bool>{true, false}));
}

TEST(TextCmdHelperTest, AStyleShortcutOfTheTextContextIsOneStepAndOtherContextsDoNothing)
{
    TextCmdDocument doc;
    doc.Select(0, 0);
    // The true makes this a paragraph style, so a caret is enough to apply it, and its name is
    // read back from the paragraph attributes.
    Story::CStyle heading(CString(u"Heading"), true);
    doc.Doc().GetTextRoot().GetStyleSheet()->Add(heading);
    // Context 7 is not the helper's, so the same style name raised there must make no step.
    VorelACC::RaiseShortcut(7, CString(u"Heading"));
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
    VorelACC::RaiseShortcut(TextCmdHelper::kTextShortcutContext, CString(u"Heading"));
    ASSERT_EQ(doc.Stack().UndoSize(), 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Apply Style"));
    EXPECT_EQ(doc.owner->m_helper.GetParaAttsRange()->Get(Story::ParaString::StyleName), CString(u"Heading"));
    EXPECT_EQ(doc.owner->m_helper.GetPendingGroup(), nullptr);
}

TEST(TextCmdHelperTest, AHelperLeavesTheShortcutContextWhenItGoes)
{
    // Compared with a count taken first rather than with zero, so listeners registered elsewhere
    // don't matter. The inner block ends the document's life before the last check.
    const int before = VorelACC::GetListenerCount(TextCmdHelper::kTextShortcutContext);
    {
        TextCmdDocument doc;
        EXPECT_EQ(VorelACC::GetListenerCount(TextCmdHelper::kTextShortcutContext), before + 1);
    }
    EXPECT_EQ(VorelACC::GetListenerCount(TextCmdHelper::kTextShortcutContext), before);
}

TEST(TextCmdHelperTest, HelpOpensTopic102)
{
    RecordingServices services;
    TextCmdDocument doc;
    EXPECT_TRUE(doc.owner->Command(35435));
    EXPECT_EQ(services.helpTopics, (std::vector<int>{102}));
    EXPECT_TRUE(doc.owner->Update(35435).IsEnabled());
}

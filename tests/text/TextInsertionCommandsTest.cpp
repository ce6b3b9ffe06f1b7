/*
 * Runs insertion and hyperlink commands by number against a small text document and checks the
 * text, the caret, the enabled state and the undo stack. A test builds its own TextCmdDocument,
 * places the selection, then asks the owner to Update or Command a number. Without an argument the
 * document holds "alpha beta gamma", whose words start at glyphs 0, 6 and 11. LinkText and
 * LinkTypeAt work on the story's glyphs directly, so test setup adds no undo step and the counts
 * belong to the commands.
 */
#include <gtest/gtest.h>

#include "model/text/CStoryProxy.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "text/commands/IInsertSymbolDlg.h"
#include "text/commands/InsertSymbol.h"
#include "text/commands/InsertSymbolDlgOwner.h"
#include "TextCmdFixture.h"

TEST(TextInsertionCommandsTest, EachSpecialCharacterGoesInAtTheCaretAsOneStep)
{
    const std::pair<UINT, char16_t> rows[] = {
        {34624, u'\u2008'}, {34626, u'\u2007'}, {34627, u'\u201D'}, {34628, u'\u2021'}, {34629, u'\u201C'},
        {34633, u'\u2002'}, {34635, u'\''},     {34649, u'"'},      {34661, u'\u2011'}, {34662, u'\u00A0'},
        {34684, u'\u2019'}, {34685, u'\u2018'}, {34688, u'\u2022'}, {34689, u'\u00A9'}, {34690, u'\u2020'},
        {34691, u'\u2014'}, {34692, u'\u2003'}, {34693, u'\u2013'}, {34695, u'\u00AE'}, {34700, u'\u2122'},
        {34707, u'\u200B'},
    };
    for (const auto& [id, character] : rows) {
        // A new document for each row keeps the caret at 1 and the undo stack empty, so the checks
        // for one step and for caret 2 hold whatever the earlier rows did.
        TextCmdDocument doc(u"ab");
        doc.Select(1, 1);
        EXPECT_TRUE(doc.owner->Update(id).IsEnabled()) << id;
        EXPECT_TRUE(doc.owner->Command(id)) << id;
        // The closing 0 ends the string for CString. For 34691 the array is a, U+2014, b, 0.
        const char16_t expected[] = {u'a', character, u'b', 0};
        EXPECT_EQ(doc.Text(), CString(expected)) << id;
        EXPECT_EQ(doc.Stack().UndoSize(), 1) << id;
        EXPECT_EQ(doc.owner->m_selection.GetCaret().GetIGlyph(), 2) << "the caret goes after it: " << id;
    }
}

TEST(TextInsertionCommandsTest, BreaksOtherThanLinesAreOffInHtmlFrameText)
{
    struct Row
    {
        // inHtmlFrame is the enabled state expected once the story carries the HTML frame flag.
        // Without the flag, all four commands are expected to be on.
        UINT id;
        bool inHtmlFrame;
    };
    const Row rows[] = {{34620, false}, {34621, false}, {34622, true}, {34623, false}};
    TextCmdDocument doc;
    doc.Select(2, 2);
    // This first pass shows that the commands start enabled, so the three that are off later are
    // off because of the flag.
    for (const Row& row : rows)
        EXPECT_TRUE(doc.owner->Update(row.id).IsEnabled()) << row.id;
    SetStoryHtmlFrameFlag(doc.Story(), true);
    ASSERT_TRUE(doc.owner->m_helper.IsHtmlFrameStory());
    for (const Row& row : rows)
        EXPECT_EQ(doc.owner->Update(row.id).IsEnabled(), row.inHtmlFrame) << row.id;
}

TEST(TextInsertionCommandsTest, ABreakIsOneStepNamedAfterIt)
{
    TextCmdDocument doc;
    doc.Select(5, 5);
    // The count is taken before the command because a line break is one more glyph inside
    // paragraph 0 and does not split it. The test compares with this size plus one.
    const int glyphs = doc.Story()->GetParagraph(0)->size();
    EXPECT_TRUE(doc.owner->Command(34622));
    ASSERT_EQ(doc.Stack().UndoSize(), 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Line Break"));
    EXPECT_EQ(doc.Story()->GetParagraph(0)->size(), glyphs + 1);
    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_EQ(doc.Text(), CString(u"alpha beta gamma"));
}

namespace {

// Links characters [from, to) of the first paragraph to the address.
void LinkText(TextCmdDocument& doc, int from, int to, const char16_t* address)
{
    // The CPtr holds the attribute while the delta is built, and the delta gets a CPtr of its own
    // to the same object as a const attribute.
    Kernel::CPtr<HyperLinkAttProxy> link(new HyperLinkAttProxy(Story::GlyphHyperLink::Url));
    link->SetString(CString(address));
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link.get()));
    doc.Story()->GetParagraph(0)->ApplyGlyphDelta(from, to, delta);
}

// Gives the link type of one glyph in paragraph 0, or 0 when it has no link. A dynamic_cast of a
// null attribute is null too, so unlinked glyphs need no separate test.
int LinkTypeAt(TextCmdDocument& doc, int offset)
{
    const Story::CGlyphAtts* atts = (*doc.Story()->GetParagraph(0))[offset].GetAtts();
    const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(atts->Get(Story::GlyphAtt::HyperLink));
    return link ? link->GetType() : 0;
}

} // namespace

TEST(TextInsertionCommandsTest, RemoveHyperlinkWithTheCaretInsideALinkedRunUnlinksTheWholeRun)
{
    TextCmdDocument doc;
    LinkText(doc, 6, 10, u"http://example.com/");
    // The first link covers "beta", glyphs 6 to 9, and this one covers "gamma", glyphs 11 to 15.
    // The blank at 10 stays unlinked between them.
    LinkText(doc, 11, 16, u"http://example.org/");
    doc.Select(8, 8);
    EXPECT_TRUE(doc.owner->Update(34966).IsEnabled());
    EXPECT_TRUE(doc.owner->Command(34966));
    for (int offset : {6, 7, 8, 9})
        EXPECT_EQ(LinkTypeAt(doc, offset), 0) << offset;
    EXPECT_EQ(LinkTypeAt(doc, 11), Story::GlyphHyperLink::Url) << "the next link is another run";
    ASSERT_EQ(doc.Stack().UndoSize(), 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Remove Hyperlink"));
    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_EQ(LinkTypeAt(doc, 6), Story::GlyphHyperLink::Url);
    EXPECT_EQ(LinkTypeAt(doc, 9), Story::GlyphHyperLink::Url);
}

TEST(TextInsertionCommandsTest, RemoveHyperlinkIsOffOverUnlinkedOrMixedText)
{
    TextCmdDocument doc;
    LinkText(doc, 6, 10, u"http://example.com/");
    doc.Select(1, 1);
    EXPECT_FALSE(doc.owner->Update(34966).IsEnabled());
    // Glyphs 4 and 5 are unlinked while 6 and 7 belong to the link, so the selection has no single
    // link value.
    doc.Select(4, 8);
    EXPECT_FALSE(doc.owner->Update(34966).IsEnabled()) << "the link varies";
    // The command still reports itself handled while it is off. The empty undo stack and the
    // surviving link show that it did nothing.
    EXPECT_TRUE(doc.owner->Command(34966));
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
    EXPECT_EQ(LinkTypeAt(doc, 6), Story::GlyphHyperLink::Url);
}

TEST(TextInsertionCommandsTest, ASymbolFromThePickerBringsItsFont)
{
    TextCmdDocument doc(u"ab");
    doc.Select(1, 1);
    InsertSymbol symbol{U'\u263A', CString(u"DejaVu Sans")};
    CmdNotifyInfo info;
    // The message carries a plain pointer to the local symbol, so the symbol has to outlive the
    // OnCmdMsg call.
    info.m_pData = &symbol;
    EXPECT_TRUE(doc.owner->OnCmdMsg(20222, 262, &info));
    EXPECT_EQ(info.m_lResult, 1);
    EXPECT_EQ(doc.Text(), CString(u"a\u263Ab"));
    const Story::CGlyphAtts* atts = (*doc.Story()->GetParagraph(0))[1].GetAtts();
    EXPECT_EQ(atts->Get(Story::GlyphString::FontName), CString(u"DejaVu Sans"));
    // The font belongs to the inserted glyph alone: "b", pushed from glyph 1 to glyph 2, must not
    // take it over.
    EXPECT_NE((*doc.Story()->GetParagraph(0))[2].GetAtts()->Get(Story::GlyphString::FontName), CString(u"DejaVu Sans"));
    EXPECT_EQ(doc.owner->m_selection.GetCaret().GetIGlyph(), 2);
    ASSERT_EQ(doc.Stack().UndoSize(), 1);
    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_EQ(doc.Text(), CString(u"ab"));
}

namespace {

// A view's Insert Symbol window as the command sees it.
class RecordingSymbolWindow : public IInsertSymbolDlg, public InsertSymbolDlgOwner
{
public:
    void SelectFontByName(const CString& faceName) override { m_faces.push_back(faceName); }
    void ShowToolWindow(bool show) override { m_shown.push_back(show); }
    void OnViewActivated(bool) override {}
    void ShowIfWanted(bool) override {}
    void RedrawHistory() override {}
    // One object plays both parts, the owner that is asked for the window and the window itself,
    // so its two vectors record whatever the command does.
    IInsertSymbolDlg* GetInsertSymbolDlg() override { return this; }
    // The leading :: is needed because this method's name hides the type of the same name inside
    // the class.
    bool InsertSymbol(const ::InsertSymbol&) override { return false; }

    std::vector<CString> m_faces;
    std::vector<bool> m_shown;
};

} // namespace

TEST(TextInsertionCommandsTest, OtherShowsTheViewsSymbolWindowWithTheFaceAtTheCaret)
{
    TextCmdDocument doc(u"ab");
    doc.Select(1, 1);
    EXPECT_FALSE(doc.owner->Update(34694).IsEnabled()) << "a view without the window";
    RecordingSymbolWindow window;
    doc.owner->m_pSymbolOwner = &window;
    ASSERT_TRUE(doc.owner->Update(34694).IsEnabled());
    // Inserting a symbol first gives glyph 1 a known face. This is also the single undo step that
    // the last check counts.
    InsertSymbol symbol{U'\u263A', CString(u"DejaVu Serif")};
    CmdNotifyInfo info;
    info.m_pData = &symbol;
    ASSERT_TRUE(doc.owner->OnCmdMsg(20222, 262, &info));
    // Caret 2 stands between the symbol and "b", so the recorded face tells which neighbour the
    // command reads.
    doc.Select(2, 2);
    EXPECT_TRUE(doc.owner->Command(34694));
    ASSERT_EQ(window.m_faces.size(), 1u);
    EXPECT_EQ(window.m_faces[0], CString(u"DejaVu Serif")) << "the face of the character before the caret";
    EXPECT_EQ(window.m_shown, std::vector<bool>{true});
    EXPECT_EQ(doc.Stack().UndoSize(), 1) << "showing the window changes nothing";
}

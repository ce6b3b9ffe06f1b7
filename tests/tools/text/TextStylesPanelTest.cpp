// The Text Styles tab in the started program: the list of styles with its
// command rows, a click applying a style as one step, resting on a style
// previewing it, Clear Formatting and Reapply Styles, the style menu and
// the current-format box; and the typeset previews of the rows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

#include "TextFrames.h"
#include "app/ITextTool.h"
#include "app/SplashWnd.h"
#include "app/studio/CTextStylesPropertiesDlg.h"
#include "model/Selection.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/services/DialogService.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "platform/story/text/CRoot.h"
#include "settings/AppAttributesMgr.h"
#include "studio/StartedStudio.h"
#include "text/commands/TextCmdHelper.h"
#include "tools/SelectTool.h"
#include "tools/text/TextEditTool.h"
#include "ui/controls/TextStyleListBox.h"
#include "ui/controls/TextStylesCell.h"
#include "ui/panels/DNDockPane.h"
#include "ui/previews/StylePreview.h"

namespace {

using namespace Story;
using Panel = CTextStylesPropertiesDlg;

// Given to m_studio.Run, so that tests undo through the program's command and not by calling the
// stack themselves.
constexpr UINT kUndo = 57643;

// A paragraph style of the sheet's default paragraph style with the glyph
// changes given.
CStyle ParagraphStyle(CStyleSheet& sheet, const char16_t* name, const std::function<void(CGlyphAttsDelta&)>& fill)
{
    // true makes this a paragraph style; the fixture's Emphasis passes false and is listed as a
    // character style.
    CStyle style{CString(name), true};
    // Whatever fill leaves out comes from the default style. The base also decides which style the
    // text falls back to when one of these is deleted.
    style.SetBasedOn(sheet.GetDefaultParaStyleName());
    CGlyphAttsDelta glyphs;
    fill(glyphs);
    style.SetGlyphAttsDelta(&glyphs);
    return style;
}

// The started program's new site with a text frame holding "Hello world",
// all of it selected with the text tool, the Text Styles tab in front;
// the sheet gains a 72-point heading, a 4-point, a 20-point (bold like the
// heading), a 6-point, a white and a character style, all recommended.
class TextStylesPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageClock::Install(&m_clock);
        ASSERT_TRUE(m_studio.IsStarted());
        // The splash would take the pointer's moves where it covers the list.
        SplashWnd::SetEnabled(false);
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        // The styles go straight onto the sheet and not through a command, so the panel is not
        // told of them; the update near the end of SetUp makes up for that.
        CStyleSheet& sheet = *m_document->GetStoryRoot()->GetStyleSheet();
        sheet.Add(ParagraphStyle(sheet, u"Heading", [](CGlyphAttsDelta& d) {
            // Sizes are in thousandths of a point, so 72000 is 72 points.
            d.Add(GlyphInt::Size, 72000);
            d.Add(GlyphInt::Weight, 700);
        }));
        sheet.Add(ParagraphStyle(sheet, u"Tiny", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, 4000); }));
        // Has the same weight as Heading, so that the two differ in size alone when the preview
        // test compares their line heights.
        sheet.Add(ParagraphStyle(sheet, u"Twenty", [](CGlyphAttsDelta& d) {
            d.Add(GlyphInt::Size, 20000);
            d.Add(GlyphInt::Weight, 700);
        }));
        sheet.Add(ParagraphStyle(sheet, u"Six", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, 6000); }));
        sheet.Add(ParagraphStyle(sheet, u"Ghost", [](CGlyphAttsDelta& d) {
            d.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(GetTextStoryFactory()->NewColorAtt(0xFFFFFF).get()));
        }));
        CStyle emphasis{CString(u"Emphasis"), false};
        CGlyphAttsDelta slanted;
        slanted.Add(GlyphInt::Weight, 700);
        emphasis.SetGlyphAttsDelta(&slanted);
        sheet.Add(emphasis);
        for (const char16_t* name : {u"Heading", u"Tiny", u"Twenty", u"Six", u"Ghost", u"Emphasis"})
            m_document->GetRecommendedTextStyles()->AddUsedStyle(CString(name));
        m_frame = AddTextFrame(*m_document, 0, CRect(36000, 36000, 300000, 200000), m_fonts);
        m_frame->SetText(CString(u"Hello world"));
        m_frame->GetFrameLayout()->FullUpdate();
        // From here the stack is empty, so a test can expect a size of exactly 1 after its first
        // step.
        m_document->GetCmdStack()->Clear();
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Panel::kCommandId);
        ASSERT_NE(pane, nullptr) << "the Text Styles tab";
        m_studio.TabManager().SetFrontPane(pane);
        QCoreApplication::processEvents();
        m_panel = dynamic_cast<Panel*>(m_studio.TabManager().FindPanelByCommand(Panel::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        // The order matters. The frame is selected first, then the selection gets its text part,
        // and then the text tool takes over. The caret and the range come last, when Text() has a
        // selection to work on.
        m_studio.View()->SelectObject(m_frame, true);
        m_studio.View()->GetSelection()->EnsureTextSelection();
        m_studio.View()->SetCurrentToolByClass(RUNTIME_CLASS(TextEditTool), true, true);
        ASSERT_NE(dynamic_cast<ITextTool*>(m_studio.View()->GetCurrentTool()), nullptr);
        Text()->SetCaret(m_frame->GetTextStart().GetLogPos());
        Text()->SelectAll();
        // The sheet changed behind the panel's back: a document hint
        // refills it.
        m_document->UpdateAllViews(nullptr, 7, nullptr);
        // Tall enough for about sixty rows of 33 pixels, so that the rows the tests point at lie
        // inside the viewport without scrolling.
        List().show();
        List().resize(250, 2000);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The hover test leaves this setting at 1, so it goes back to 0 here.
        GetAppAttributes()->Set(CString(u"Preview Text Styles"), 0);
        // The answer has to be lined up before Close, so that a box coming up on the way finds it.
        m_env.m_boxes.Answer(IDNO);
        m_studio.Close();
        // The installed clock is a member of the fixture and dies with it, so it must be
        // uninstalled before that.
        MessageClock::Install(nullptr);
    }

    // This and the helpers below look things up anew on each call, so they follow the view's
    // current selection and the document's current state and hold no pointers that a command could
    // make stale.
    CSelection* Text() const { return m_studio.View()->GetTextSelection(); }
    VCCmdStack& Stack() const { return *m_document->GetCmdStack(); }
    CString ParaStyle() const { return Text()->GetParaAttsRange()->Get(ParaString::StyleName); }
    // Read from the text and not from the style, so it reflects local formatting as well as the
    // weight a style gives.
    int Weight() const { return Text()->GetGlyphAttsRange()->Get(GlyphInt::Weight); }
    TextStyleListBox& List() const { return *m_panel->GetStyleList(); }
    // Gives -1 for a style that is not listed. A refill can move rows, so a row number should be
    // asked for again after styles or the Show All choice have changed.
    int Row(const char16_t* name) const { return List().FindStyle(CString(name)); }
    QString Description() const { return Stack().GetUndoDescription(0, 100).ToQString(); }
    CStyleSheet& Sheet() const { return *m_document->GetStoryRoot()->GetStyleSheet(); }

    ScriptedClock m_clock;
    Story::FixedMetricsFontProvider m_fonts;
    AppTestEnvironment m_env;
    // Built from m_env and therefore declared after it. Members are destroyed in reverse order,
    // which takes the studio down before the environment, the fonts and the clock.
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Frame* m_frame = nullptr;
    Panel* m_panel = nullptr;
};

TEST_F(TextStylesPanel, CommandRowsComeFirstThenCharacterThenParagraphStyles)
{
    // The two command rows, plus at least one character style and one paragraph style from the
    // fixture.
    ASSERT_GE(List().GetCount(), 4);
    EXPECT_EQ(List().GetStyleCell(0)->GetKind(), TextStylesCell::KindClearFormatting);
    EXPECT_EQ(List().GetStyleCell(0)->GetName(), CString(u"Clear Formatting"));
    EXPECT_EQ(List().GetStyleCell(1)->GetKind(), TextStylesCell::KindReapplyStyles);
    EXPECT_EQ(List().GetStyleCell(1)->GetName(), CString(u"Reapply Styles"));
    // Turns true at the first paragraph style and stays so; a character style met after that is
    // out of order.
    bool paragraphsBegun = false;
    for (int i = 2; i < List().GetCount(); ++i) {
        const TextStylesCell* cell = List().GetStyleCell(i);
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->GetKind(), TextStylesCell::KindStyle);
        if (cell->IsParagraphStyle())
            paragraphsBegun = true;
        else
            EXPECT_FALSE(paragraphsBegun) << "character style " << cell->GetName().ToQString().toStdString() << " after a paragraph style";
    }
    // Shows that styles of both kinds are in the list. The loop above would also pass on a list
    // with only one kind.
    EXPECT_GE(Row(u"Emphasis"), 2);
    EXPECT_GT(Row(u"Heading"), Row(u"Emphasis"));
    // Rows are 33 pixels high with previews, 20 without; command rows too.
    for (const bool previews : {true, false}) {
        m_panel->GetPreviewCheck()->setChecked(previews);
        for (const int row : {0, Row(u"Heading")})
            EXPECT_EQ(List().GetItemRect(row).height(), previews ? 33 : 20) << "previews " << previews;
    }
    // A refill keeps the chosen style chosen, while it exists.
    List().SetCurSel(Row(u"Tiny"));
    // Checking the box refills the list, and Tiny may land on another row. The selection is
    // therefore compared with the row Tiny has now, and by name.
    m_panel->GetShowAllCheck()->setChecked(true);
    EXPECT_EQ(List().GetCurSel(), Row(u"Tiny"));
    EXPECT_EQ(List().GetStyleCell(List().GetCurSel())->GetName(), CString(u"Tiny"));
    int kept = 0;
    EXPECT_TRUE(GetAppAttributes()->Get(CString(u"Show All Text Styles"), kept));
    EXPECT_EQ(kept, 1) << "the choice is kept";
    m_panel->GetShowAllCheck()->setChecked(false);
}

TEST_F(TextStylesPanel, AClickAppliesTheStyleAsOneStepThatUndoes)
{
    // The assertion after this makes sure that the click has something to change.
    const CString before = ParaStyle();
    ASSERT_NE(before, CString(u"Heading"));
    const int row = Row(u"Heading");
    ASSERT_GE(row, 0);
    // A real click at the middle of the row, so the way from the list to the panel is tested too;
    // other tests send the panel its notification directly.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, List().GetItemRect(row).center());
    EXPECT_EQ(ParaStyle(), CString(u"Heading"));
    EXPECT_EQ(Weight(), 700);
    ASSERT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Description(), QStringLiteral("Apply Style"));
    EXPECT_EQ(m_panel->GetContextItem(), row);
    m_studio.Run(kUndo);
    EXPECT_EQ(ParaStyle(), before);
}

TEST_F(TextStylesPanel, HoverPreviewsOnlyWithPreviewTextStylesAndLeavingTakesItBack)
{
    const CString before = ParaStyle();
    const int row = Row(u"Heading");
    GetAppAttributes()->Set(CString(u"Preview Text Styles"), 0);
    m_panel->OnListNotify(VUIListBox::NotifyHotChanged, row);
    EXPECT_EQ(ParaStyle(), before) << "tooltips only";
    EXPECT_FALSE(m_panel->IsPreviewing());
    GetAppAttributes()->Set(CString(u"Preview Text Styles"), 1);
    // A real mouse move this time, which also covers how the list notices the row under the
    // pointer and reports it.
    QTest::mouseMove(List().viewport(), List().GetItemRect(row).center());
    EXPECT_EQ(ParaStyle(), CString(u"Heading"));
    EXPECT_TRUE(m_panel->IsPreviewing());
    // Moving on to another style replaces the preview.
    m_panel->OnListNotify(VUIListBox::NotifyHotChanged, Row(u"Tiny"));
    EXPECT_EQ(ParaStyle(), CString(u"Tiny"));
    // No row is under the pointer any more, hence -1. The text must return to the style it had
    // before the first preview, not to Heading, which was previewed before Tiny.
    m_panel->OnListNotify(VUIListBox::NotifyHotLeft, -1);
    EXPECT_EQ(ParaStyle(), before);
    EXPECT_FALSE(m_panel->IsPreviewing());
    EXPECT_EQ(Stack().UndoSize(), 0) << "a preview records nothing";
    // A click after a preview is the one step.
    m_panel->OnListNotify(VUIListBox::NotifyHotChanged, row);
    // The text already looks like Heading from the preview, yet the click must still record a
    // step, and only the one.
    m_panel->OnListNotify(VUIListBox::NotifyClick, row);
    EXPECT_EQ(ParaStyle(), CString(u"Heading"));
    EXPECT_EQ(Stack().UndoSize(), 1);
}

TEST_F(TextStylesPanel, ClearFormattingAndReapplyStylesAreOneStepEach)
{
    m_panel->OnListNotify(VUIListBox::NotifyClick, Row(u"Tiny"));
    ASSERT_EQ(ParaStyle(), CString(u"Tiny"));
    // Local bold over the style.
    CGlyphAttsDelta bold;
    bold.Add(GlyphInt::Weight, 700);
    dynamic_cast<ITextTool*>(m_studio.View()->GetCurrentTool())->GetTextCmdHelper()->ApplyGlyphDeltaCmd(&bold, CString(u"Bold"));
    ASSERT_EQ(Weight(), 700);
    // Counted here because applying Tiny and the bold have already put steps on the stack.
    const int steps = Stack().UndoSize();
    // Row 1 is Reapply Styles, which takes off the local changes and keeps the named style. Row 0,
    // clicked further down, takes off the style as well and leaves the default one.
    m_panel->OnListNotify(VUIListBox::NotifyClick, 1);
    EXPECT_NE(Weight(), 700) << "the local bold is gone";
    EXPECT_EQ(ParaStyle(), CString(u"Tiny")) << "the style stays";
    ASSERT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(Description(), QStringLiteral("Reapply Styles"));
    m_panel->OnListNotify(VUIListBox::NotifyClick, 0);
    EXPECT_EQ(ParaStyle(), Sheet().GetDefaultParaStyleName());
    ASSERT_EQ(Stack().UndoSize(), steps + 2);
    EXPECT_EQ(Description(), QStringLiteral("Clear Formatting"));
    // Brings Tiny back, so that the two menu commands below can be told apart by what happens to
    // the paragraph's style.
    m_studio.Run(kUndo);
    EXPECT_EQ(ParaStyle(), CString(u"Tiny"));
    // The menu's Reset Formatting: character only keeps the paragraph's style.
    std::unique_ptr<QMenu> menu(m_panel->BuildItemMenu(0));
    ASSERT_NE(menu, nullptr);
    m_panel->OnItemCommand(Panel::ID_APPLY_CHARACTER);
    EXPECT_EQ(ParaStyle(), CString(u"Tiny"));
    EXPECT_EQ(Description(), QStringLiteral("Clear Formatting"));
    // The counterpart of the character command: this one does reset the paragraph's style to the
    // default.
    m_panel->OnItemCommand(Panel::ID_APPLY_PARAGRAPH);
    EXPECT_EQ(ParaStyle(), Sheet().GetDefaultParaStyleName());
}

TEST_F(TextStylesPanel, TheStyleMenuNamesTheStyleAndCountsItsUse)
{
    // Finds an action by the command id kept in its data, so the checks do not depend on the order
    // of the menu. Gives null when the menu has no such command.
    const auto actionOf = [](QMenu& menu, UINT id) -> QAction* {
        for (QAction* action : menu.actions())
            if (action->data().toUInt() == id)
                return action;
        return nullptr;
    };
    std::unique_ptr<QMenu> menu(m_panel->BuildItemMenu(Row(u"Heading")));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(actionOf(*menu, Panel::ID_MODIFY), nullptr);
    EXPECT_EQ(actionOf(*menu, Panel::ID_MODIFY)->text(), QStringLiteral("Modify Heading..."));
    EXPECT_EQ(actionOf(*menu, Panel::ID_UPDATE)->text(), QStringLiteral("Update Heading to Match Selection"));
    EXPECT_TRUE(actionOf(*menu, Panel::ID_UPDATE)->isEnabled());
    EXPECT_TRUE(actionOf(*menu, Panel::ID_DELETE)->isEnabled());
    QAction* selectAll = actionOf(*menu, Panel::ID_SELECT_ALL);
    ASSERT_NE(selectAll, nullptr);
    // No text uses Heading yet, so there is nothing to select and the entry is disabled.
    EXPECT_EQ(selectAll->text(), QStringLiteral("Select All: Not Currently Used"));
    EXPECT_FALSE(selectAll->isEnabled());
    m_panel->OnListNotify(VUIListBox::NotifyClick, Row(u"Heading"));
    // The text is a single paragraph and is selected whole, so the style covers it in one run.
    EXPECT_EQ(m_panel->CountStyleRuns(CString(u"Heading")), 1);
    // A menu keeps the texts and states it was built with, so a new one is built after each
    // change.
    menu.reset(m_panel->BuildItemMenu(Row(u"Heading")));
    EXPECT_EQ(actionOf(*menu, Panel::ID_SELECT_ALL)->text(), QStringLiteral("Select All 1 Instance(s)"));
    // The default paragraph style cannot be removed, nor the default
    // character style modified.
    Sheet().SetDefaultParaStyleName(CString(u"Six"));
    Sheet().SetDefaultCharStyleName(CString(u"Emphasis"));
    menu.reset(m_panel->BuildItemMenu(Row(u"Six")));
    // As the default paragraph style, Six can still be modified but not deleted. Emphasis, as the
    // default character style, can be neither.
    EXPECT_FALSE(actionOf(*menu, Panel::ID_DELETE)->isEnabled());
    EXPECT_TRUE(actionOf(*menu, Panel::ID_MODIFY)->isEnabled());
    menu.reset(m_panel->BuildItemMenu(Row(u"Emphasis")));
    EXPECT_FALSE(actionOf(*menu, Panel::ID_MODIFY)->isEnabled());
    EXPECT_FALSE(actionOf(*menu, Panel::ID_DELETE)->isEnabled());
    // The command rows get the Reset Formatting popup.
    menu.reset(m_panel->BuildItemMenu(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(actionOf(*menu, Panel::ID_APPLY_BOTH), nullptr);
}

TEST_F(TextStylesPanel, UpdateToMatchSelectionTakesTheTextsFormatIntoTheStyle)
{
    m_panel->OnListNotify(VUIListBox::NotifyClick, Row(u"Tiny"));
    CGlyphAttsDelta bold;
    bold.Add(GlyphInt::Weight, 700);
    // The bold is now local formatting over Tiny, which itself sets only a size. The update has to
    // move it into the style.
    dynamic_cast<ITextTool*>(m_studio.View()->GetCurrentTool())->GetTextCmdHelper()->ApplyGlyphDeltaCmd(&bold, CString(u"Bold"));
    const int steps = Stack().UndoSize();
    std::unique_ptr<QMenu> menu(m_panel->BuildItemMenu(Row(u"Tiny")));
    m_panel->OnItemCommand(Panel::ID_UPDATE);
    ASSERT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(Description(), QStringLiteral("Apply Style"));
    const CStyle* tiny = Sheet().Get(CString(u"Tiny"));
    ASSERT_NE(tiny, nullptr);
    CAttValue weight;
    // Get succeeds only if the style's own changes contain the key, so a weight that merely came
    // from the base style would not pass.
    EXPECT_TRUE(tiny->GetGlyphAttsDelta().Get(CAttKey(GlyphInt::Weight), weight));
    EXPECT_EQ(weight.GetInt(), 700);
    m_studio.Run(kUndo);
    // Fetched again because Undo may have put another object in the sheet, which would leave the
    // earlier pointer stale.
    tiny = Sheet().Get(CString(u"Tiny"));
    EXPECT_FALSE(tiny->GetGlyphAttsDelta().Get(CAttKey(GlyphInt::Weight), weight)) << "Undo gives the style back";
}

TEST_F(TextStylesPanel, TheFormatBoxNamesTheTextsStylesAndIsGreyWithoutText)
{
    m_panel->OnListNotify(VUIListBox::NotifyClick, Row(u"Heading"));
    m_panel->RefreshFormatBox();
    // Only the beginning is compared, since more of the format may follow the style's name.
    EXPECT_TRUE(m_panel->GetFormatText().startsWith(QStringLiteral("Current format: Heading")))
        << m_panel->GetFormatText().toStdString();
    // With the select tool no text is being edited, so the box keeps its label and names nothing
    // after it.
    m_studio.View()->SetCurrentToolByClass(RUNTIME_CLASS(SelectTool), true, true);
    m_panel->RefreshFormatBox();
    EXPECT_EQ(m_panel->GetFormatText(), QStringLiteral("Current format: "));
}

// What a row's preview typesets: the style at a size the row holds.
TEST_F(TextStylesPanel, PreviewsBringLargeAndSmallStylesToSizesTheRowHolds)
{
    // Gives the height of the first line that a row's preview typesets. Comparing two styles by it
    // shows whether they were brought to the same size.
    const auto lineHeight = [&](const char16_t* name) {
        TextStylesCell cell(TextStylesCell::KindStyle, CString(name), m_document->GetStoryRoot());
        StylePreview preview;
        cell.PreparePreview(preview);
        const CRect line = preview.GetFirstLineRect();
        EXPECT_FALSE(line.IsRectEmpty()) << "a line for " << CString(name).ToQString().toStdString();
        return line.Height();
    };
    // Heading at 72 points must come out as high as Twenty at 20, and Tiny at 4 as high as Six at
    // 6. Within each pair the styles differ in size alone, so equal heights mean equal sizes.
    const struct
    {
        const char16_t* style;
        const char16_t* shownAs;
    } cases[] = {{u"Heading", u"Twenty"}, {u"Tiny", u"Six"}};
    for (const auto& c : cases)
        EXPECT_EQ(lineHeight(c.style), lineHeight(c.shownAs)) << CString(c.style).ToQString().toStdString();
    // Rules out a preview that uses one size for everything, which would also pass the comparisons
    // above.
    EXPECT_GT(lineHeight(u"Twenty"), lineHeight(u"Six"));
    // The preview's story is temporary and leaves the root with it.
    const int stories = m_document->GetStoryRoot()->GetStoryCount();
    {
        // Init adds the temporary story. The end of this block destroys the preview, after which
        // the count must be back where it began.
        StylePreview preview;
        preview.Init(m_document->GetStoryRoot());
        EXPECT_EQ(m_document->GetStoryRoot()->GetStoryCount(), stories + 1);
    }
    EXPECT_EQ(m_document->GetStoryRoot()->GetStoryCount(), stories);
}

TEST_F(TextStylesPanel, WhiteTextIsPreviewedOnADarkerBackground)
{
    const QColor white(255, 255, 255);
    // White text on a white window darkens the background by 64, from 255 to 191. Twenty sets no
    // colour, so the window's 255 stays. On a black window white text can be read as it is, and
    // the background stays at 0.
    const struct
    {
        const char16_t* style;
        QColor window;
        int luminance;
    } cases[] = {{u"Ghost", white, 255 - 64}, {u"Twenty", white, 255}, {u"Ghost", QColor(0, 0, 0), 0}};
    for (const auto& c : cases) {
        TextStylesCell cell(TextStylesCell::KindStyle, CString(c.style), m_document->GetStoryRoot());
        StylePreview preview;
        cell.PreparePreview(preview);
        EXPECT_EQ(StylePreview::Luminance(preview.GetBackground(c.window)), c.luminance) << CString(c.style).ToQString().toStdString();
    }
    // And it shows there.
    TextStylesCell cell(TextStylesCell::KindStyle, CString(u"Ghost"), m_document->GetStoryRoot());
    StylePreview preview;
    cell.PreparePreview(preview);
    const QImage image = preview.RenderImage(QSize(200, 29), white);
    // The background is grey here, so a pure white pixel can only come from the text. Both loops
    // stop at the first one found.
    bool whiteInk = false;
    for (int y = 0; y < image.height() && !whiteInk; ++y)
        for (int x = 0; x < image.width() && !whiteInk; ++x)
            whiteInk = image.pixelColor(x, y) == white;
    EXPECT_TRUE(whiteInk) << "the white text is drawn";
    // The top right corner lies beyond the short name and shows the plain background: 255 - 64 =
    // 191 in each channel.
    EXPECT_EQ(image.pixelColor(199, 0), QColor(191, 191, 191));
}

// File > Close: the list lets go of the closed site's styles, and drawing
// it afterwards reads nothing of the site.
TEST_F(TextStylesPanel, ClosingTheSiteEmptiesTheList)
{
    // The style has to be listed before the close, or its absence afterwards would prove nothing.
    ASSERT_GE(Row(u"Heading"), 0);
    m_env.m_boxes.Answer(IDNO);
    m_studio.Run(CDocument::ID_FILE_CLOSE);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_studio.Document(), nullptr) << "the site closed";
    EXPECT_EQ(List().GetRoot(), nullptr);
    EXPECT_LT(Row(u"Heading"), 0);
    List().grab();
}

// A style at the largest preview size still shows in its row, whose
// drawing area is lower than the line: the line is centred and cut.
TEST_F(TextStylesPanel, StylesAtTheLargestPreviewSizeShowInTheirRow)
{
    const QColor white(255, 255, 255);
    for (const char16_t* name : {u"Heading", u"Twenty", u"Six"}) {
        SCOPED_TRACE(CString(name).ToQString().toStdString());
        TextStylesCell cell(TextStylesCell::KindStyle, CString(name), m_document->GetStoryRoot());
        StylePreview preview;
        cell.PreparePreview(preview);
        // The row is 33 pixels high, drawn 2 pixels in from top and bottom.
        const QImage image = preview.RenderImage(QSize(200, TextStylesCell::kPreviewHeight - 4), white);
        // Counts dark pixels on the white background. More than 10 are asked for, so that a stray
        // pixel or two does not pass for a name.
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixelColor(x, y).lightness() < 128;
        EXPECT_GT(ink, 10) << "the style's name is drawn";
    }
}

} // namespace

namespace {

// What the text style dialog's General page is given as the style's name.
ScriptedDialogs::Action Named(const char16_t* name)
{
    // Returns an action that runs on the dialog while it is open. name is captured as a pointer,
    // so the string must outlive the dialog, as a literal does.
    return [name](QWidget& window) {
        auto* edit = window.findChild<QLineEdit*>(QStringLiteral("26960"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromUtf16(name));
        // QLineEdit::setText does not emit editingFinished, so the signal is sent by hand for
        // whatever takes over the name when editing ends.
        emit edit->editingFinished();
    };
}

TEST_F(TextStylesPanel, ModifyRenamesTheStyleAndTheTextDefaultsInOneStep)
{
    // The default for frame text refers to the style by its name. A rename that touched only the
    // sheet would leave it naming a style that is gone.
    CParaAttsDelta frames;
    frames.Add(ParaString::StyleName, CString(u"Heading"));
    AppAttributesMgr::SetStoryDefaults(m_document->GetAttributes(), CString(u"DefaultFrameTextAtts"), &frames, nullptr);
    m_panel->OnListNotify(VUIListBox::NotifyClick, Row(u"Heading"));
    const int steps = Stack().UndoSize();
    ScriptedDialogs scripted;
    // Queued before the command, because the dialog is answered while OnItemCommand is still
    // running. A remaining count of 0 afterwards shows that the dialog did open.
    scripted.AnswerOK(Named(u"Title"));
    std::unique_ptr<QMenu> menu(m_panel->BuildItemMenu(Row(u"Heading")));
    m_panel->OnItemCommand(Panel::ID_MODIFY);
    EXPECT_EQ(scripted.GetRemaining(), 0);
    EXPECT_EQ(Sheet().Get(CString(u"Heading")), nullptr);
    ASSERT_NE(Sheet().Get(CString(u"Title")), nullptr);
    EXPECT_EQ(ParaStyle(), CString(u"Title")) << "the text follows the rename";
    Kernel::CPtr<CParaAttsDelta> para;
    Kernel::CPtr<CGlyphAttsDelta> glyph;
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(m_document->GetAttributes(), CString(u"DefaultFrameTextAtts"), para, glyph));
    CAttValue name;
    // para is tested first, since the defaults may hold no paragraph part and the pointer would
    // then be null.
    ASSERT_TRUE(para && para->Get(CAttKey(ParaString::StyleName), name));
    EXPECT_EQ(name.GetString(), CString(u"Title")) << "the frames' default follows too";
    // The sheet, the text and the frame default have all changed, yet a single Undo must be enough
    // to take the rename back.
    ASSERT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(Description(), QStringLiteral("Modify Text Styles"));
    ASSERT_NE(List().GetStyleCell(List().GetCurSel()), nullptr);
    EXPECT_EQ(List().GetStyleCell(List().GetCurSel())->GetName(), CString(u"Title")) << "the renamed style stays chosen";
    m_studio.Run(kUndo);
    EXPECT_NE(Sheet().Get(CString(u"Heading")), nullptr);
    EXPECT_EQ(ParaStyle(), CString(u"Heading"));
}

TEST_F(TextStylesPanel, BaseNewStyleMakesARecommendedStyleOnTheItem)
{
    const int steps = Stack().UndoSize();
    ScriptedDialogs scripted;
    scripted.AnswerOK(Named(u"Lead"));
    // OnItemCommand is given no row; it works on the one the menu was built for. Nothing has
    // clicked Twenty in this test, and still the new style is based on it.
    std::unique_ptr<QMenu> menu(m_panel->BuildItemMenu(Row(u"Twenty")));
    m_panel->OnItemCommand(Panel::ID_BASE_NEW);
    EXPECT_EQ(scripted.GetRemaining(), 0);
    const CStyle* lead = Sheet().Get(CString(u"Lead"));
    ASSERT_NE(lead, nullptr);
    EXPECT_EQ(lead->GetBasedOn(), CString(u"Twenty"));
    EXPECT_TRUE(m_document->GetRecommendedTextStyles()->IsUsed(CString(u"Lead")));
    ASSERT_GE(Row(u"Lead"), 0);
    // The row is looked up by name, as the refill decides where the new style lands; the list must
    // have moved its selection there from any earlier row.
    EXPECT_EQ(List().GetCurSel(), Row(u"Lead"));
    ASSERT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(Description(), QStringLiteral("Modify Text Styles"));
}

TEST_F(TextStylesPanel, DeletingAStyleGivesItsTextTheBaseThatStays)
{
    m_panel->OnListNotify(VUIListBox::NotifyClick, Row(u"Tiny"));
    ASSERT_EQ(ParaStyle(), CString(u"Tiny"));
    const int steps = Stack().UndoSize();
    ScriptedDialogs scripted;
    // OK without an action: the dialog that comes up before the deletion needs no field filled in.
    scripted.AnswerOK();
    std::unique_ptr<QMenu> menu(m_panel->BuildItemMenu(Row(u"Tiny")));
    m_panel->OnItemCommand(Panel::ID_DELETE);
    EXPECT_EQ(scripted.GetRemaining(), 0);
    EXPECT_EQ(Sheet().Get(CString(u"Tiny")), nullptr);
    EXPECT_EQ(Row(u"Tiny"), -1);
    // Tiny is based on the default paragraph style, so that is where its text goes.
    EXPECT_EQ(ParaStyle(), Sheet().GetDefaultParaStyleName());
    ASSERT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(Description(), QStringLiteral("Modify Text Styles"));
    m_studio.Run(kUndo);
    EXPECT_NE(Sheet().Get(CString(u"Tiny")), nullptr);
    EXPECT_EQ(ParaStyle(), CString(u"Tiny"));
}

} // namespace

// The format box follows the caret as the keys move it between
// paragraphs of different styles, with no other change to tell it.
TEST_F(TextStylesPanel, TheFormatBoxFollowsTheCaretBetweenParagraphs)
{
    m_frame->SetText(CString(u"Hello world\nSecond line"));
    // The new text replaces the fixture's, so the layout is updated and the caret placed again
    // before the panel and the keys work on them.
    m_frame->GetFrameLayout()->FullUpdate();
    Text()->SetCaret(m_frame->GetTextStart().GetLogPos());
    // With a bare caret the click styles the caret's paragraph alone, which leaves the second
    // paragraph in another style to move to.
    m_panel->OnListNotify(VUIListBox::NotifyClick, Row(u"Heading"));
    ASSERT_EQ(ParaStyle(), CString(u"Heading"));
    m_panel->RefreshFormatBox();
    const QString heading = QStringLiteral("Current format: Heading");
    ASSERT_TRUE(m_panel->GetFormatText().startsWith(heading)) << m_panel->GetFormatText().toStdString();
    QTest::keyClick(m_studio.View(), Qt::Key_End, Qt::ControlModifier);
    // RefreshFormatBox is not called from here on. The box has to catch up by itself once the
    // pending events have run.
    QCoreApplication::processEvents();
    ASSERT_NE(ParaStyle(), CString(u"Heading")) << "the caret is in the second paragraph";
    EXPECT_FALSE(m_panel->GetFormatText().startsWith(heading)) << m_panel->GetFormatText().toStdString();
    QTest::keyClick(m_studio.View(), Qt::Key_Home, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_panel->GetFormatText().startsWith(heading)) << m_panel->GetFormatText().toStdString();
}

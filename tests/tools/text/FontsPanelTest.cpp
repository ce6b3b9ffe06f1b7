// The Fonts tab in the started program: a click on a font applies it to
// the text being edited as one step, resting on a font previews it, the
// font menu keeps favourites and counts the font's use, and the keyword
// menu builds the search text.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "TextFrames.h"
#include "app/ITextTool.h"
#include "app/SplashWnd.h"
#include "app/studio/CFontPropertiesDlg.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fonts/VCFontCollections.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/MessageClock.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/VUISpotlightBox.h"
#include "settings/AppAttributesMgr.h"
#include "studio/StartedStudio.h"
#include "text/commands/TextCmdHelper.h"
#include "tools/text/AppTextCmdServices.h"
#include "tools/text/TextEditTool.h"
#include "ui/controls/FontListBox.h"
#include "ui/panels/DNDockPane.h"

namespace {

using namespace Story;
using Panel = CFontPropertiesDlg;

constexpr UINT kUndo = 57643;

// The started program's new site with a text frame holding "Hello world",
// all of it selected with the text tool, and the Fonts tab in front.
class FontsPanel : public ::testing::Test
{
protected:
    // The order matters: the pane comes to the front before its panel is looked up, and the frame
    // is selected and its text tool made current before the caret is set. A failed ASSERT here
    // returns at once and the test body is not run, so the tests use the pointers without checking
    // them.
    void SetUp() override
    {
        MessageClock::Install(&m_clock);
        VCFontCollections::Instance().Reload();
        ASSERT_TRUE(m_studio.IsStarted());
        // The splash, a window of its own, would take the pointer's moves
        // where it covers the list until its timer closes it.
        SplashWnd::SetEnabled(false);
        // The recently used fonts, as the program's main installs them.
        m_services = std::make_unique<AppTextCmdServices>(*DornelApp::Get());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        m_frame = AddTextFrame(*m_document, 0, CRect(36000, 36000, 300000, 200000), m_fonts);
        m_frame->SetText(CString(u"Hello world"));
        m_frame->GetFrameLayout()->FullUpdate();
        // Making the frame and its text must not count: the tests expect exactly 0 or 1 steps on
        // the stack.
        m_document->GetCmdStack()->Clear();
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Panel::kCommandId);
        ASSERT_NE(pane, nullptr);
        m_studio.TabManager().SetFrontPane(pane);
        QCoreApplication::processEvents();
        m_panel = dynamic_cast<Panel*>(m_studio.TabManager().FindPanelByCommand(Panel::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        m_studio.View()->SelectObject(m_frame, true);
        m_studio.View()->GetSelection()->EnsureTextSelection();
        m_studio.View()->SetCurrentToolByClass(RUNTIME_CLASS(TextEditTool), true, true);
        ASSERT_NE(dynamic_cast<ITextTool*>(m_studio.View()->GetCurrentTool()), nullptr);
        ASSERT_NE(Text(), nullptr);
        Text()->SetCaret(m_frame->GetTextStart().GetLogPos());
        Text()->SelectAll();
        m_panel->GetFontList()->show();
        // Tall enough to bring far more rows into the viewport, since the mouse events go to a
        // row's centre and would miss one scrolled out of sight.
        m_panel->GetFontList()->resize(250, 2000);
    }
    void TearDown() override
    {
        // The answer is set before Close(), so that a question asked on closing the changed
        // document finds it waiting.
        m_env.m_boxes.Answer(IDNO);
        // The services were built on the running application, so they go before the studio closes.
        m_services.reset();
        m_studio.Close();
        // The clock is a member of the fixture and is about to be destroyed; the installed pointer
        // must not outlive it.
        MessageClock::Install(nullptr);
        VCFontCollections::Instance().Reload();
    }

    // Asked of the view at each call, so no test holds on to a selection the view has since
    // replaced.
    CSelection* Text() const { return m_studio.View()->GetTextSelection(); }
    VCCmdStack& Stack() const { return *m_document->GetCmdStack(); }
    CString Face() const { return Text()->GetGlyphAttsRange()->Get(GlyphString::FontName); }
    FontListBox& List() const { return *m_panel->GetFontList(); }
    // Gives the topmost row with this face, or -1 when no section lists it. A font can stand under
    // favourites or recent fonts as well as further down, and the rows shift when those sections
    // change, so a row number is good only until the next such change.
    int RowOf(const char16_t* face) const
    {
        for (int i = 0; i < List().GetCount(); ++i)
            if (const FontListFontCell* cell = List().GetFontCell(i); cell && cell->GetName() == CString(face))
                return i;
        return -1;
    }
    QPoint CentreOf(int row) const { return List().GetItemRect(row).center(); }

    ScriptedClock m_clock;
    Story::FixedMetricsFontProvider m_fonts;
    AppTestEnvironment m_env;
    // Declared after m_env, which it is built from, and after the clock and font provider: members
    // are destroyed in reverse order, so the studio goes first.
    StartedStudio m_studio{m_env};
    std::unique_ptr<AppTextCmdServices> m_services;
    DornelDoc* m_document = nullptr;
    Frame* m_frame = nullptr;
    Panel* m_panel = nullptr;
};

TEST_F(FontsPanel, AClickAppliesTheFontAsOneStepThatUndoes)
{
    const CString before = Face();
    const int row = RowOf(u"DejaVu Serif");
    ASSERT_GE(row, 0);
    // Were the text already in this face, the click would change nothing and the checks below
    // would prove nothing.
    ASSERT_NE(before, CString(u"DejaVu Serif"));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(row));
    EXPECT_EQ(Face(), CString(u"DejaVu Serif"));
    ASSERT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100).ToQString(), QStringLiteral("Font"));
    m_studio.Run(kUndo);
    EXPECT_EQ(Face(), before);
    // The font joins the recently used ones, which the list shows first.
    const FontListHeaderCell* header = List().GetHeaderCell(0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetKey(), CString(u"FontList MRU"));
    // Row 0 is the header, so row 1 is the section's first font. Undo has put the old face back in
    // the text, yet the font stays among the recent ones.
    EXPECT_EQ(List().GetFontCell(1)->GetName(), CString(u"DejaVu Serif"));
}

TEST_F(FontsPanel, HoverPreviewsOnlyWithPreviewFontsAndLeavingTakesItBack)
{
    const CString before = Face();
    const int row = RowOf(u"DejaVu Sans Mono");
    ASSERT_GE(row, 0);
    GetAppAttributes()->Set(CString(u"Preview Fonts"), false);
    // The notification is sent directly, as the list would send it, so this check does not depend
    // on pointer timing.
    m_panel->OnListNotify(FontListBox::NotifyHotChanged, row);
    EXPECT_EQ(Face(), before) << "docked, with previews off";
    EXPECT_FALSE(m_panel->IsPreviewing());
    GetAppAttributes()->Set(CString(u"Preview Fonts"), true);
    QTest::mouseMove(List().viewport(), CentreOf(row));
    m_panel->OnListNotify(FontListBox::NotifyHotLeft, -1);
    EXPECT_EQ(Face(), before);
    EXPECT_FALSE(m_panel->IsPreviewing());
    EXPECT_EQ(Stack().UndoSize(), 0) << "a preview records nothing";
    // A click after a preview is the one step.
    m_panel->OnListNotify(FontListBox::NotifyHotChanged, row);
    // No NotifyHotLeft comes in between: the click arrives with the row still hot, and preview and
    // click together must still leave a single step.
    m_panel->OnListNotify(FontListBox::NotifyClick, row);
    EXPECT_EQ(Face(), CString(u"DejaVu Sans Mono"));
    EXPECT_EQ(Stack().UndoSize(), 1);
    // The attribute belongs to the application, not the fixture, so it is put back by hand.
    GetAppAttributes()->Set(CString(u"Preview Fonts"), false);
}

TEST_F(FontsPanel, TheFontMenuCountsUseAndKeepsFavourites)
{
    const int unused = RowOf(u"DejaVu Math TeX Gyre");
    ASSERT_GE(unused, 0);
    std::unique_ptr<QMenu> menu(m_panel->BuildFontMenu(unused));
    ASSERT_NE(menu, nullptr);
    QAction* selectAll = nullptr;
    QAction* favourite = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->data().toUInt() == Panel::ID_SELECT_ALL)
            selectAll = action;
        if (action->data().toUInt() == Panel::ID_FAVOURITE)
            favourite = action;
    }
    ASSERT_NE(selectAll, nullptr);
    ASSERT_NE(favourite, nullptr);
    EXPECT_EQ(selectAll->text(), QStringLiteral("&Select All: Not Currently Used"));
    EXPECT_FALSE(selectAll->isEnabled());
    EXPECT_FALSE(favourite->isChecked());
    // OnFontCommand takes no row: it acts on the font whose menu was built last, so BuildFontMenu
    // has to come first.
    m_panel->OnFontCommand(Panel::ID_FAVOURITE);
    const FontListHeaderCell* header = List().GetHeaderCell(0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetKey(), CString(u"FontList Favourites"));
    EXPECT_EQ(List().GetFontCell(1)->GetName(), CString(u"DejaVu Math TeX Gyre"));
    // The new favourites section has pushed the rows down, so the number in unused no longer fits;
    // the font is now reached at row 1, under the header.
    menu.reset(m_panel->BuildFontMenu(1));
    for (QAction* action : menu->actions())
        if (action->data().toUInt() == Panel::ID_FAVOURITE)
            EXPECT_TRUE(action->isChecked());
    // A face the text is in: the item counts its runs.
    m_panel->OnListNotify(FontListBox::NotifyClick, RowOf(u"DejaVu Serif"));
    ASSERT_EQ(Face(), CString(u"DejaVu Serif"));
    const int runs = m_panel->CountFontRuns(Face());
    EXPECT_GT(runs, 0);
    // Looked up again, because applying the font can add a row for it among the recent ones.
    const int used = RowOf(u"DejaVu Serif");
    ASSERT_GE(used, 0);
    // The text is built from the count: with runs at 1 the item reads "&Select All 1 Instance(s)".
    menu.reset(m_panel->BuildFontMenu(used));
    for (QAction* action : menu->actions())
        if (action->data().toUInt() == Panel::ID_SELECT_ALL)
            EXPECT_EQ(action->text(), QStringLiteral("&Select All %1 Instance(s)").arg(runs));
    // Taken off the favourites from its own row there.
    ASSERT_EQ(List().GetFontCell(1)->GetName(), CString(u"DejaVu Math TeX Gyre"));
    menu.reset(m_panel->BuildFontMenu(1));
    m_panel->OnFontCommand(Panel::ID_FAVOURITE);
    ASSERT_NE(List().GetHeaderCell(0), nullptr);
    // The section goes, header included, when its last font is taken off.
    EXPECT_NE(List().GetHeaderCell(0)->GetKey(), CString(u"FontList Favourites")) << "no favourites left";
}

TEST_F(FontsPanel, RasterizeOnExportSticksToTheFont)
{
    const int row = RowOf(u"DejaVu Serif");
    ASSERT_GE(row, 0);
    std::unique_ptr<QMenu> menu(m_panel->BuildFontMenu(row));
    m_panel->OnFontCommand(Panel::ID_RASTERIZE);
    const VCFont* font = FontListBox::FindInstalledFont(CString(u"DejaVu Serif"));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetWebExportStrategy(), VCFont::WebDrawAsPicture);
    VCFont installed;
    // A second lookup, filling a font of the test's own, has to agree with the list's. Being
    // filled at this moment, it is not used for the next check, which looks the font up afresh.
    ASSERT_TRUE(VCInstalledFonts::Find(CString(u"DejaVu Serif"), installed));
    EXPECT_EQ(installed.GetWebExportStrategy(), VCFont::WebDrawAsPicture) << "the published pages follow it";
    m_panel->OnFontCommand(Panel::ID_WEBSAFE);
    EXPECT_EQ(FontListBox::FindInstalledFont(CString(u"DejaVu Serif"))->GetWebExportStrategy(), VCFont::WebSafe);
}

TEST_F(FontsPanel, KeywordsAppendToTheSearchAndFilterTheList)
{
    m_panel->OnKeyword(34488);
    EXPECT_EQ(m_panel->GetSearchBox()->text(), QStringLiteral(":websafe"));
    m_panel->OnKeyword(34488);
    // A keyword already there is added again, after a space.
    EXPECT_EQ(m_panel->GetSearchBox()->text(), QStringLiteral(":websafe :websafe"));
    m_panel->GetSearchBox()->SetText(CString(u"dejavu "));
    m_panel->OnKeyword(34482);
    // The text already ends in a space, so no second one is put in. Both terms must hold: DejaVu
    // Serif matches "dejavu" but is not monospaced, and drops out.
    EXPECT_EQ(m_panel->GetSearchBox()->text(), QStringLiteral("dejavu :monospaced"));
    EXPECT_GE(RowOf(u"DejaVu Sans Mono"), 0);
    EXPECT_EQ(RowOf(u"DejaVu Serif"), -1);
    // Used: the document's text is in one face only, until a font is
    // applied; the filtered list follows the text, Undo included.
    m_panel->GetSearchBox()->SetText(CString(u":used"));
    EXPECT_EQ(RowOf(u"DejaVu Serif"), -1);
    // With ":used" in force the font has no row to click, so the filter is lifted first.
    m_panel->GetSearchBox()->SetText(CString());
    m_panel->OnListNotify(FontListBox::NotifyClick, RowOf(u"DejaVu Serif"));
    m_panel->GetSearchBox()->SetText(CString(u":used"));
    EXPECT_GE(RowOf(u"DejaVu Serif"), 0);
    m_studio.Run(kUndo);
    // Pending events run first, so that a refresh the undo has posted reaches the list before it
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(RowOf(u"DejaVu Serif"), -1) << "the undone font is no longer used";
    const int before = List().GetCount();
    // Row -1 stands for no row; such a click must leave the list as it is.
    m_panel->OnListNotify(FontListBox::NotifyClick, -1);
    EXPECT_EQ(List().GetCount(), before);
}

TEST_F(FontsPanel, TheTabMenuShowsAndHidesSections)
{
    std::unique_ptr<QMenu> menu(m_panel->GetTabMenu());
    ASSERT_NE(menu, nullptr);
    std::vector<UINT> ids;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            ids.push_back(action->data().toUInt());
    // Comparing whole vectors checks the order of the items too, separators left out.
    EXPECT_EQ(ids, (std::vector<UINT>{34470, 34087, 34088, 34089}));
    const auto shown = [this](const char16_t* key) {
        for (int i = 0; i < List().GetCount(); ++i)
            if (const FontListHeaderCell* header = List().GetHeaderCell(i); header && header->GetKey() == CString(key))
                return true;
        return false;
    };
    // The starting state is read, not assumed: the first run must flip it and the second bring it
    // back, which also leaves the setting as it was found.
    const bool before = shown(u"FontList Websafe");
    m_studio.Run(34089);
    EXPECT_NE(shown(u"FontList Websafe"), before) << "the list follows the command at once";
    m_studio.Run(34089);
    EXPECT_EQ(shown(u"FontList Websafe"), before);
}

} // namespace

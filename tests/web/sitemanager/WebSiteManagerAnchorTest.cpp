// The Anchor page: rename conflicts, a name with a space, Delete with each
// choice for the links, a text anchor in a frame that is itself an anchor,
// and a total order for every column.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "SiteManagerSite.h"
#include "dialogs/AnchorRemoveDlg.h"
#include "document/text/StoryRoot.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/HotSpot.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerAnchor.h"
#include "web/sitemanager/ui/WebSiteManagerAnchorListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerAnchorRenameDlg.h"

namespace {

using Anchors = WebSiteManagerAnchorListCtrl;

Story::FixedMetricsFontProvider& Fonts()
{
    static Story::FixedMetricsFontProvider fonts;
    return fonts;
}

Frame* AddFrame(DornelDoc& document, int spread, const char16_t* anchor, const char16_t* text = u"some text")
{
    auto* frame = new Frame;
    frame->SetSize(CSize(200000, 100000));
    frame->SetTransform(V2DLtTranslate(50000, 100000));
    document.GetSpread(spread)->GetNextLayer()->AddObject(frame, true);
    frame->AttachStoryLayout(&document.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->SetFontProvider(&Fonts());
    frame->SetText(CString(text));
    if (anchor)
        frame->SetAnchorName(CString(anchor));
    return frame;
}

void AddTextAnchor(Frame* frame, const char16_t* name)
{
    Story::CStory* story = frame->GetStory(0);
    story->Insert(0, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new WebGlyphAnchor(name, AnchorInfo())),
                                            Kernel::CPtr<const Story::CGlyphAtts>(story->GetState(0).GetAtts()))});
}

// A hot spot on the spread that links to the anchor.
HotSpot* AddLinkTo(DornelDoc& document, int spread, int page, const char16_t* name)
{
    auto* spot = new HotSpot;
    document.GetSpread(spread)->GetNextLayer()->AddObject(spot, true);
    auto* link = new Hyperlink;
    link->SetAnchor(page, CString(name));
    spot->SetHyperlink(link);
    return spot;
}

struct OpenPage
{
    explicit OpenPage(SiteManagerSite& site) : document(site.GetDocument()), dialog(&document, nullptr, 0, 19)
    {
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
        page = static_cast<WebSiteManagerAnchor*>(dialog.GetCurrentPage());
        list = page->GetAnchorList();
    }
    int RowNamed(const QString& name) const
    {
        for (int row = 0; row < list->GetRowCount(false); ++row)
            if (list->GetItemText(row, Anchors::AnchorColumn).ToQString() == name)
                return row;
        return -1;
    }
    void Check(std::initializer_list<const char*> names)
    {
        for (int row = 0; row < list->GetRowCount(false); ++row)
            list->GetRowCells(row)[Anchors::PageColumn].value = 0;
        for (const char* name : names)
            list->GetRowCells(RowNamed(QString::fromLatin1(name)))[Anchors::PageColumn].value = 1;
    }
    DornelDoc& document;
    WebSiteManager dialog;
    WebSiteManagerAnchor* page = nullptr;
    Anchors* list = nullptr;
};

} // namespace

TEST(WebSiteManagerAnchorTest, RenameConflictsOnOnePageAreRefusedAndOtherPagesMayShareAName)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Frame* a1 = AddFrame(document, 1, u"A1");
    Frame* a2 = AddFrame(document, 1, u"A2");
    Frame* b1 = AddFrame(document, 2, u"B1");
    OpenPage open(site);
    ASSERT_EQ(open.list->GetRowCount(false), 3);
    EXPECT_EQ(open.dialog.GetCurrentPage()->GetID(), WebSiteManagerAnchor::kTemplateId);
    const struct
    {
        std::initializer_list<const char*> checked;
        const char16_t* name;
        int conflict;
    } cases[] = {
        {{"A1"}, u"A2", Anchors::NameExists},
        {{"A1", "A2"}, u"Z", Anchors::TwoOnOnePage},
        {{"A1", "B1"}, u"Z", Anchors::NoConflict},
        {{"B1"}, u"A1", Anchors::NoConflict},
        {{"A1"}, u"Z", Anchors::NoConflict},
    };
    for (const auto& c : cases) {
        open.Check(c.checked);
        EXPECT_EQ(open.list->FindRenameConflict(CString(c.name)), c.conflict) << QString::fromUtf16(c.name).toStdString();
    }

    // The dialog says so and stays; a good name is taken by the checked rows.
    open.Check({"A1", "A2"});
    {
        WebSiteManagerAnchorRenameDlg rename(*open.list);
        rename.GetNameEdit()->setText(QStringLiteral("Z"));
        ScriptedMessageBoxes messages;
        rename.GetOkButton()->click();
        EXPECT_EQ(messages.GetShownIds(), std::vector<UINT>{Anchors::IDS_TWO_ON_ONE_PAGE});
        EXPECT_TRUE(rename.GetName().IsEmpty());
    }
    open.Check({"A1", "B1"});
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        static_cast<WebSiteManagerAnchorRenameDlg&>(window).GetNameEdit()->setText(QStringLiteral("  shared  "));
    });
    open.list->RenameCheckedAnchors();
    EXPECT_EQ(open.RowNamed(QStringLiteral("A1")), -1);
    EXPECT_EQ(open.RowNamed(QStringLiteral("B1")), -1);
    const int steps = site.UndoCount();
    open.dialog.SelectPageById(20657);
    ASSERT_EQ(site.UndoCount(), steps + 1) << "one step for the page";
    EXPECT_EQ(a1->GetAnchorName(), CString(u"shared"));
    EXPECT_EQ(b1->GetAnchorName(), CString(u"shared"));
    EXPECT_EQ(a2->GetAnchorName(), CString(u"A2"));
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(a1->GetAnchorName(), CString(u"A1"));
    EXPECT_EQ(b1->GetAnchorName(), CString(u"B1"));
    WebSiteManager::ResetRemembered();
}

TEST(WebSiteManagerAnchorTest, ANameWithASpaceIsRefusedAndTheEditLosesItsSpaces)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    AddFrame(site.GetDocument(), 1, u"A1");
    OpenPage open(site);
    open.Check({"A1"});
    WebSiteManagerAnchorRenameDlg rename(*open.list);
    rename.GetNameEdit()->setText(QStringLiteral("   "));
    EXPECT_FALSE(rename.GetOkButton()->isEnabled()) << "blank is no name";
    rename.GetNameEdit()->setText(QStringLiteral("my anchor"));
    ASSERT_TRUE(rename.GetOkButton()->isEnabled());
    ScriptedMessageBoxes messages;
    rename.GetOkButton()->click();
    EXPECT_EQ(messages.GetShown().size(), 1u);
    EXPECT_EQ(rename.GetNameEdit()->text(), QStringLiteral("myanchor"));
    EXPECT_TRUE(rename.GetName().IsEmpty());
    WebSiteManager::ResetRemembered();
}

TEST(WebSiteManagerAnchorTest, DeleteTreatsTheLinksAsChosen)
{
    const struct
    {
        int choice;
        int linkType;
    } cases[] = {
        {AnchorRemoveDlg::LeaveLinks, Hyperlink::Anchor},
        {AnchorRemoveDlg::DeleteLinks, Hyperlink::NoLink},
        {AnchorRemoveDlg::RedirectLinks, Hyperlink::SitePage},
    };
    for (const auto& c : cases) {
        WebSiteManager::ResetRemembered();
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        Frame* target = AddFrame(document, 1, u"A1");
        HotSpot* source = AddLinkTo(document, 2, document.GetSpread(1)->GetSpreadNumber(), u"A1");
        OpenPage open(site);
        {
            ScriptedDialogs dialogs;
            dialogs.AnswerCancel();
            open.list->DeleteAnchorRow(open.RowNamed(QStringLiteral("A1")));
        }
        ASSERT_EQ(open.RowNamed(QStringLiteral("A1")), 0) << "No leaves the row";
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&](QWidget& window) {
            static_cast<AnchorRemoveDlg&>(window).GetChoiceButton(c.choice)->setChecked(true);
        });
        open.list->DeleteAnchorRow(0);
        EXPECT_EQ(open.list->GetRowCount(false), 0);
        open.dialog.SelectPageById(20657);
        EXPECT_TRUE(target->GetAnchorName().IsEmpty()) << c.choice;
        const Hyperlink* link = source->GetHyperlink();
        EXPECT_EQ(link ? link->GetType() : int(Hyperlink::NoLink), c.linkType) << c.choice;
        ASSERT_TRUE(document.GetCmdStack()->Undo());
        EXPECT_EQ(target->GetAnchorName(), CString(u"A1"));
        ASSERT_TRUE(source->GetHyperlink());
        EXPECT_EQ(source->GetHyperlink()->GetType(), int(Hyperlink::Anchor));
    }
    WebSiteManager::ResetRemembered();
}

TEST(WebSiteManagerAnchorTest, RenamingATextAnchorInAFrameThatIsAnAnchorRenamesItsOwnLinks)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Frame* frame = AddFrame(document, 1, u"A");
    AddTextAnchor(frame, u"B");
    const int page = document.GetSpread(1)->GetSpreadNumber();
    HotSpot* toA = AddLinkTo(document, 2, page, u"A");
    HotSpot* toB = AddLinkTo(document, 2, page, u"B");
    OpenPage open(site);
    ASSERT_EQ(open.list->GetRowCount(false), 2);
    const int b = open.RowNamed(QStringLiteral("B"));
    ASSERT_GE(b, 0);
    open.Check({"B"});
    open.list->RenameChecked(CString(u"C"));
    open.dialog.SelectPageById(20657);
    EXPECT_EQ(frame->GetAnchorName(), CString(u"A")) << "the frame's own anchor stays";
    EXPECT_EQ(toA->GetHyperlink()->GetAnchorName().ToQString(), QStringLiteral("%1#A").arg(page));
    EXPECT_EQ(toB->GetHyperlink()->GetAnchorName().ToQString(), QStringLiteral("%1#C").arg(page));
    GlyphAnchorVisitor text;
    text.VisitDocument(&document);
    EXPECT_TRUE(text.HasAnchorName(CString(u"C")));
    EXPECT_FALSE(text.HasAnchorName(CString(u"B")));
    WebSiteManager::ResetRemembered();
}

TEST(WebSiteManagerAnchorTest, EveryColumnSortsInATotalOrderBothWays)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    for (const auto& [spread, name] : {std::pair{1, u"b"}, std::pair{1, u"a"}, std::pair{2, u"a"},
                                       std::pair{0, u"c"}, std::pair{2, u"b"}})
        AddFrame(document, spread, name);
    OpenPage open(site);
    const auto& rows = open.list->GetAllRows();
    ASSERT_EQ(rows.size(), 5u);
    rows[0]->settings->SetIncludeAnchorInNav(true);
    rows[0]->GetCells()[Anchors::NavigationColumn].value = 1;
    for (int column = 0; column < Anchors::ColumnCount; ++column) {
        for (const auto& a : rows)
            for (const auto& b : rows) {
                const int ab = Anchors::CompareAnchorRows(*a, *b, column);
                const int ba = Anchors::CompareAnchorRows(*b, *a, column);
                EXPECT_EQ(ab > 0, ba < 0) << column;
                EXPECT_EQ(ab == 0, ba == 0) << column;
            }
        for (bool ascending : {true, false}) {
            open.list->SortByColumn(column, ascending);
            for (int row = 1; row < open.list->GetRowCount(false); ++row) {
                const int c = Anchors::CompareAnchorRows(*open.list->GetAnchorData(row - 1),
                                                         *open.list->GetAnchorData(row), column);
                EXPECT_LE(ascending ? c : -c, 0) << column << (ascending ? " up" : " down");
            }
            EXPECT_FALSE(open.list->GetAnchorData(open.list->GetRowCount(false))) << "the blank rows stay last";
        }
    }
    WebSiteManager::ResetRemembered();
}

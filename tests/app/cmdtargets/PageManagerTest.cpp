// The page manager on a page view of a small site: which pages each
// caller's flags show, Go to Page from the View command, and each page's
// action as one undo step.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/cmdtargets/ViewCmdTarget.h"
#include "app/view/DornelView.h"
#include "dialogs/WebTreeComboEx.h"
#include "dialogs/page/AddPageWizard.h"
#include "dialogs/page/DeletePage.h"
#include "dialogs/page/GotoPage.h"
#include "dialogs/page/InsertMasterPage.h"
#include "dialogs/page/InsertPage.h"
#include "dialogs/page/PageManager.h"
#include "dialogs/page/SetMasterPage.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/docmodel/DocModelSpecialFolding.h"
#include "model/docmodel/PageInsertRules.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIStripCtrl.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "settings/AppAttributesMgr.h"
#include "support/view/ViewHarness.h"

namespace {

class PageManagerTest : public ::testing::Test
{
protected:
    PageManagerTest()
    {
        const char16_t* names[] = {u"Home", u"About", u"Contact"};
        for (int i = 0; i < Document().GetSpreadCount(); ++i)
            Document().GetSpread(i)->GetPageProperties()->SetPageName(CString(names[i]));
    }
    DornelDoc& Document() { return m_view.Document(); }
    DornelView& View() { return m_view.View(); }
    int Shown() { return Document().GetSpreadIndex(View().GetCurrentSpread(), false); }
    int Undos() { return Document().GetCmdStack()->UndoSize(); }
    // The sheet of the flags run with an action on it and then the answer.
    void Run(int flags, bool master, int answer, const std::function<void(PageManager&)>& action)
    {
        ScriptedDialogs dialogs;
        dialogs.Answer(answer, [&](QWidget& window) {
            auto* sheet = dynamic_cast<PageManager*>(&window);
            ASSERT_NE(sheet, nullptr);
            action(*sheet);
        });
        PageManager manager(flags, &View(), master, &View());
        manager.DoModal();
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    template <typename PageClass> static PageClass* Active(PageManager& sheet)
    {
        return dynamic_cast<PageClass*>(sheet.GetActivePage());
    }

    ViewHarness m_view;
};

QStringList Tabs(PageManager& sheet)
{
    QStringList tabs;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        tabs << sheet.GetPage(i)->GetCaption().ToQString();
    return tabs;
}

} // namespace

// Each caller's flag set shows its pages in the sheet's order, the last
// one in front; master mode names the sheet after master pages.
TEST_F(PageManagerTest, FlagSetsShowTheirPages)
{
    const struct
    {
        int flags;
        bool master;
        QStringList tabs;
        QString caption;
    } cases[] = {
        {8, false, {"View"}, "Page Manager"},
        {24, false, {"Set", "View"}, "Page Manager"},
        {30, true, {"Add", "Delete", "Set", "View"}, "Master Page Manager"},
        {2, true, {"Add"}, "Master Page Manager"},
        // No design template: no template page.
        {33, false, {"Insert"}, "Page Manager"},
    };
    for (const auto& entry : cases) {
        Run(entry.flags, entry.master, IDCANCEL, [&](PageManager& sheet) {
            EXPECT_EQ(Tabs(sheet), entry.tabs) << entry.flags;
            EXPECT_EQ(sheet.GetActiveIndex(), sheet.GetPageCount() - 1) << entry.flags;
            EXPECT_EQ(sheet.windowTitle(), entry.caption) << entry.flags;
        });
    }
    EXPECT_EQ(Undos(), 0);
}

// Go to Page (the View command): a number, or a name in any case, shows
// that page; a name of no page changes nothing.
TEST_F(PageManagerTest, GoToPageShowsThePageNamedOrNumbered)
{
    CCmdUI ui(ViewCmdTarget::ID_GO_TO_PAGE);
    View().OnCmdMsg(ViewCmdTarget::ID_GO_TO_PAGE, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_TRUE(ui.IsEnabled());
    const struct
    {
        const char* typed;
        int shown;
    } cases[] = {{"3", 2}, {"about", 1}, {"HOME", 0}, {"Nowhere", 0}, {"2", 1}, {"9", 1}};
    for (const auto& entry : cases) {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&](QWidget& window) {
            auto* sheet = dynamic_cast<PageManager*>(&window);
            ASSERT_NE(sheet, nullptr);
            ASSERT_EQ(Tabs(*sheet), QStringList{"View"});
            Active<GotoPage>(*sheet)->GetPageCombo()->setEditText(QString::fromLatin1(entry.typed));
        });
        ASSERT_TRUE(View().OnCmdMsg(ViewCmdTarget::ID_GO_TO_PAGE, CN_COMMAND, nullptr, nullptr));
        EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("PageManager")});
        EXPECT_EQ(Shown(), entry.shown) << entry.typed;
    }
    EXPECT_EQ(Undos(), 0);
}

// Delete cuts the count at the last page, and deletes the page of the
// entry chosen even when its text is a file name or a name two pages share.
TEST_F(PageManagerTest, DeleteRemovesTheChosenPagesInOneStep)
{
    const struct
    {
        int entry;
        int count;
        bool fileNames;
        bool sharedName;
        std::vector<int> left;
    } cases[] = {
        {1, 5, false, false, {0}},
        {2, 1, true, false, {0, 1}},
        {2, 1, false, true, {0, 1}},
    };
    for (const auto& entry : cases) {
        if (entry.sharedName)
            Document().GetSpread(2)->GetPageProperties()->SetPageName(CString(u"About"));
        std::vector<Spread*> before;
        for (int i = 0; i < Document().GetSpreadCount(); ++i)
            before.push_back(Document().GetSpread(i));
        GetAppAttributes()->Set(CString(u"Web UI Show Pages As Filenames"), entry.fileNames);
        const int undos = Undos();
        Run(PageManager::ShowDeletePage, false, IDOK, [&](PageManager& sheet) {
            DeletePage* page = Active<DeletePage>(sheet);
            ASSERT_NE(page, nullptr);
            ASSERT_EQ(page->GetPageCombo()->count(), 3);
            page->GetPageCombo()->setCurrentIndex(entry.entry);
            page->GetCountEdit()->setText(QString::number(entry.count));
        });
        GetAppAttributes()->Set(CString(u"Web UI Show Pages As Filenames"), false);
        std::vector<int> left;
        for (int i = 0; i < Document().GetSpreadCount(); ++i)
            left.push_back(static_cast<int>(std::find(before.begin(), before.end(), Document().GetSpread(i)) -
                                            before.begin()));
        EXPECT_EQ(left, entry.left) << entry.entry << " " << entry.count;
        EXPECT_EQ(Undos(), undos + 1);
        Document().GetCmdStack()->Undo();
        EXPECT_EQ(Document().GetSpreadCount(), 3);
        Document().GetSpread(2)->GetPageProperties()->SetPageName(CString(u"Contact"));
    }
}

// Add refuses a width under 100 pixels and keeps the sheet open; the new
// master goes after the others, is shown, and one Undo takes it and its
// size away.
TEST_F(PageManagerTest, AddMasterRefusesATinyWidthThenAppendsOneStep)
{
    ScriptedMessageBoxes messages;
    const int masters = Document().GetMasterSpreadCount();
    Run(PageManager::ShowInsertMasterPage, true, IDOK, [&](PageManager& sheet) {
        InsertMasterPage* page = Active<InsertMasterPage>(sheet);
        ASSERT_NE(page, nullptr);
        page->GetWidthEdit()->setText(QStringLiteral("99"));
        sheet.PressButton(PSBTN_OK);
        EXPECT_TRUE(sheet.isVisible() || sheet.result() == 0);
        EXPECT_EQ(Document().GetMasterSpreadCount(), masters) << "refused";
        page->GetWidthEdit()->setText(QStringLiteral("300"));
        page->GetHeightEdit()->setText(QStringLiteral("200"));
    });
    ASSERT_EQ(Document().GetMasterSpreadCount(), masters + 1);
    Spread* added = Document().GetMasterSpread(masters);
    EXPECT_EQ(added->GetPagesRect().Width(), 300 * 750);
    EXPECT_EQ(added->GetPagesRect().Height(), 200 * 750);
    EXPECT_EQ(View().GetCurrentSpread(), added);
    EXPECT_EQ(Undos(), 1);
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(Document().GetMasterSpreadCount(), masters);
}

// Set: "(none)" takes the master off the page; the master it already uses
// still records a step; the box follows the page chosen.
TEST_F(PageManagerTest, SetChangesThePagesMaster)
{
    Layer* third = Document().GetSpread(2)->GetNextLayer(nullptr);
    Spread* second = Document().GetMasterSpread(1);
    ASSERT_EQ(third->GetMasterSpread(0), second);
    Run(PageManager::ShowSetMasterPage, false, IDOK, [&](PageManager& sheet) {
        SetMasterPage* page = Active<SetMasterPage>(sheet);
        ASSERT_NE(page, nullptr);
        page->GetSiteCombo()->setCurrentIndex(2);
        EXPECT_EQ(page->GetMasterCombo()->currentIndex(), 2) << "the second master";
        page->GetSiteCombo()->setCurrentIndex(0);
        EXPECT_EQ(page->GetMasterCombo()->currentIndex(), 1);
        page->GetSiteCombo()->setCurrentIndex(2);
        page->GetMasterCombo()->setCurrentIndex(0);
    });
    EXPECT_EQ(third->GetMasterSpread(0), nullptr);
    EXPECT_EQ(Undos(), 1);
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(third->GetMasterSpread(0), second);

    Run(PageManager::ShowSetMasterPage, false, IDOK, [&](PageManager& sheet) {
        Active<SetMasterPage>(sheet)->GetSiteCombo()->setCurrentIndex(2);
    });
    EXPECT_EQ(third->GetMasterSpread(0), second);
    EXPECT_EQ(Undos(), 1) << "the same master is a step too";
}

// The delete and set pages list the site tree read once for the sheet as
// a combo filled on its own lists it: a page under another indented, a
// page the tree does not hold at the end, each entry naming its page.
TEST_F(PageManagerTest, DeleteAndSetListTheSiteTreeAsTheComboDoes)
{
    WebSiteProperties* properties = Document().GetWebSiteProperties();
    ASSERT_NE(properties, nullptr);
    std::vector<WebSiteDocPage*> nodes;
    for (int i = 0; i < 3; ++i) {
        WebSiteDocPage* node = Document().FindSitePage(Document().GetSpreadOfPage(i));
        if (node) {
            properties->RemoveNode(node);
        } else {
            node = new WebSiteDocPage;
            node->SetPageProperties(Document().GetSpreadOfPage(i)->GetPageProperties());
        }
        nodes.push_back(node);
    }
    properties->AddNode(nodes[0], nullptr, false, true);
    properties->AddNode(nodes[2], nodes[0], true, true);
    const std::unique_ptr<WebSiteDocPage> outside(nodes[1]);

    WebTreeComboEx alone;
    alone.Populate(&Document());
    const QStringList expected{QStringLiteral("Home"), QStringLiteral("   Contact"), QStringLiteral("About")};
    const auto entries = [](WebTreeComboEx& combo) {
        QStringList texts;
        std::vector<int> pages;
        for (int i = 0; i < combo.count(); ++i) {
            texts << combo.itemText(i);
            pages.push_back(combo.GetPageIndexOfEntry(i));
        }
        return std::pair{texts, pages};
    };
    const std::vector<int> pages{0, 2, 1};
    EXPECT_EQ(entries(alone), std::pair(expected, pages));
    Run(PageManager::ShowDeletePage | PageManager::ShowSetMasterPage, false, IDCANCEL, [&](PageManager& sheet) {
        SetMasterPage* set = Active<SetMasterPage>(sheet);
        ASSERT_NE(set, nullptr);
        sheet.SetActivePage(0);
        DeletePage* remove = Active<DeletePage>(sheet);
        ASSERT_NE(remove, nullptr);
        EXPECT_EQ(entries(*set->GetSiteCombo()), entries(alone));
        EXPECT_EQ(entries(*remove->GetPageCombo()), entries(alone));
        EXPECT_TRUE(remove->GetPageCombo()->SelectPageIndex(1));
        EXPECT_EQ(remove->GetPageCombo()->currentIndex(), 2);
        EXPECT_FALSE(remove->GetPageCombo()->SelectPageIndex(-1));
        EXPECT_FALSE(remove->GetPageCombo()->SelectPageIndex(3));
    });
}

// With a design template the template page lists its pages as
// thumbnails; a double click inserts the page after the last one at once
// and closes the sheet; one Undo takes it away.
TEST_F(PageManagerTest, ATemplatePageDoubleClickedIsInsertedAtTheEnd)
{
    auto source = std::make_unique<DornelDoc>();
    source->SetDocModel(std::make_unique<DocModelMultiple>());
    source->GetDocModel()->CreateDefaultSpreads();
    source->GetDocModel()->InsertPage(-1, nullptr, nullptr);
    ASSERT_EQ(source->GetSpreadCount(), 2);
    Document().SetWizardDocument(std::move(source));
    const int pages = Document().GetSpreadCount();
    ScriptedDialogs dialogs;
    dialogs.Answer(IDOK, [&](QWidget& window) {
        auto* sheet = dynamic_cast<PageManager*>(&window);
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(Tabs(*sheet), QStringList{"Template"});
        auto* page = dynamic_cast<AddPageWizard*>(sheet->GetActivePage());
        ASSERT_NE(page, nullptr);
        VUIStripCtrl* strip = page->GetStrip();
        ASSERT_EQ(strip->GetItemCount(), 2);
        EXPECT_EQ(strip->GetSelection(), 0);
        strip->resize(400, 120);
        strip->Layout();
        const QRect second = strip->GetItemRect(1);
        ASSERT_FALSE(second.isEmpty());
        QTest::mouseDClick(strip->viewport(), Qt::LeftButton, {}, second.center());
    });
    PageManager manager(PageManager::ShowAddPageWizard, &View(), false, &View());
    EXPECT_EQ(manager.DoModal(), IDOK);
    EXPECT_EQ(Document().GetSpreadCount(), pages + 1);
    EXPECT_EQ(Undos(), 1);
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(Document().GetSpreadCount(), pages);
}

// Which page models let the page manager insert pages, how many the insert
// page proposes, and which have double masters.
TEST(PageInsertRulesTest, EachModelSaysWhetherAndHowManyPagesGoIn)
{
    const auto multiple = [](bool facing, bool doubleMaster) {
        auto model = std::make_unique<DocModelMultiple>();
        model->SetFacing(facing);
        model->SetDoubleMasterPage(doubleMaster);
        return std::unique_ptr<DocModel>(std::move(model));
    };
    const struct
    {
        const char* name;
        std::unique_ptr<DocModel> model;
        bool canInsert;
        int count;
        bool doubleMasters;
    } rows[] = {
        {"base", std::make_unique<DocModel>(), false, 0, false},
        {"single pages", std::make_unique<DocModelSingle>(), false, 1, false},
        {"multiple", multiple(false, false), true, 1, false},
        {"facing", multiple(true, false), true, 2, false},
        {"facing, double masters", multiple(true, true), true, 2, true},
        {"side fold book", std::make_unique<DocModelFolding>(0, true), true, 4, false},
        {"top fold, one-sided", std::make_unique<DocModelFolding>(1, false), true, 2, false},
        {"tent card", std::make_unique<DocModelFolding>(2, true), false, 4, false},
        {"side fold card", std::make_unique<DocModelFolding>(5, true), false, 4, false},
        {"Z fold", std::make_unique<DocModelSpecialFolding>(0), false, 6, false},
        {"tri fold", std::make_unique<DocModelSpecialFolding>(3), false, 6, false},
        {"quarter fold", std::make_unique<DocModelSpecialFolding>(4), false, 4, false},
        {"menu fold", std::make_unique<DocModelSpecialFolding>(7), false, 8, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PageInsertRules::CanInsertPages(*row.model), row.canInsert);
        EXPECT_EQ(PageInsertRules::GetDefaultInsertCount(*row.model), row.count);
        EXPECT_EQ(PageInsertRules::HasDoubleMasters(*row.model), row.doubleMasters);
    }
}

// The insert page proposes the model's count: two for facing pages.
TEST_F(PageManagerTest, InsertProposesTheModelsCount)
{
    Document().SetDocModel(std::make_unique<DocModelMultiple>());
    Document().GetDocModel()->CreateDefaultSpreads();
    Document().GetDocModel()->SetFacing(true);
    Run(PageManager::ShowInsertPage, false, IDCANCEL, [](PageManager& sheet) {
        auto* insert = Active<InsertPage>(sheet);
        ASSERT_NE(insert, nullptr);
        EXPECT_EQ(insert->findChild<QLineEdit*>(QStringLiteral("25973"))->text(), QStringLiteral("2"));
    });
}

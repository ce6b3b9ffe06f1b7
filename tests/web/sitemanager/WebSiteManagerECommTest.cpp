// The E-Commerce page on the real Site Manager: one item of each kind with
// its page, type, cart and account; an empty site; a link removed; each
// delete one undo step (a form taking its items with it); every column
// sorting both ways.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "QuietEditHost.h"
#include "SiteManagerSite.h"
#include "commands/CmdTransaction.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/DatabaseFixtures.h"
#include "support/MessageBoxAnswers.h"
#include "support/TempDir.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "web/export/checks/PublishProblemFixes.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerEComm.h"
#include "web/sitemanager/ui/WebSiteManagerECommItemMerge.h"
#include "web/sitemanager/ui/WebSiteManagerECommListCtrl.h"

using List = WebSiteManagerECommListCtrl;

namespace {

// Returns a new link that the callers hand straight to SetHyperlink. The provider and description
// travel in the ECommActionInfo; the NameValueList stays empty, so the link carries no form
// values.
Hyperlink* CartLink(int provider, const char16_t* description)
{
    auto* link = new Hyperlink;
    ECommActionInfo action;
    action.m_nProvider = provider;
    action.m_strDescription = CString(description);
    NameValueList values;
    link->SetECommAction(&values, &action);
    return link;
}

// Sizes the object to a box 100000 wide and 30000 high before adding it to a layer of the named
// page. The tops are chosen so that objects sharing a page do not overlap: on "Home" the form
// covers 36000 to 66000 and the text frame starts at 400000. The same pointer comes back with its
// own type.
template <typename T> T* Place(SiteManagerSite& site, const QString& page, T* object, int top)
{
    object->FitToRect(CRect(36000, top, 136000, top + 30000), false);
    site.SpreadNamed(page)->GetNextLayer()->AddObject(object, true);
    return object;
}

// One item of each object kind, an off-site page with a cart link, and the
// site's cart accounts.
struct CartSite
{
    // Builds seven cart items: the form, the picture inside it, the button, the linked shape, the
    // repeating form, the text link and the off-site page. Tests that count undo steps read
    // UndoCount after this has run, so they compare against what it left there.
    CartSite()
    {
        DornelDoc& document = site.GetDocument();
        ECommConfigInfo& config = *document.GetECommConfig();
        // These account values come back in the last column of the list: PayPal shows its e-mail,
        // RomanCart its store number, and Mal's-E its store id with the domain in brackets.
        config.m_strPaypalEmail = CString(u"shop@example.com");
        config.m_nRomanStoreId = 4711;
        config.m_strMalStoreId = CString(u"md1234");
        config.m_strMalsDomain = CString(u"ww5.aitsafe.com");

        form = Place(site, u"Home"_qs, new ECommFormObject, 36000);
        form->GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
        form->GetECommActionInfo().m_strDescription = CString(u"Buy the book");
        // A new form may have no layer yet. One is added in that case so that the picture below
        // has a parent inside the form.
        Layer* inner = form->GetNextLayer(nullptr);
        if (!inner) {
            inner = new Layer;
            form->AppendChild(inner);
        }
        // A linked picture inside the form goes when the form goes.
        auto* inside = new QuickShape;
        inside->FitToRect(CRect(0, 0, 20000, 20000), false);
        inside->SetHyperlink(CartLink(ECommActionInfo::PayPal, u"inside"));
        inner->AppendChild(inside);

        button = Place(site, u"About"_qs, new QuickShape, 100000);
        button->SetHyperlink(CartLink(ECommActionInfo::Roman, u"Add to cart"));
        // This type is what turns the row into a "Button". The next shape also carries a cart link
        // but no such type, and is listed as a plain "Link".
        button->GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
        linked = Place(site, u"About"_qs, new QuickShape, 200000);
        linked->SetHyperlink(CartLink(ECommActionInfo::Mals, u"Mug"));
        // The provider goes in through the constructor here, so only the description is left to
        // set.
        repeating = Place(site, u"Team"_qs, new ECommMergeForm(&document, ECommActionInfo::Mals), 300000);
        repeating->GetECommActionInfo().m_strDescription = CString(u"Catalogue");

        // A run of text linked to the cart.
        frame = Place(site, u"Home"_qs, new Frame, 400000);
        // The story is reached through the frame, so the layout is attached and the column made
        // before GetStory(0) is asked for.
        frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
        frame->SetColumnCount(1);
        Story::CStory* story = frame->GetStory(0);
        story->SetText(CString(u"Buy it here"), Story::CGlyphAtts::GetDefault());
        frame->Compose();
        auto* text = new HyperLinkAttProxy(Story::GlyphHyperLink::ECommerce);
        ECommActionInfo action;
        action.m_nProvider = ECommActionInfo::PayPal;
        action.m_strDescription = CString(u"Text offer");
        NameValueList values;
        text->SetECommAction(&values, &action);
        {
            CmdTransaction direct(&document, false, CString());
            // Positions 0 to 6 cover "Buy it", the first six characters of "Buy it here". The row
            // shows the action's description "Text offer", not these words.
            ApplyTextLink(direct, Story::CLogPos(story, 0, 0), Story::CLogPos(story, 0, 6), text);
        }

        // The off-site page is a node of the site tree, not an object on a page, so it goes in
        // through AddNode and its title "Checkout" fills the page column.
        offsite = new WebTreeExternalLink(&document);
        offsite->SetTitle(CString(u"Checkout"));
        offsite->SetHyperlink(CartLink(ECommActionInfo::PayPal, u"Checkout page"));
        document.GetWebSiteProperties()->AddNode(offsite, nullptr, false, false);
    }

    // The raw pointers below refer to objects that were handed to this site's document, so they
    // must not be used after the site is gone or after their object is deleted.
    SiteManagerSite site;
    ECommFormObject* form = nullptr;
    QuickShape* button = nullptr;
    QuickShape* linked = nullptr;
    ECommMergeForm* repeating = nullptr;
    Frame* frame = nullptr;
    WebTreeExternalLink* offsite = nullptr;
};

// Opens the Site Manager on its E-Commerce page. It works on the site's document, so it has to be
// declared after the site and be destroyed before it.
struct OpenPage
{
    explicit OpenPage(SiteManagerSite& site)
        : document(site.GetDocument()), dialog(&document, nullptr, 0, WebSiteManagerEComm::kPageType)
    {
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
        // If the dialog opened on some other page the cast gives null and the list stays null too;
        // the first tests assert on the list before using it.
        page = dynamic_cast<WebSiteManagerEComm*>(dialog.GetCurrentPage());
        list = page ? page->GetECommList() : nullptr;
    }
    // Finds the first item row whose action text matches exactly, or -1. The blank rows are not
    // searched, since GetRowCount(false) leaves them out.
    int RowOf(const char* action) const
    {
        for (int row = 0; row < list->GetRowCount(false); ++row)
            if (list->GetItemText(row, List::ActionColumn).ToQString() == QString::fromUtf8(action))
                return row;
        return -1;
    }
    // Joins the cells from left to right with a bar between them, as in "About|Add to
    // cart|Button|RomanCart|4711". One comparison then checks a whole row.
    std::string Row(int row) const
    {
        std::string text;
        for (int column = 0; column < List::ColumnCount; ++column)
            text += (column ? "|" : "") + list->GetItemText(row, column).ToQString().toStdString();
        return text;
    }
    DornelDoc& document;
    WebSiteManager dialog;
    WebSiteManagerEComm* page = nullptr;
    List* list = nullptr;
};

} // namespace

TEST(WebSiteManagerECommTest, EachKindIsListedWithItsPageKindCartAndAccount)
{
    // The remembered state is reset through static calls before a dialog exists, so that what an
    // earlier test left behind has no part in this one.
    WebSiteManager::ResetRemembered();
    WebSiteManagerEComm::ResetRemembered();
    CartSite cart;
    OpenPage open(cart.site);
    ASSERT_NE(open.list, nullptr);
    EXPECT_EQ(open.dialog.GetCurrentPage()->GetID(), WebSiteManagerEComm::kTemplateId);
    EXPECT_EQ(open.list->GetRowCount(false), 7);
    // With true the two blank rows count as well: 7 + 2 = 9.
    EXPECT_EQ(open.list->GetRowCount(true), 9);

    struct Expected
    {
        const char* action;
        const char* row;
    };
    // The rows are looked up by action text, so this table does not depend on the order in which
    // the list shows them.
    const Expected expected[] = {
        {"Buy the book", "Home|Buy the book|Form|PayPal|shop@example.com"},
        {"inside", "Home|inside|Link|PayPal|shop@example.com"},
        {"Add to cart", "About|Add to cart|Button|RomanCart|4711"},
        {"Mug", "About|Mug|Link|Mal's-E|md1234 (ww5.aitsafe.com)"},
        {"Catalogue", "Team|Catalogue|Repeating Form|Mal's-E|md1234 (ww5.aitsafe.com)"},
        {"Checkout page", "Checkout|Checkout page|Offsite Page|PayPal|shop@example.com"},
        {"Text offer", "Home|Text offer|Text Link|PayPal|shop@example.com"},
    };
    for (const Expected& item : expected) {
        SCOPED_TRACE(item.action);
        const int row = open.RowOf(item.action);
        // A missing item gives -1; the assertion stops the test before that is used as a row
        // number.
        ASSERT_GE(row, 0);
        EXPECT_EQ(open.Row(row), item.row);
    }
}

TEST(WebSiteManagerECommTest, AnEmptySiteShowsTheTwoBlankRowsAndARemovedLinkDropsItsRow)
{
    WebSiteManager::ResetRemembered();
    {
        // The empty site and its dialog live in their own block, so both are gone before the full
        // site is built.
        SiteManagerSite site;
        OpenPage open(site);
        ASSERT_NE(open.list, nullptr);
        EXPECT_EQ(open.list->GetRowCount(false), 0);
        EXPECT_EQ(open.list->GetRowCount(true), 2);
    }
    CartSite cart;
    {
        CmdTransaction direct(&cart.site.GetDocument(), false, CString());
        // The link goes before the dialog opens, so the list's first fill already lacks the row: 7
        // - 1 = 6.
        RemoveLink(direct, cart.linked, -1, Story::CLogPos(), Story::CLogPos());
    }
    OpenPage open(cart.site);
    EXPECT_EQ(open.list->GetRowCount(false), 6);
    EXPECT_EQ(open.RowOf("Mug"), -1);
}

TEST(WebSiteManagerECommTest, EachDeleteIsOneUndoStepAndAFormTakesItsItemsWithIt)
{
    QuietEditHost host;
    // rowsLeft is counted from the seven rows of a full site: 7 - 2 = 5 for the form with its
    // picture, 7 - 1 = 6 for the others.
    struct Case
    {
        const char* action;
        int rowsLeft;
    };
    // The form holds the linked picture "inside": both go.
    const Case cases[] = {
        {"Buy the book", 5}, {"Add to cart", 6},   {"Mug", 6},
        {"Catalogue", 6},    {"Checkout page", 6}, {"Text offer", 6},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.action);
        WebSiteManager::ResetRemembered();
        // Every case gets a new site, so a deletion in one does not change the counts in the next.
        CartSite cart;
        OpenPage open(cart.site);
        const int undo = cart.site.UndoCount();
        {
            ScriptedMessageBoxes boxes;
            // The first try is answered No and must leave all seven rows; the second is answered
            // Yes. Only the second may add an undo step, which the single "undo + 1" below checks
            // for both.
            boxes.Answer(IDNO);
            open.list->DeleteECommRow(open.RowOf(test.action));
            EXPECT_EQ(open.list->GetRowCount(false), 7);
            boxes.Answer(IDYES);
            open.list->DeleteECommRow(open.RowOf(test.action));
        }
        EXPECT_EQ(open.list->GetRowCount(false), test.rowsLeft);
        EXPECT_EQ(open.RowOf(test.action), -1);
        EXPECT_EQ(cart.site.UndoCount(), undo + 1);
        // Undo runs on the document's command stack and not through the dialog, so the list is
        // loaded again by hand before its rows are counted.
        ASSERT_TRUE(open.document.GetCmdStack()->Undo());
        open.list->LoadItems(&open.document, nullptr, false, nullptr);
        EXPECT_EQ(open.list->GetRowCount(false), 7);
        EXPECT_GE(open.RowOf(test.action), 0);
    }
}

TEST(WebSiteManagerECommTest, EveryColumnSortsBothWaysWithBlankTextsLast)
{
    // Makes a row without a real cart item behind it. All five texts are the same, so a pair of
    // rows can be compared in any column; the key is the one other difference.
    const auto row = [](int key, const char16_t* text) {
        auto data = std::make_unique<List::ECommData>(ECommDocElement());
        data->m_nKey = key;
        data->m_strPageName = data->m_strAction = data->m_strType = data->m_strCart = data->m_strAccount =
            CString(text);
        return data;
    };
    const auto lower = row(1, u"apple");
    const auto upper = row(2, u"Zebra");
    const auto blank = row(3, u"");
    // The page column is left out here because it orders the same pair the other way round; it is
    // checked after the loop.
    for (int column = List::ActionColumn; column < List::ColumnCount; ++column) {
        SCOPED_TRACE(column);
        // Case-sensitive: capitals first.
        EXPECT_EQ(List::CompareECommRows(*upper, *lower, column), -1);
        EXPECT_EQ(List::CompareECommRows(*lower, *upper, column), 1);
        EXPECT_EQ(List::CompareECommRows(*lower, *lower, column), 0);
        // Plain string order would put an empty text first. The comparison places it after
        // "apple", and the mirrored call must agree.
        EXPECT_EQ(List::CompareECommRows(*blank, *lower, column), 1);
        EXPECT_EQ(List::CompareECommRows(*lower, *blank, column), -1);
    }
    // By page "apple" with key 1 comes before "Zebra" with key 2, where the other columns put the
    // capital letter first.
    EXPECT_EQ(List::CompareECommRows(*lower, *upper, List::PageColumn), -1);
    EXPECT_EQ(List::CompareECommRows(*upper, *lower, List::PageColumn), 1);

    WebSiteManager::ResetRemembered();
    CartSite cart;
    OpenPage open(cart.site);
    for (int column = 0; column < List::ColumnCount; ++column)
        for (bool ascending : {true, false}) {
            SCOPED_TRACE(testing::Message() << column << (ascending ? " up" : " down"));
            open.list->SortByColumn(column, ascending);
            ASSERT_EQ(open.list->GetRowCount(true), 9);
            // Compares neighbours only: with seven items r runs from 0 to 5, which gives six
            // pairs.
            for (int r = 0; r + 1 < open.list->GetRowCount(false); ++r) {
                const int order = List::CompareECommRows(*open.list->GetECommData(r),
                                                         *open.list->GetECommData(r + 1), column);
                // Sorting down turns the sign, so one check serves both directions: an order of 1
                // becomes -1 and passes. Zero is allowed because neighbours can share a text, such
                // as the same cart.
                EXPECT_LE(ascending ? order : -order, 0);
            }
            // The blank rows stay last.
            EXPECT_EQ(open.list->GetECommData(7), nullptr);
            EXPECT_EQ(open.list->GetECommData(8), nullptr);
        }
}

namespace {

// A failed creation is recorded and an empty path returned. ASSERT cannot be used here, as it
// needs a function that returns void.
CString ProductDatabase(TempDir& dir, const char* name, const std::vector<CString>& fields)
{
    const CString path = DatabaseFixtures::MakeProductDatabase(dir.File(QString::fromUtf8(name)), fields);
    EXPECT_FALSE(path.IsEmpty()) << name;
    return path;
}

// Reads the path back from the form's provider. A form without a provider of this type gives
// "(none)", which matches none of the test's paths.
CString SourceOf(const ECommMergeForm& form)
{
    const auto* provider = dynamic_cast<const EComm_MM_Provider*>(form.GetProvider());
    return provider ? provider->GetFilename() : CString(u"(none)");
}

} // namespace

TEST(WebSiteManagerECommTest, ARepeatingFormsDatabaseIsChosenAgainAsOneUndoStep)
{
    QuietEditHost host;
    WebSiteManager::ResetRemembered();
    TempDir dir;
    // The databases differ in their fields: "first" and "good" have "qty" and "lacking" does not.
    const CString first = ProductDatabase(dir, "first.vdb", {CString(u"product"), CString(u"price"), CString(u"qty")});
    const CString lacking = ProductDatabase(dir, "lacking.vdb", {CString(u"product"), CString(u"price")});
    const CString good =
        ProductDatabase(dir, "good.vdb", {CString(u"product"), CString(u"scode"), CString(u"price"), CString(u"qty")});
    CartSite cart;
    // The starting database is set before the undo count is read, so it is not one of the steps
    // counted below.
    cart.repeating->SetProvider(new EComm_MM_Provider(first));
    OpenPage open(cart.site);
    const int row = open.RowOf("Catalogue");
    ASSERT_GE(row, 0);
    const int undo = cart.site.UndoCount();
    // Collects the warnings of the whole test. Finding exactly one at the end of the second round
    // also proves that the cancelled round gave none.
    MessageBoxAnswers warnings;

    // Cancel keeps the form's database, whatever was chosen.
    {
        ScriptedFileDialogs files;
        files.AnswerPath(good);
        ScriptedDialogs dialogs;
        // The function runs while EditDataSource waits for its dialog, and Cancel follows when it
        // returns. The cast to a reference throws if some other window came up.
        dialogs.AnswerCancel([](QWidget& window) {
            auto& chooser = dynamic_cast<WebSiteManagerECommItemMerge&>(window);
            // The box shows the file name without its folder.
            EXPECT_EQ(chooser.GetDataSourceBox()->text(), u"first.vdb"_qs);
            chooser.OnBrowse();
            EXPECT_TRUE(chooser.IsChanged());
        });
        open.list->EditDataSource(row);
    }
    EXPECT_EQ(SourceOf(*cart.repeating), first);
    EXPECT_EQ(cart.site.UndoCount(), undo);

    // A database without Mal's required "qty" is refused with its name; the
    // next choice holds them.
    {
        ScriptedFileDialogs files;
        // The answers are used up in order: the first OnBrowse gets "lacking", the second "good".
        files.AnswerPath(lacking);
        files.AnswerPath(good);
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            auto& chooser = dynamic_cast<WebSiteManagerECommItemMerge&>(window);
            chooser.OnBrowse();
            EXPECT_FALSE(chooser.IsChanged());
            EXPECT_EQ(chooser.GetDataSourceBox()->text(), u"first.vdb"_qs);
            chooser.OnBrowse();
            EXPECT_TRUE(chooser.IsChanged());
            EXPECT_EQ(chooser.GetDataSourceBox()->text(), u"good.vdb"_qs);
        });
        open.list->EditDataSource(row);
    }
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_EQ(warnings.texts[0], u"The database lacking.vdb does not include the necessary fields"_qs);
    EXPECT_EQ(SourceOf(*cart.repeating), good);
    EXPECT_EQ(cart.site.UndoCount(), undo + 1);

    // OK without a new choice changes nothing.
    {
        ScriptedDialogs dialogs;
        // With no function given, the dialog is accepted as it opened, without a browse.
        dialogs.AnswerOK();
        open.list->EditDataSource(row);
    }
    EXPECT_EQ(cart.site.UndoCount(), undo + 1);

    // One Undo must lead back to "first", the database from before the dialog, and Redo to "good".
    // That holds only if the whole choice was recorded as a single step.
    ASSERT_TRUE(open.document.GetCmdStack()->Undo());
    EXPECT_EQ(SourceOf(*cart.repeating), first);
    ASSERT_TRUE(open.document.GetCmdStack()->Redo());
    EXPECT_EQ(SourceOf(*cart.repeating), good);
}

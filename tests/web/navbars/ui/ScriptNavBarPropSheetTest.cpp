// The navigation-bar sheet on a site: a bar picked from the built-in
// catalogue through the page's own "Select" call, the navigation page's
// enabling for every kind and what it writes back, the page-names dialog,
// the style page's share and copy, and Cancel leaving the document alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <unistd.h>

#include "../../objects/NavSiteFixture.h"
#include "commands/CmdTransaction.h"
#include "document/web/DocAssetManager.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/HyperlinkTreeIteratorFactoryInterface.h"
#include "platform/browser/CCustomOccManager.h"
#include "platform/browser/CWebBrowser.h"
#include "support/ScopedBrowserMaker.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/WebEngineTestSetup.h"
#include "support/web/InstalledNavBars.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "platform/ui/grids/VUIInPlaceListEdit.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/ui/ScriptNavBarNavOptionsPage.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionListCtrl.h"
#include "web/navbars/ui/ScriptNavBarPagePreviewThread.h"
#include "web/navbars/ui/ScriptNavBarNameDlg.h"
#include "web/navbars/ui/ScriptNavBarNavTreePage.h"
#include "web/navbars/ui/ScriptNavBarPropSheet.h"
#include "web/navbars/ui/ScriptNavBarStylePage.h"
#include "web/navbars/ui/ScriptNavBarTypePage.h"

namespace {

// A document without an asset manager counts as 0, so the before and after comparisons work
// whether or not one exists yet.
int AssetCount(DornelDoc& doc)
{
    DocAssetManager* manager = DocAssetManager::Of(&doc);
    return manager ? static_cast<int>(manager->GetAssets().size()) : 0;
}

// A script bar on the first page with every include setting on.
ScriptNavBarObject* PlaceBar(NavSiteFixture& site, int kind)
{
    // Every include setting is on and page names are off, so a setting found false afterwards was
    // changed by the sheet. The returned pointer stays with the site's layer, and the tests do not
    // delete it.
    auto* bar = new ScriptNavBarObject;
    bar->SetScriptName(CString(u"Tabs"));
    bar->SetFactoryType(kind);
    bar->SetIncludeChildren(true);
    bar->SetIncludeHome(true);
    bar->SetIncludeParent(true);
    bar->SetIncludeAnchors(true);
    bar->SetHideCurrent(true);
    bar->SetNamed(false);
    bar->FitToRect(CRect(0, 0, 300000, 30000), false);
    site.doc.GetSpread(0)->GetNextLayer()->AddObject(bar, true);
    bar->OnReturnedToDocument();
    return bar;
}

// A style asset named "Blue" of the Tabs type, listed in the document.
Kernel::CPtr<NavBarStyleDocAsset> BlueStyle(NavSiteFixture& site)
{
    // The asset is held by the returned pointer as well as listed with the manager, so a test can
    // compare bars against it for as long as it keeps the result.
    Kernel::CPtr<NavBarStyleDocAsset> asset(new NavBarStyleDocAsset);
    auto* style = new NavBarStyle;
    style->SetName(CString(u"Blue"));
    style->SetId(CString(u"Tabs1"));
    // The same text as the script name PlaceBar gives its bars, so that the style is of their
    // type.
    style->SetType(CString(u"Tabs"));
    style->SetOptionTree(new ScriptNavBarOptionTreeRoot, true);
    asset->SetStyle(style, true);
    DocAssetManager::Of(&site.doc)->Add(asset.get());
    return asset;
}

// What the sheet's tests share: the engine is prepared once for the suite, the remembered page
// names are emptied before each test, and the browser maker lasts as long as the test object.
class ScriptNavBarPropSheetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { AllowWebEngineAsRoot(); }
    // The remembered texts outlive a dialog. Without this, the "Start" typed in one test would
    // show up where another expects "Home".
    void SetUp() override { ScriptNavBarNameDlg::RememberedTexts() = {}; }
    ScopedBrowserMaker m_browsers;
};

// Follows a new bar the whole way: catalogue loaded, bar picked through the script object, sheet
// closed with OK, bar created, pages committed.
TEST_F(ScriptNavBarPropSheetTest, ACatalogueBarPickedByItsSelectCallBecomesTheNewBar)
{
    NavSiteFixture site;
    const int assetsBefore = AssetCount(site.doc);
    ScriptedDialogs dialogs;
    // Declared outside the callback because the bar made after the sheet has closed is compared
    // with it.
    CString pickedName;
    // The callback is registered now and runs once DoModal shows the sheet. An ASSERT inside it
    // leaves the callback alone, so the checks after DoModal are still reached.
    dialogs.AnswerOK([&](QWidget& window) {
        auto& sheet = dynamic_cast<ScriptNavBarPropSheet&>(window);
        ScriptNavBarTypePage* types = sheet.GetTypePage();
        // Both conditions are needed: the combo box can be filled while the preview is still being
        // written.
        ASSERT_TRUE(WaitFor([&] { return types->GetCategoryCombo()->count() > 0 && !types->IsBusy(); }))
            << "the catalogue loads and its first category is previewed";
        EXPECT_FALSE(types->GetPreviewFile().IsEmpty()) << "the candidates' page is shown";
        ASSERT_GT(types->GetCategoryBars().GetSize(), 0);
        EXPECT_FALSE(sheet.GetButton(IDOK)->isEnabled()) << "no working bar yet";
        pickedName = static_cast<ScriptNavBarObject*>(types->GetCategoryBars().GetAt(0))->GetScriptName();
        // The call a page's "Select" button makes, through the host's object.
        std::unique_ptr<QObject> external(CCustomOccManager::Get().CreateExternalObject(nullptr));
        // Script numbers are doubles, and invokeMethod finds a method by the types of its
        // arguments, so the index goes in as 0.0 and not as an int.
        QMetaObject::invokeMethod(external.get(), "SelectNavBar", Q_ARG(double, 0.0));
        ASSERT_NE(sheet.GetWorkingBar(), nullptr);
        EXPECT_EQ(sheet.GetWorkingBar()->GetScriptName(), pickedName);
        EXPECT_EQ(sheet.GetActiveIndex(), 1) << "the pick moves on to the navigation page";
        EXPECT_TRUE(types->IsNewBar());
        EXPECT_TRUE(sheet.GetButton(IDOK)->isEnabled());
    });
    // No bar is handed in, so the sheet works on a new one. The tests that edit pass their bar as
    // both the second and the last argument.
    ScriptNavBarPropSheet sheet(&site.doc, nullptr, nullptr, nullptr);
    ASSERT_EQ(sheet.DoModal(), IDOK);
    // The caller owns what CreateBar returns. This bar is not put into a document, so the
    // unique_ptr deletes it.
    std::unique_ptr<ScriptNavBarObject> bar(sheet.CreateBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetScriptName(), pickedName);
    EXPECT_EQ(bar->GetFactoryType(), 0) << "the navigation page wrote its kind";
    {
        // The inner block ends the transaction before the assets are counted.
        CmdTransaction transaction(&site.doc, CString(u"Navigation Bar"));
        sheet.CommitPages(transaction, bar.get());
    }
    // At least as many, not exactly one more, because the test does not fix whether the picked
    // type brings an asset with it.
    EXPECT_GE(AssetCount(site.doc), assetsBefore);
}

// As root with the engine's sandbox on, an engine would end the program:
// the sheet opens and loads its catalogue with no preview on any page.
TEST_F(ScriptNavBarPropSheetTest, AsRootWithTheSandboxOnThePagesShowNoPreview)
{
    // For other users the engine can start with its sandbox on, so the case under test does not
    // arise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the root user cannot start the engine";
    // Set after the suite's AllowWebEngineAsRoot and kept in place until the test ends, so it
    // covers the whole life of the sheet.
    WebEngineSandboxOn sandbox;
    NavSiteFixture site;
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel([&](QWidget& window) {
        auto& sheet = dynamic_cast<ScriptNavBarPropSheet&>(window);
        ScriptNavBarTypePage* types = sheet.GetTypePage();
        // The page has to stop being busy even though no preview will finish. If it waited for
        // one, this would time out.
        ASSERT_TRUE(WaitFor([&] { return types->GetCategoryCombo()->count() > 0 && !types->IsBusy(); }));
        EXPECT_EQ(types->GetPreviewWindow(), nullptr);
        EXPECT_EQ(sheet.findChild<CWebBrowser*>(), nullptr);
    });
    ScriptNavBarPropSheet sheet(&site.doc, nullptr, nullptr, nullptr);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// Where no browser can be made (as root with the engine's sandbox on) the
// catalogue's types are listed by name all the same: a type is picked from
// the list, OK comes alive, and each preview says why it is missing.
TEST_F(ScriptNavBarPropSheetTest, WithoutABrowserTheTypesAreListedAndOnePickedFromTheList)
{
    // A maker that holds no function. It is set after the fixture's own m_browsers and lasts for
    // this test.
    ScopedBrowserMaker none{WebBrowserMaker::Maker{}};
    NavSiteFixture site;
    ScriptedDialogs dialogs;
    CString pickedName;
    dialogs.AnswerOK([&](QWidget& window) {
        auto& sheet = dynamic_cast<ScriptNavBarPropSheet&>(window);
        ScriptNavBarTypePage* types = sheet.GetTypePage();
        ASSERT_TRUE(WaitFor([&] { return types->GetCategoryCombo()->count() > 0 && !types->IsBusy(); }));
        EXPECT_EQ(sheet.findChild<CWebBrowser*>(), nullptr);
        QListWidget* list = types->GetTypeList();
        ASSERT_NE(list, nullptr) << "the types are listed without the browser";
        ASSERT_GT(types->GetCategoryBars().GetSize(), 0);
        // Row n of the list stands for bar n of the category, so the counts must agree before a
        // row is used as an index.
        ASSERT_EQ(list->count(), types->GetCategoryBars().GetSize());
        // The last row is taken so that, with more than one type, a pick that ignored the row and
        // used the first would be noticed.
        const int last = list->count() - 1;
        const auto* chosen = static_cast<ScriptNavBarObject*>(types->GetCategoryBars().GetAt(last));
        EXPECT_EQ(list->item(last)->text(), chosen->GetNavBarDescription().ToQString());
        // The note is looked up by its object name, since the page offers no accessor for it here.
        const QList<QLabel*> notes = types->findChildren<QLabel*>(QStringLiteral("27864"));
        ASSERT_EQ(notes.size(), 1) << "the preview's place holds a note";
        EXPECT_FALSE(notes.front()->text().isEmpty());
        EXPECT_FALSE(sheet.GetButton(IDOK)->isEnabled());

        pickedName = chosen->GetScriptName();
        list->setCurrentRow(last);
        // Setting the current row does not emit itemActivated, so the signal a user's activation
        // gives is sent by hand.
        emit list->itemActivated(list->item(last));
        ASSERT_NE(sheet.GetWorkingBar(), nullptr);
        EXPECT_EQ(sheet.GetWorkingBar()->GetScriptName(), pickedName);
        EXPECT_EQ(sheet.GetActiveIndex(), 1) << "the pick moves on to the navigation page";
        EXPECT_TRUE(sheet.GetButton(IDOK)->isEnabled());

        // Browsing on after the pick: the list must follow the other category, while the bar made
        // after OK must still be the one picked before.
        if (types->GetCategoryCombo()->count() > 1) {
            sheet.SetActivePage(0);
            types->GetCreateNewButton()->setChecked(true);
            types->GetCategoryCombo()->setCurrentIndex(1);
            // Qt emits activated for a user's choice and not for setCurrentIndex, so the test
            // emits it to start the change of category.
            emit types->GetCategoryCombo()->activated(1);
            ASSERT_TRUE(WaitFor([&] { return !types->IsBusy(); }));
            EXPECT_EQ(list->count(), types->GetCategoryBars().GetSize()) << "another category lists its own types";
            // Back to the navigation page, where the pick had led, before OK is pressed.
            sheet.SetActivePage(1);
        }
    });
    ScriptNavBarPropSheet sheet(&site.doc, nullptr, nullptr, nullptr);
    ASSERT_EQ(sheet.DoModal(), IDOK);
    std::unique_ptr<ScriptNavBarObject> bar(sheet.CreateBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetScriptName(), pickedName);
}

// A pick gives the sheet a working bar, and Cancel has to drop it together with any asset it
// brought.
TEST_F(ScriptNavBarPropSheetTest, CancelAfterAPickLeavesTheAssetListAsItWas)
{
    NavSiteFixture site;
    const int assetsBefore = AssetCount(site.doc);
    {
        // The block ends the sheet before the assets are counted, so that whatever it releases on
        // its way out is included in the comparison.
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel([&](QWidget& window) {
            auto& sheet = dynamic_cast<ScriptNavBarPropSheet&>(window);
            ScriptNavBarTypePage* types = sheet.GetTypePage();
            ASSERT_TRUE(WaitFor([&] { return types->GetCategoryCombo()->count() > 0 && !types->IsBusy(); }));
            types->SelectNavBar(0);
            ASSERT_NE(sheet.GetWorkingBar(), nullptr);
        });
        ScriptNavBarPropSheet sheet(&site.doc, nullptr, nullptr, nullptr);
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(AssetCount(site.doc), assetsBefore);
}

// Runs the sheet over kinds 0 to 13, each on a fresh site, and takes the expected answers from the
// kind's own iterator factory rather than from a table in the test.
TEST_F(ScriptNavBarPropSheetTest, TheNavigationPageEnablesWhatEachKindTakesAndStoresNothingElse)
{
    for (int kind = 0; kind <= 13; ++kind) {
        SCOPED_TRACE(kind);
        NavSiteFixture site;
        ScriptNavBarObject* edited = PlaceBar(site, kind);
        std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> factory(CreateHyperlinkTreeIteratorFactory(kind));
        // Kind 10 is the custom tree. In the checks below !custom stands first, so for this kind
        // the factory is not asked at all.
        const bool custom = kind == 10;
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&](QWidget& window) {
            auto& sheet = dynamic_cast<ScriptNavBarPropSheet&>(window);
            ASSERT_EQ(sheet.GetActiveIndex(), 1) << "an edited bar opens on the navigation page";
            ScriptNavBarNavTreePage* page = sheet.GetNavTreePage();
            EXPECT_EQ(page->GetRadio(ScriptNavBarNavTreePage::IDC_CUSTOM)->isChecked(), custom);
            const auto enabled = [&](UINT id) { return page->GetCheck(id)->isEnabled(); };
            EXPECT_EQ(enabled(ScriptNavBarNavTreePage::IDC_INCLUDE_CHILDREN), !custom && factory->SupportsSubLevels());
            EXPECT_EQ(enabled(ScriptNavBarNavTreePage::IDC_INCLUDE_ANCHORS), !custom && factory->SupportsIncludeAnchors());
            EXPECT_EQ(enabled(ScriptNavBarNavTreePage::IDC_INCLUDE_HOME), !custom && factory->SupportsIncludeHome());
            EXPECT_EQ(enabled(ScriptNavBarNavTreePage::IDC_INCLUDE_PARENT), !custom && factory->SupportsIncludeParent());
            EXPECT_EQ(enabled(ScriptNavBarNavTreePage::IDC_HIDE_CURRENT), !custom && factory->SupportsHideCurrent());
            EXPECT_EQ(enabled(ScriptNavBarNavTreePage::IDC_NOT_NAMED), !custom && factory->SupportsNamed());
            // Kind 9 is named on its own here because the button is expected for it even if its
            // factory does not support names.
            EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("24595"))->isEnabled(),
                      !custom && (factory->SupportsNamed() || kind == 9))
                << "Customize follows an enabled, checked Don't use page names, or Back";
        });
        // The bar to edit is passed in, which is why the sheet opens on page 1 rather than on the
        // catalogue.
        ScriptNavBarPropSheet sheet(&site.doc, edited, nullptr, edited);
        ASSERT_EQ(sheet.DoModal(), IDOK);
        std::unique_ptr<ScriptNavBarObject> bar(sheet.CreateBar());
        ASSERT_NE(bar, nullptr);
        // Kinds the page has no row for are shown, and stored, as Top Level.
        const int stored = custom ? 10 : (kind == 10 || kind == 13 ? 0 : kind);
        // Worked through: kind 13 comes back as 0, kind 10 stays 10, and the others, such as 4,
        // stay as they are.
        EXPECT_EQ(bar->GetFactoryType(), stored);
        if (custom) {
            EXPECT_NE(bar->GetNavTree(), nullptr) << "a custom bar leaves with a tree";
            // The include settings belong to kinds that generate their links, so they are not
            // compared for a custom tree.
            continue;
        }
        // Asked anew for the stored kind: a bar placed as 13 is stored as 0, so its settings must
        // match what kind 0 supports.
        std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> kept(CreateHyperlinkTreeIteratorFactory(stored));
        // PlaceBar turned each of these settings on. One that the kind supports is still on, and
        // one that it does not support has been written back as off.
        EXPECT_EQ(bar->GetIncludeChildren(), kept->SupportsSubLevels());
        EXPECT_EQ(bar->GetIncludeAnchors(), kept->SupportsIncludeAnchors());
        EXPECT_EQ(bar->GetIncludeHome(), kept->SupportsIncludeHome());
        EXPECT_EQ(bar->GetIncludeParent(), kept->SupportsIncludeParent());
        EXPECT_EQ(bar->GetHideCurrent(), kept->SupportsHideCurrent());
        EXPECT_FALSE(bar->GetNamed()) << "Don't use page names stayed checked";
        EXPECT_EQ(bar->GetNavTree(), nullptr);
    }
}

// The name is checked when OK is pressed: an empty one is refused with a message and the sheet
// stays open, and a later OK with a name goes through.
TEST_F(ScriptNavBarPropSheetTest, ANewTreeWithoutANameKeepsThePageOpen)
{
    NavSiteFixture site;
    ScriptNavBarObject* edited = PlaceBar(site, 0);
    ScriptedMessageBoxes messages;
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([&](QWidget& window) {
        auto& sheet = dynamic_cast<ScriptNavBarPropSheet&>(window);
        ScriptNavBarNavTreePage* page = sheet.GetNavTreePage();
        // click() and not setChecked(), so that the page's handler for a user's click runs and
        // enables the tree controls.
        page->GetRadio(ScriptNavBarNavTreePage::IDC_CUSTOM)->click();
        EXPECT_TRUE(page->GetRadio(ScriptNavBarNavTreePage::IDC_NEW_TREE)->isChecked())
            << "a document without trees offers only a new one";
        EXPECT_FALSE(page->GetRadio(ScriptNavBarNavTreePage::IDC_EXISTING_TREE)->isEnabled());
        EXPECT_EQ(page->GetNameEdit()->text(), QStringLiteral("customnavtree-1"));
        page->GetNameEdit()->clear();
        // This OK is pressed from within the callback and must fail. The one that closes the sheet
        // follows after the callback, when a name has been filled in.
        sheet.PressButton(PSBTN_OK);
        EXPECT_FALSE(sheet.IsEnded()) << "the empty name is refused";
        // Comparing the whole list also shows that the refusal put up one message box and no more.
        EXPECT_EQ(messages.GetShownIds(), std::vector<UINT>{3947});
        page->GetNameEdit()->setText(QStringLiteral("Main links"));
    });
    ScriptNavBarPropSheet sheet(&site.doc, edited, nullptr, edited);
    ASSERT_EQ(sheet.DoModal(), IDOK);
    std::unique_ptr<ScriptNavBarObject> bar(sheet.CreateBar());
    ASSERT_NE(bar->GetNavTree(), nullptr);
    EXPECT_EQ(bar->GetFactoryType(), 10);
    EXPECT_EQ(Utf8(bar->GetNavTree()->GetName()), "Main links");
    // The tree's asset exists but has no manager yet, so a sheet whose bar is thrown away leaves
    // nothing in the document's list.
    EXPECT_FALSE(bar->GetNavTreeDocAsset()->GetManager()) << "listed only once the bar is inserted";
}

// Two bars use one style asset. Sharing edits that asset in place, so both bars change, while
// copying gives the edited bar a new asset and leaves the other as it was.
TEST_F(ScriptNavBarPropSheetTest, ShareChangesEverySharingBarInOneStepAndCopyMakesANewStyle)
{
    for (const int choice : {ScriptNavBarStylePage::ShareExisting, ScriptNavBarStylePage::CopyStyle}) {
        SCOPED_TRACE(choice);
        NavSiteFixture site;
        Kernel::CPtr<NavBarStyleDocAsset> blue = BlueStyle(site);
        ScriptNavBarObject* edited = PlaceBar(site, 0);
        ScriptNavBarObject* other = PlaceBar(site, 0);
        // Both bars get the same asset object, not equal ones. The pointer comparisons after the
        // commit rely on this.
        edited->SetNavBarStyleDocAsset(blue.get());
        other->SetNavBarStyleDocAsset(blue.get());
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&](QWidget& window) {
            auto& sheet = dynamic_cast<ScriptNavBarPropSheet&>(window);
            ASSERT_NE(sheet.GetStylePage(), nullptr);
            ASSERT_TRUE(sheet.SetActivePage(sheet.GetStylePage()));
            ScriptNavBarStylePage* page = sheet.GetStylePage();
            EXPECT_TRUE(page->GetShareButton()->isEnabled()) << "an edited bar with a style may share it";
            EXPECT_TRUE(page->GetShareButton()->isChecked());
            // "Blue" is already taken in this document, so the first free name is "Blue-1".
            EXPECT_EQ(page->GetNameEdit()->text(), QStringLiteral("Blue-1")) << "the copy's unique name";
            (choice == ScriptNavBarStylePage::ShareExisting ? page->GetShareButton() : page->GetCopyButton())->click();
            // Only the shared style is renamed. The copy keeps the name the page suggested, which
            // is checked after the commit.
            if (choice == ScriptNavBarStylePage::ShareExisting)
                page->GetNameEdit()->setText(QStringLiteral("Navy"));
        });
        ScriptNavBarPropSheet sheet(&site.doc, edited, nullptr, edited);
        ASSERT_EQ(sheet.DoModal(), IDOK);
        // A plain pointer owned by the test. The bar is not added to the site, so it is deleted at
        // the end of the round.
        ScriptNavBarObject* bar = sheet.CreateBar();
        ASSERT_NE(bar, nullptr);
        // A document may have no command stack yet, which counts as 0 steps. It is read before the
        // transaction, so the commit's own step shows as a difference of one.
        const int steps = site.doc.GetCmdStack() ? site.doc.GetCmdStack()->UndoSize() : 0;
        {
            // The step is complete when the transaction ends, so the stack is read after this
            // block.
            CmdTransaction transaction(&site.doc, CString(u"Edit Navigation Object"));
            sheet.CommitPages(transaction, bar);
        }
        if (choice == ScriptNavBarStylePage::ShareExisting) {
            // Still the same asset: the new name was written into it, which is how the other bar
            // sees "Navy" without having been edited.
            EXPECT_EQ(bar->GetNavBarStyleDocAsset(), blue.get());
            EXPECT_EQ(Utf8(other->GetNavBarStyle()->GetName()), "Navy") << "the sharing bar changed too";
            EXPECT_EQ(Utf8(other->GetNavBarStyle()->GetId()), "Tabs1");
            ASSERT_NE(site.doc.GetCmdStack(), nullptr);
            EXPECT_EQ(site.doc.GetCmdStack()->UndoSize(), steps + 1);
            // One undo must be enough to bring back the name for the bar that was not open in the
            // sheet.
            site.doc.GetCmdStack()->Undo();
            EXPECT_EQ(Utf8(other->GetNavBarStyle()->GetName()), "Blue") << "undone as one step";
        } else {
            EXPECT_NE(bar->GetNavBarStyleDocAsset(), blue.get());
            EXPECT_EQ(Utf8(bar->GetNavBarStyle()->GetName()), "Blue-1");
            // The copy needs an id of its own, since "Tabs1" still belongs to the style that the
            // other bar uses.
            EXPECT_NE(Utf8(bar->GetNavBarStyle()->GetId()), "Tabs1");
            EXPECT_EQ(Utf8(other->GetNavBarStyle()->GetName()), "Blue");
        }
        delete bar;
    }
}

// One kind of bar and the page-name entries its dialog should enable. The flags stand in the order
// of the dialog's entries: home, previous, next, up, back.
struct NameRow
{
    int kind;
    bool home, previous, next, up, back;
};

// Opens the dialog once for each row and cancels it, checking which boxes can be ticked at all for
// that kind.
TEST_F(ScriptNavBarPropSheetTest, ThePageNamesDialogOffersTheEntriesOfTheBarsKind)
{
    // Kind 3 offers both previous and next, kinds 5 to 9 one entry each, and kinds 0 and 10 none.
    const NameRow rows[] = {
        {0, false, false, false, false, false}, {3, false, true, true, false, false},
        {5, true, false, false, false, false},  {6, false, true, false, false, false},
        {7, false, false, true, false, false},  {8, false, false, false, true, false},
        {9, false, false, false, false, true},  {10, false, false, false, false, false},
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(row.kind);
        ScriptNavBarObject bar;
        bar.SetFactoryType(row.kind);
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel([&](QWidget& window) {
            auto& dialog = dynamic_cast<ScriptNavBarNameDlg&>(window);
            // Put into an array so that entry i can be compared with check box i. The order here
            // must stay that of the dialog's indexes.
            const bool expected[] = {row.home, row.previous, row.next, row.up, row.back};
            for (int i = 0; i < ScriptNavBarNameDlg::kEntryCount; ++i) {
                EXPECT_EQ(dialog.GetCheck(i)->isEnabled(), expected[i]) << i;
                // An edit field follows its own check box, so it is disabled even where the box
                // can be ticked.
                EXPECT_FALSE(dialog.GetEdit(i)->isEnabled()) << "no box is checked yet";
            }
        });
        ScriptNavBarNameDlg dialog(&bar, nullptr);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

// Two dialogs in a row on two different bars: the first stores a text, and the second shows that
// the text, but not the tick, is carried over.
TEST_F(ScriptNavBarPropSheetTest, ACheckedPageNameReachesTheBarAndIsRememberedForTheNextDialog)
{
    ScriptNavBarObject bar;
    bar.SetFactoryType(5);
    // A leftover of another kind. Kind 5 offers the home entry alone, so applying the dialog has
    // to clear this text.
    bar.SetCustomNextText(CString(u"stale"));
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarNameDlg&>(window);
        EXPECT_EQ(dialog.GetEdit(0)->text(), QStringLiteral("Home"));
        // The edit field is enabled by the click on its box, so the text is typed after it, as a
        // user would have to do.
        dialog.GetCheck(0)->click();
        EXPECT_TRUE(dialog.GetEdit(0)->isEnabled());
        dialog.GetEdit(0)->setText(QStringLiteral("Start"));
    });
    ScriptNavBarNameDlg first(&bar, nullptr);
    ASSERT_EQ(first.DoModal(), IDOK);
    // ApplyTo writes all five texts: the checked entry gets what was typed, and the unchecked ones
    // become empty.
    first.ApplyTo(bar);
    EXPECT_EQ(Utf8(bar.GetCustomHomeText()), "Start");
    EXPECT_TRUE(bar.GetCustomNextText().IsEmpty()) << "the other four are emptied";

    // A fresh bar with no texts of its own, so the "Start" it is offered can only come from the
    // remembered ones.
    ScriptNavBarObject another;
    another.SetFactoryType(5);
    dialogs.AnswerCancel([](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarNameDlg&>(window);
        EXPECT_EQ(dialog.GetEdit(0)->text(), QStringLiteral("Start"));
        EXPECT_FALSE(dialog.GetCheck(0)->isChecked());
    });
    ScriptNavBarNameDlg second(&another, nullptr);
    EXPECT_EQ(second.DoModal(), IDCANCEL);
}

} // namespace

// Holds the preview's worker back and moves a scripted clock up to the limit, so the outcome does
// not depend on how fast the machine is.
TEST_F(ScriptNavBarPropSheetTest, TheCataloguePreviewsTimeLimitRunsOnTheMessageClock)
{
    NavSiteFixture site;
    ScriptedClock clock;
    // Installed before the sheet exists, so that the timer the page starts is counted and driven
    // by this clock.
    MessageClock::Install(&clock);
    // The preview of a small catalogue ends at once: held, it outlasts
    // its limit whatever the machine's load.
    std::atomic<bool> released{false};
    // The hold watches for a stop request as well as for the flag, so a worker that is told to
    // stop can leave although released is still false.
    ScriptNavBarPagePreviewThread::SetRunHold([&](const VCWorkerThread& run) {
        while (!released.load() && !run.IsStopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel([&](QWidget& window) {
        auto& sheet = dynamic_cast<ScriptNavBarPropSheet&>(window);
        ScriptNavBarTypePage* types = sheet.GetTypePage();
        // The limit starts with the candidates' preview.
        ASSERT_TRUE(WaitFor([&] { return clock.GetTimerCount() > 0; })) << "the preview started its limit";
        EXPECT_TRUE(types->IsBusy());
        // One unit short of the limit the timer must still be there, and the further step of 1
        // reaches the limit exactly. Together they pin the boundary from both sides.
        clock.Advance(ScriptNavBarTypePage::kPreviewLimit - 1);
        EXPECT_EQ(clock.GetTimerCount(), 1) << "not yet";
        clock.Advance(1);
        EXPECT_EQ(clock.GetTimerCount(), 0);
        // The flag has not been set yet, so the page has become free without the preview being let
        // go.
        ASSERT_TRUE(WaitFor([&] { return !types->IsBusy(); })) << "the page goes on without the preview";
    });
    ScriptNavBarPropSheet sheet(&site.doc, nullptr, nullptr, nullptr);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // The hold refers to local variables of this test, and both it and the clock are installed
    // globally. They are taken out again before those locals end, or a later test would run into
    // them.
    released = true;
    ScriptNavBarPagePreviewThread::SetRunHold(nullptr);
    MessageClock::Install(nullptr);
}

// The Options page lists the bar's options as rows that a click edits:
// not the "no options" text, which would take every click. The value typed
// reaches the bar the sheet makes.
TEST_F(ScriptNavBarPropSheetTest, TheOptionsPageListsTheBarsOptionsAndAClickEditsOne)
{
    NavSiteFixture site;
    ScriptNavBarObject* edited = PlaceBar(site, 0);
    // One option is enough: the list must then have exactly one row, and row 0 is the one clicked.
    auto* tree = new ScriptNavBarOptionTreeRoot;
    tree->GetOptionList().Append(new ScriptNavBarOptionString(CString(u"sTabColour"), CString(u"Tab colour"), false,
                                                              true, ScriptNavBarExportMethod::Normal,
                                                              CString(u"#1f4e79")));
    // Without the ownership flag that BlueStyle passes, the tree remains the test's, which deletes
    // it at once. The sheet therefore has to work from the bar's own options.
    edited->SetOptionTree(tree);
    delete tree;
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([&](QWidget& window) {
        auto& sheet = dynamic_cast<ScriptNavBarPropSheet&>(window);
        ASSERT_NE(sheet.GetOptionsPage(), nullptr);
        ASSERT_TRUE(sheet.SetActivePage(sheet.GetOptionsPage()));
        ScriptNavBarOptionListCtrl* list = sheet.GetOptionsPage()->GetOptionListCtrl();
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->IsMessageMode()) << "a bar with options shows them";
        ASSERT_EQ(list->GetItemCount(), 1);
        // The value column's cell is the one that opens an editor. Its centre is in viewport
        // coordinates, which is why the event goes to the viewport and not to the list itself.
        const QPoint value = list->GetCellRect(0, list->GetValueColumn()).center();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(value), list->viewport()->mapToGlobal(QPointF(value)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        // The editor is looked for after the press because the click creates it as a child of the
        // viewport.
        auto* editor = list->viewport()->findChild<VUIInPlaceListEdit*>();
        ASSERT_NE(editor, nullptr) << "the click opens the row's editor";
        editor->setText(QStringLiteral("#c00000"));
        // Return commits the typed text. Setting the text alone changes the editor and not yet the
        // option.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
    });
    ScriptNavBarPropSheet sheet(&site.doc, edited, nullptr, edited);
    ASSERT_EQ(sheet.DoModal(), IDOK);
    std::unique_ptr<ScriptNavBarObject> bar(sheet.CreateBar());
    ASSERT_NE(bar, nullptr);
    // The option is looked up by name in the tree of the new bar. The cast gives null if it is
    // absent or of another kind, which the next check catches before the value is read.
    const auto* option =
        dynamic_cast<const ScriptNavBarOptionString*>(bar->GetOptionTree()->GetOptionList().Find(CString(u"sTabColour")));
    ASSERT_NE(option, nullptr);
    // The colour typed, not the "#1f4e79" the option started with, so the edit went through the
    // sheet into the bar it made.
    EXPECT_EQ(Utf8(option->GetValue()), "#c00000");
}

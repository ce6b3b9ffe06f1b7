/*
 * Drives RomanCart's button wizard page by page without a user and compares what it produces, a
 * field list, an action, a form or a link, with exact expected values. A callback is queued in a
 * dialog script before DoModal or an editor command runs; it receives the shown wizard, fills in
 * boxes, presses Next and Back and checks the active page, and then the scripted answer ends the
 * dialog. Pages store their values when Next passes, so results can be read after Finish and also
 * after Cancel. The registry files and the wizard's remembered values are shared by the whole
 * process, so a Site or FreshRun has to exist before a wizard is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/romancart/RomanFormBuilder.h"
#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/ecommerce/ui/ECommButtonWizItemMerge.h"
#include "web/ecommerce/ui/ECommObjectEditor.h"
#include "web/ecommerce/ui/ECommSaveNameDlg.h"
#include "web/ecommerce/ui/NamedDatabase.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizDesc.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizExtra.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizImage.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizItem.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizItemMerge.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizLayout.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizOptions.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizQuantity.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizSearch.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizShipping.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizStart.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"
#include "web/ecommerce/ui/romancart/RomanComboBoxItemDlg.h"
#include "web/ecommerce/ui/romancart/RomanShippingDlg.h"
#include "web/export/ObjectLocation.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormLayoutMgrBase.h"

namespace {

using K = RomanKinds;
using W = RomanButtonWizard;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Converts to a UTF-8 std::string, so that comparisons with plain literals go by content and a
// failed expectation prints readable text.
std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// Copies the pairs in the order the list holds them, so comparing the result checks the order of
// the fields as well as their names and values. A field that is present but empty shows up as a
// pair with an empty second string, which differs from a field that is absent.
Pairs PairsOf(const NameValueList& values)
{
    Pairs pairs;
    for (const auto& pair : values.GetPairs())
        pairs.emplace_back(Str(pair.first), Str(pair.second));
    return pairs;
}

// An empty user registry of the test's own, and the first-run values the
// wizards remember.
class FreshRun
{
public:
    // The temporary directory is a member, so it is ready before this body asks it for the two
    // paths. The remembered values are replaced as well as the registry files, because they live
    // in memory and would otherwise carry one test's entries into the next.
    FreshRun()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        W::Remembered() = W::Memory();
    }
    // Runs before m_dir is destroyed, so the registry is pointed back at its default files while
    // the temporary ones still exist.
    ~FreshRun()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
        W::Remembered() = W::Memory();
    }

private:
    // Has to live for as long as the registry uses the two files, which is the whole life of this
    // object.
    TempDir m_dir;
};

// A document whose shop provider is RomanCart, together with the clean registry it runs under.
// Tests take the document from here and hand its address to the wizard, so the Site has to outlive
// the wizard; declaring it first does that.
class Site
{
public:
    // An id of 0 makes the site count as not configured, which the test of unconfigured sites
    // relies on. With the default 1234, the lists written while the site's own id is in use still
    // carry storeid 10000, so the expected lists show that number and not 1234.
    explicit Site(int storeId = 1234)
    {
        ECommConfigInfo& config = *Document().GetECommConfig();
        config.m_nProvider = ECommActionInfo::Roman;
        config.m_nRomanStoreId = storeId;
    }
    DornelDoc& Document() { return m_Fixture.GetDocument(); }

private:
    // Declared before the document on purpose of order: members are built from top to bottom and
    // destroyed in reverse, so the document is created under the fresh registry and is gone before
    // the default files come back.
    FreshRun m_Run;
    DocumentFixture m_Fixture;
};

// The cast is unchecked, so this may be used just in callbacks that answer the wizard itself.
// Callbacks for the dialogs opened on top of it cast to their own dialog types.
W& Shown(QWidget& window)
{
    return static_cast<W&>(window);
}

// The script has to be alive before DoModal, since the action runs inside that call. A failing
// ASSERT in the action returns from the action alone; the wizard is still cancelled and the test
// goes on after this function. Values that pages stored on Next stay readable in the wizard
// afterwards.
void RunThenCancel(W& wizard, const std::function<void(W&)>& action)
{
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget& window) { action(Shown(window)); });
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
}

// Lists the kinds in the order of kRadioKinds, so the expected vectors have to follow that order:
// {0, 1, 2, 3} when inserting, {1, 2} for links. An empty result means that the start page lets
// the user change nothing, as when a repeating form is edited.
std::vector<int> EnabledKinds(W& wizard)
{
    std::vector<int> kinds;
    for (int kind : RomanButtonWizStart::kRadioKinds)
        if (wizard.GetStartPage().GetKindButton(kind)->isEnabled())
            kinds.push_back(kind);
    return kinds;
}

// Gives K::None when no radio button is ticked. That is the normal state for the repeating kinds,
// which is why tests compare this with GetButtonKind: the first says what the page shows, the
// second what the wizard will build.
int CheckedKind(W& wizard)
{
    for (int kind : RomanButtonWizStart::kRadioKinds)
        if (wizard.GetStartPage().GetKindButton(kind)->isChecked())
            return kind;
    return K::None;
}

// Compares by template id where a table of rows names the expected page: the table is built before
// there is a wizard, so it cannot hold page addresses.
UINT ActiveId(W& wizard)
{
    return wizard.GetActivePage()->GetTemplateId();
}

// The button image page's text button with its label, or for the links,
// which have none, the set's first picture.
void ChooseText(W& wizard, const char* label = "Add")
{
    // Whether the text radio is enabled tells the two cases apart, so callers need not know the
    // kind. The label typed here comes back later as the form button's label and in this combo box
    // when the form is edited again. In the other branch the kind's picture set needs at least one
    // entry, as entry 0 is selected.
    RomanButtonWizImage& page = wizard.GetImagePage();
    if (page.GetTextRadio()->isEnabled()) {
        page.GetTextRadio()->click();
        page.GetTextCombo()->setEditText(QString::fromUtf8(label));
    } else {
        page.GetStandardRadio()->click();
        page.GetGrid()->SelectItem(0);
    }
}

// Presses Next until the page shows, choosing a text button on the way.
void NextTo(W& wizard, const CPropertyPage& page)
{
    // The limit of 16 presses turns a page that refuses Next into a failed assertion instead of an
    // endless loop. Pages are compared by address, and the item pages are reused for each item, so
    // the loop stops at the first arrival whatever the current item is. If the page already shows,
    // nothing is pressed. The final ASSERT leaves this helper alone, so the caller carries on
    // after a failure.
    for (int i = 0; i < 16 && wizard.GetActivePage() != &page; ++i) {
        if (wizard.GetActivePage() == &wizard.GetImagePage())
            ChooseText(wizard);
        wizard.PressButton(PSBTN_NEXT);
    }
    ASSERT_EQ(wizard.GetActivePage(), &page);
}

// Fills in the boxes and nothing more: the text is checked and stored when Next is pressed. A
// price typed as "5" is then held as "5.00".
void TypeItem(W& wizard, const char* name, const char* price)
{
    RomanButtonWizItem& page = wizard.GetItemPage();
    page.GetNameBox()->setCurrentText(QString::fromUtf8(name));
    page.GetPriceBox()->setCurrentText(QString::fromUtf8(price));
}

} // namespace

// Which kinds the start page offers when inserting, editing and from the
// hyperlink dialog; a preset repeating kind (the mend) stays with no
// button ticked and leads where its own sequence goes.
TEST(RomanButtonWizard, TheStartPageOffersTheKindsOfItsModeAndKeepsRepeatingKinds)
{
    // Each row gives the mode and the kind loaded, then what the start page must show. A
    // loadedKind of -2 means that nothing is loaded and the wizard stays as constructed. The
    // columns checked and kind differ in the repeating rows, where no button is ticked although
    // the wizard holds a kind.
    struct Row
    {
        const char* what;
        bool linkOnly;
        int loadedKind;
        std::vector<int> enabled;
        int checked;
        int kind;
        UINT next; // 0: Finish on the start page
    };
    const std::vector<Row> rows{
        {"inserting", false, -2, {0, 1, 2, 3}, K::AddForm, K::AddForm, W::ImagePage},
        {"hyperlink dialog", true, K::AddLink, {1, 2}, K::AddLink, K::AddLink, W::ItemPage},
        {"editing an add-to-basket form", false, K::AddForm, {0}, K::AddForm, K::AddForm, W::ImagePage},
        {"editing a search form", false, K::SearchForm, {3}, K::SearchForm, K::SearchForm, W::ImagePage},
        {"editing a view-basket link", false, K::ViewBasketLink, {1, 2}, K::ViewBasketLink, K::ViewBasketLink,
         W::ImagePage},
        {"a view-basket link from the hyperlink dialog", true, K::ViewBasketLink, {1, 2}, K::ViewBasketLink,
         K::ViewBasketLink, 0},
        {"editing a repeating form", false, K::RepeatingForm, {}, K::None, K::RepeatingForm, W::ImagePage},
        {"editing a repeating link", false, K::RepeatingLink, {1, 2}, K::None, K::RepeatingLink, W::ImagePage},
        {"a repeating link from the hyperlink dialog", true, K::RepeatingLink, {1, 2}, K::None, K::RepeatingLink,
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Site site;
        // The third argument limits the wizard to links, as the hyperlink dialog needs. It also
        // changes the way forward: a view-basket link goes on to the image page when this is
        // false, but can finish on the start page when it is true, because a bare link needs no
        // picture.
        W wizard(&site.Document(), nullptr, row.linkOnly, false);
        if (row.loadedKind != -2) {
            NameValueList values;
            values.SetValue(u"storeid", u"10000");
            ECommActionInfo action;
            action.m_nProvider = ECommActionInfo::Roman;
            action.m_nButtonType = row.loadedKind;
            // Loading comes before the wizard is shown, because the start page takes its ticked
            // and enabled buttons from the loaded kind.
            wizard.LoadFromLinkDialog(values, action);
        }
        RunThenCancel(wizard, [&](W& shown) {
            ASSERT_EQ(shown.GetActivePage(), &shown.GetStartPage());
            EXPECT_EQ(EnabledKinds(shown), row.enabled);
            EXPECT_EQ(CheckedKind(shown), row.checked);
            EXPECT_EQ(shown.GetButtonKind(), row.kind);
            const DWORD buttons = shown.GetWizardButtons();
            EXPECT_EQ(buttons & PSWIZB_BACK, 0u);
            // Here Finish takes the place of Next, so the row ends without pressing anything;
            // there is no next page whose id could be compared.
            if (row.next == 0) {
                EXPECT_TRUE(buttons & PSWIZB_FINISH);
                EXPECT_FALSE(buttons & PSWIZB_NEXT);
                return;
            }
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(ActiveId(shown), row.next);
        });
    }
    // The constructor's repeating flag presets a repeating form.
    Site site;
    W wizard(&site.Document(), nullptr, false, false, true);
    RunThenCancel(wizard, [](W& shown) {
        EXPECT_EQ(CheckedKind(shown), K::None);
        EXPECT_EQ(shown.GetButtonKind(), K::RepeatingForm);
    });
}

// Unticking the site default makes the typed id count. It is trimmed and read as a number, so "
// 0042 " gives 42 and Next moves on, while "0", "abc" and an empty box bring up one message and
// keep the start page. The wizard is for links, so an accepted id leads straight to the item page
// with no picture to choose on the way.
TEST(RomanButtonWizard, AnOwnStoreIdMustBeAPositiveNumber)
{
    struct Row
    {
        const char* typed;
        bool refused;
        int stored;
    };
    for (const Row& row : std::vector<Row>{{"0", true, 0}, {"abc", true, 0}, {"", true, 0}, {" 0042 ", false, 42}}) {
        SCOPED_TRACE(row.typed);
        Site site;
        W wizard(&site.Document(), nullptr, true, false);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            shown.GetStartPage().GetSiteDefaultBox()->setChecked(false);
            shown.GetStartPage().GetStoreIdBox()->setCurrentText(QString::fromUtf8(row.typed));
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(shown.GetActivePage() == &shown.GetStartPage(), row.refused);
        });
        if (row.refused) {
            // Comparing the whole list of shown ids also proves that the refusal was reported once
            // and that no other message came up.
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{RomanButtonWizStart::IDS_ENTER_STORE_ID});
        } else {
            EXPECT_TRUE(boxes.GetShown().empty());
            // The wizard was cancelled, so this value got here through Next and not through
            // Finish. The history is checked too: it holds the number in its plain form, "42", and
            // not the text with blanks and leading zeros that was typed.
            EXPECT_EQ(wizard.GetFields().m_nAlternateStoreId, row.stored);
            EXPECT_EQ(VUIDlgUtils::LoadHistory(u"Web", u"RomanStoreId%d", 1), std::vector<CString>{u"42"});
        }
    }
    // The site's id is not checked.
    Site site;
    W wizard(&site.Document(), nullptr, true, false);
    ScriptedMessageBoxes boxes;
    RunThenCancel(wizard, [](W& shown) {
        shown.GetStartPage().GetStoreIdBox()->setCurrentText(QStringLiteral("abc"));
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetItemPage());
    });
    EXPECT_TRUE(boxes.GetShown().empty());
}

// Neither code nor name, a negative price and a word are refused; prices
// are read in double precision over the whole text (the mend).
TEST(RomanButtonWizard, TheItemPageChecksTheItemAndItsPrice)
{
    // A refusal of 0 means that Next passes. In refused rows stored is nullptr, which is never
    // compared because the callback returns first; comparing a std::string with a null pointer is
    // undefined.
    struct Row
    {
        const char* code;
        const char* name;
        const char* price;
        UINT refusal;
        const char* stored;
    };
    // A code without a name is enough to identify an item, and a price of 0 is accepted. The price
    // 150000.01 tells double from single precision: near that size a float moves in steps of 1/64,
    // so it would hold 150000.015625 and print 150000.02. "2,50" and "2.50x" both begin with a
    // readable number, so they pass if the reader stops at the first odd character.
    const std::vector<Row> rows{
        {"", "Mug", "5", 0, "5.00"},
        {"M1", "", "0", 0, "0.00"},
        {"", "Mug", "150000.01", 0, "150000.01"},
        {"", "", "5", RomanButtonWizItem::IDS_IDENTIFY_ITEM, nullptr},
        {"", "Mug", "-1", RomanButtonWizItem::IDS_ENTER_PRICE, nullptr},
        {"", "Mug", "word", RomanButtonWizItem::IDS_ENTER_PRICE, nullptr},
        {"", "Mug", "2,50", RomanButtonWizItem::IDS_ENTER_PRICE, nullptr},
        {"", "Mug", "2.50x", RomanButtonWizItem::IDS_ENTER_PRICE, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + "/" + row.price);
        Site site;
        W wizard(&site.Document(), nullptr, true, false);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            // The first Next leaves the start page with the site's own id, so the checks that
            // follow concern the item page alone.
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
            shown.GetItemPage().GetCodeBox()->setCurrentText(QString::fromUtf8(row.code));
            TypeItem(shown, row.name, row.price);
            shown.PressButton(PSBTN_NEXT);
            if (row.refusal) {
                EXPECT_EQ(shown.GetActivePage(), &shown.GetItemPage());
                return;
            }
            EXPECT_EQ(shown.GetActivePage(), &shown.GetQuantityPage());
            EXPECT_EQ(Str(shown.GetFields().m_Items[0].m_strPrice), row.stored);
            // The box is rewritten along with the stored field: after "5" was typed, both hold
            // "5.00". Going back therefore shows the price in the form in which it will be
            // written.
            EXPECT_EQ(shown.GetItemPage().GetPriceBox()->currentText().toStdString(), row.stored);
        });
        if (row.refusal)
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.refusal});
        else
            EXPECT_TRUE(boxes.GetShown().empty());
    }
}

// Creating: each item's shipping page leads to the next item's page, where
// leaving "Add an additional item" unticked ends the loop; Back retraces
// the items.
TEST(RomanButtonWizard, TheItemLoopRunsForwardsAndBack)
{
    Site site;
    // A link-only wizard has a short loop of item, quantity and shipping pages. Forms have a
    // description and an options page between item and quantity, so the press counts in the form
    // tests are larger.
    W wizard(&site.Document(), nullptr, true, false);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        shown.PressButton(PSBTN_NEXT);
        TypeItem(shown, "Mug", "9.99");
        EXPECT_FALSE(shown.GetItemPage().GetAdditionalBox()->isVisible());
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetQuantityPage());
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetShippingPage());
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        // Items count from 0, so this is the second slot. It exists as a page to look at, but
        // belongs to the result only if the additional box is ticked.
        EXPECT_EQ(shown.GetCurrentItem(), 1);
        // Unticked, this slot ends the loop: the extra information page follows.
        EXPECT_FALSE(shown.GetItemPage().GetAdditionalBox()->isChecked());
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_NEXT);
        // A second item starts from the first one's values.
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Mug"));
        shown.GetItemPage().GetAdditionalBox()->setChecked(true);
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_NEXT);
        TypeItem(shown, "Cap", "5");
        for (int i = 0; i < 3; ++i)
            shown.PressButton(PSBTN_NEXT);
        // Three presses take item 1 through its quantity and shipping pages to the item page of
        // slot 2.
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        EXPECT_EQ(shown.GetCurrentItem(), 2);
        // Back: item 1's shipping page, then its quantity and item pages,
        // then item 0's shipping page.
        shown.PressButton(PSBTN_BACK);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetShippingPage());
        EXPECT_EQ(shown.GetCurrentItem(), 1);
        // Two presses: from shipping to quantity, then from quantity to item 1's item page, where
        // the name typed earlier has to be back in the box.
        shown.PressButton(PSBTN_BACK);
        shown.PressButton(PSBTN_BACK);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Cap"));
        shown.PressButton(PSBTN_BACK);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetShippingPage());
        EXPECT_EQ(shown.GetCurrentItem(), 0);
        // Forwards again to item 2, left out, and on to the extra
        // information page, the last of a link.
        for (int i = 0; i < 4; ++i)
            shown.PressButton(PSBTN_NEXT);
        // The four presses start on item 0's shipping page: they reach item 1's item, quantity and
        // shipping pages and then slot 2.
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        EXPECT_EQ(shown.GetCurrentItem(), 2);
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetExtraPage());
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_FINISH);
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_BACK);
        shown.PressButton(PSBTN_BACK);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        EXPECT_EQ(shown.GetCurrentItem(), 2);
        // Returns to the extra information page, where Finish is offered, because the script
        // presses Finish as soon as this callback ends.
        shown.PressButton(PSBTN_NEXT);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    NameValueList values;
    ECommActionInfo action;
    wizard.SaveToLinkAction(values, action);
    // Item 0's fields have plain names and item 1's carry the prefix X1. Slot 2 was left unticked
    // and writes nothing, although its page was visited. The field mustbuy appears here because
    // there is a second item; the one-item lists in the other tests lack it. QuantityStyle is
    // written once and not per item.
    EXPECT_EQ(PairsOf(values), (Pairs{{"storeid", "10000"},
                                      {"itemname", "Mug"},
                                      {"price", "9.99"},
                                      {"include", "on"},
                                      {"mustbuy", "no"},
                                      {"QuantityStyle", "0"},
                                      {"quantity", "1"},
                                      {"X1itemname", "Cap"},
                                      {"X1price", "5.00"},
                                      {"X1include", "on"},
                                      {"X1quantity", "1"}}));
    EXPECT_EQ(action.m_nButtonType, K::AddLink);
    EXPECT_EQ(Str(action.m_strDescription), "Add multiple items to cart");
}

// Editing: a slot that was not loaded leads on to the next loaded item.
TEST(RomanButtonWizard, EditingStepsOverAGapToTheNextLoadedItem)
{
    Site site;
    W wizard(&site.Document(), nullptr, true, false);
    // The fields without prefix make item 0 and those with X2 make item 2, so slot 1 is the gap.
    // The action's provider and type have to be set as well before loading, since the names and
    // values alone do not say what kind of link they describe.
    NameValueList values;
    for (const auto& [name, value] : std::vector<std::pair<const char16_t*, const char16_t*>>{
             {u"storeid", u"10000"},
             {u"itemname", u"Mug"},
             {u"price", u"9.99"},
             {u"X2itemname", u"Hat"},
             {u"X2price", u"7.00"},
             {u"X2quantity", u"3"}})
        values.SetValue(name, value);
    ECommActionInfo action;
    action.m_nProvider = ECommActionInfo::Roman;
    action.m_nButtonType = K::AddLink;
    wizard.LoadFromLinkDialog(values, action);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        for (int i = 0; i < 4; ++i)
            shown.PressButton(PSBTN_NEXT);
        // Four presses: start to item 0, its quantity page, its shipping page, then slot 1. The
        // gap is shown rather than skipped, so the user can still fill it by ticking the box.
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        EXPECT_EQ(shown.GetCurrentItem(), 1);
        EXPECT_FALSE(shown.GetItemPage().GetAdditionalBox()->isChecked());
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_NEXT);
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        EXPECT_EQ(shown.GetCurrentItem(), 2);
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Hat"));
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetQuantityPage().GetQuantityEdit()->text(), QStringLiteral("3"));
        shown.PressButton(PSBTN_NEXT);
        shown.PressButton(PSBTN_NEXT);
        // No loaded item after it: the next slot leads to the last page.
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        EXPECT_EQ(shown.GetCurrentItem(), 3);
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetExtraPage());
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    NameValueList written;
    ECommActionInfo writtenAction;
    wizard.SaveToLinkAction(written, writtenAction);
    // Items keep their slot numbers when written. The hat stays under X2 with its quantity of 3
    // and does not move down to X1, so the gap is still there the next time the link is loaded.
    EXPECT_EQ(Str(written.GetValue(u"X2quantity")), "3");
    EXPECT_FALSE(written.HasValue(u"X1itemname"));
}

// Quantity 0, -1 and text are refused; a price-break row emptied of its
// break loses its price; a break price that is not a number is refused.
TEST(RomanButtonWizard, TheQuantityPageChecksQuantitiesAndBreaks)
{
    // The function type fills in the quantity page before Next is pressed, and check looks at the
    // stored item afterwards. Refused rows leave check empty, and an empty std::function tests as
    // false, so it is not called for them.
    struct Row
    {
        const char* what;
        std::function<void(RomanButtonWizQuantity&)> type;
        UINT refusal;
        std::function<void(const RomanItem&)> check;
    };
    const std::vector<Row> rows{
        {"quantity 0", [](RomanButtonWizQuantity& p) { p.GetQuantityEdit()->setText(QStringLiteral("0")); },
         RomanButtonWizQuantity::IDS_ENTER_QUANTITY, {}},
        {"quantity -1", [](RomanButtonWizQuantity& p) { p.GetQuantityEdit()->setText(QStringLiteral("-1")); },
         RomanButtonWizQuantity::IDS_ENTER_QUANTITY, {}},
        {"quantity text", [](RomanButtonWizQuantity& p) { p.GetQuantityEdit()->setText(QStringLiteral("two")); },
         RomanButtonWizQuantity::IDS_ENTER_QUANTITY, {}},
        {"a break price that is not a number",
         [](RomanButtonWizQuantity& p) {
             p.GetUseBreaksCheck()->setChecked(true);
             p.GetBreakEdit(0)->setText(QStringLiteral("10"));
             p.GetBreakPriceEdit(0)->setText(QStringLiteral("cheap"));
         },
         RomanButtonWizQuantity::IDS_ENTER_PRICE, {}},
        {"rows and limits",
         [](RomanButtonWizQuantity& p) {
             // The default quantity of 2 passes together with a minimum of 3, and both are stored.
             // The maximum "none" is no number and is not refused either: the limit just stays
             // empty.
             p.GetQuantityEdit()->setText(QStringLiteral("2"));
             p.GetMinimumBox()->setCurrentText(QStringLiteral("3"));
             p.GetMaximumBox()->setCurrentText(QStringLiteral("none"));
             p.GetUseBreaksCheck()->setChecked(true);
             p.GetBreakEdit(0)->setText(QString());
             p.GetBreakPriceEdit(0)->setText(QStringLiteral("9.00"));
             p.GetBreakEdit(1)->setText(QStringLiteral("10"));
             p.GetBreakPriceEdit(1)->setText(QStringLiteral("8.5"));
             p.GetGroupBox()->setCurrentText(QStringLiteral("mugs"));
         },
         0,
         [](const RomanItem& item) {
             EXPECT_EQ(item.m_nDefaultQuantity, 2);
             EXPECT_EQ(Str(item.m_strMinQuantity), "3");
             EXPECT_EQ(Str(item.m_strMaxQuantity), "");
             EXPECT_TRUE(item.m_PriceBreaks.m_bUsePriceBreaks);
             // Row 0 had a price of 9.00 but no break, so both its fields end empty. Row 1 stays
             // in row 1 and is not moved up, with its price of 8.5 stored as 8.50.
             EXPECT_EQ(Str(item.m_PriceBreaks.m_QuantityBreaks[0]), "");
             EXPECT_EQ(Str(item.m_PriceBreaks.m_QuantityPrices[0]), "");
             EXPECT_EQ(Str(item.m_PriceBreaks.m_QuantityBreaks[1]), "10");
             EXPECT_EQ(Str(item.m_PriceBreaks.m_QuantityPrices[1]), "8.50");
             EXPECT_EQ(Str(item.m_PriceBreaks.m_strQuantityGroup), "mugs");
         }},
        {"breaks cleared: the rows and group emptied",
         [](RomanButtonWizQuantity& p) {
             p.GetUseBreaksCheck()->setChecked(true);
             p.GetBreakEdit(0)->setText(QStringLiteral("10"));
             p.GetBreakPriceEdit(0)->setText(QStringLiteral("8"));
             p.GetGroupBox()->setCurrentText(QStringLiteral("mugs"));
             // Unticked after the fields were filled in, so the row shows that the stored rows
             // follow the check box and not the text that was typed under it.
             p.GetUseBreaksCheck()->setChecked(false);
         },
         0,
         [](const RomanItem& item) {
             EXPECT_FALSE(item.m_PriceBreaks.m_bUsePriceBreaks);
             EXPECT_EQ(Str(item.m_PriceBreaks.m_QuantityBreaks[0]), "");
             EXPECT_EQ(Str(item.m_PriceBreaks.m_strQuantityGroup), "");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Site site;
        W wizard(&site.Document(), nullptr, true, false);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            shown.PressButton(PSBTN_NEXT);
            TypeItem(shown, "Mug", "9.99");
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetQuantityPage());
            row.type(shown.GetQuantityPage());
            shown.PressButton(PSBTN_NEXT);
            // Tests both directions at once: the page has to stay when a refusal is expected and
            // has to have moved on when none is.
            EXPECT_EQ(shown.GetActivePage() == &shown.GetQuantityPage(), row.refusal != 0);
            if (row.check)
                row.check(shown.GetFields().m_Items[0]);
        });
        if (row.refusal)
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.refusal});
        else
            EXPECT_TRUE(boxes.GetShown().empty());
    }
}

// The limits of an edited link: a positive whole number replaces the
// loaded one, an emptied box takes it away, other text leaves it.
TEST(RomanButtonWizard, TheQuantityLimitsFollowTheirBoxes)
{
    struct Row
    {
        const char* minimum;
        const char* maximum;
        const char* storedMinimum;
        const char* storedMaximum;
    };
    // Blanks around a number are dropped, so " 3 " stores 3. A box with nothing but a blank counts
    // as emptied and removes the limit. "0", "many", "-2" and "2.5" are not positive whole
    // numbers, so the loaded 5 and 9 stay, and no message is shown for them.
    for (const Row& row : std::vector<Row>{{" 3 ", "12", "3", "12"},
                                           {"", " ", "", ""},
                                           {"0", "many", "5", "9"},
                                           {"-2", "2.5", "5", "9"}}) {
        SCOPED_TRACE(std::string(row.minimum) + "/" + row.maximum);
        Site site;
        W wizard(&site.Document(), nullptr, true, false);
        NameValueList values;
        for (const auto& [name, value] : std::vector<std::pair<const char16_t*, const char16_t*>>{
                 {u"storeid", u"10000"}, {u"itemname", u"Mug"}, {u"price", u"9.99"},
                 {u"minquantity", u"5"}, {u"maxquantity", u"9"}})
            values.SetValue(name, value);
        ECommActionInfo action;
        action.m_nProvider = ECommActionInfo::Roman;
        action.m_nButtonType = K::AddLink;
        wizard.LoadFromLinkDialog(values, action);
        ScriptedMessageBoxes boxes;
        ScriptedDialogs script;
        script.Answer(ID_WIZFINISH, [&](QWidget& window) {
            W& shown = Shown(window);
            // Two presses are enough because the loaded item already has a name and a valid price,
            // so its page lets Next through unchanged.
            shown.PressButton(PSBTN_NEXT);
            shown.PressButton(PSBTN_NEXT);
            RomanButtonWizQuantity& page = shown.GetQuantityPage();
            ASSERT_EQ(shown.GetActivePage(), &page);
            EXPECT_EQ(page.GetMinimumBox()->currentText(), QStringLiteral("5"));
            EXPECT_EQ(page.GetMaximumBox()->currentText(), QStringLiteral("9"));
            page.GetMinimumBox()->setCurrentText(QString::fromUtf8(row.minimum));
            page.GetMaximumBox()->setCurrentText(QString::fromUtf8(row.maximum));
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetShippingPage());
            // Back, the page shows what the item holds.
            shown.PressButton(PSBTN_BACK);
            EXPECT_EQ(page.GetMinimumBox()->currentText().toStdString(), row.storedMinimum);
            EXPECT_EQ(page.GetMaximumBox()->currentText().toStdString(), row.storedMaximum);
            // Goes on through the shipping page and the unticked second slot, so that the callback
            // ends on a page that offers Finish.
            NextTo(shown, shown.GetExtraPage());
        });
        ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
        EXPECT_TRUE(boxes.GetShown().empty());
        NameValueList written;
        ECommActionInfo writtenAction;
        wizard.SaveToLinkAction(written, writtenAction);
        EXPECT_EQ(Str(written.GetValue(u"minquantity")), row.storedMinimum);
        // Looks at the first character of the expected text: for an empty string it is the
        // terminator, so the field must be absent. GetValue gives an empty text for an absent
        // field as well, so HasValue is needed to tell it from a field written with no value.
        EXPECT_EQ(written.HasValue(u"minquantity"), *row.storedMinimum != 0);
        EXPECT_EQ(Str(written.GetValue(u"maxquantity")), row.storedMaximum);
        EXPECT_EQ(written.HasValue(u"maxquantity"), *row.storedMaximum != 0);
    }
}

// Runs the dialog on its own, without a wizard or a document; a FreshRun is enough because the
// dialog works on the vector it is given. Each row starts with shipping1 already in the list, so a
// second shipping1 is refused as taken. "ship" has no number and is no method name, and a price
// such as "2,50" has to be readable as a whole.
TEST(RomanButtonWizard, TheShippingMethodDialogChecksMethodsAndPrices)
{
    FreshRun run;
    struct Row
    {
        const char* method;
        const char* first;
        UINT refusal;
    };
    const std::vector<Row> rows{{" Shipping3 ", "2.5", 0},
                                {"shipping1", "", RomanShippingDlg::IDS_METHOD_TAKEN},
                                {"ship", "", RomanShippingDlg::IDS_ENTER_METHOD},
                                {"shipping4", "abc", RomanShippingDlg::IDS_ENTER_PRICE},
                                {"shipping4", "2,50", RomanShippingDlg::IDS_ENTER_PRICE}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        std::vector<RomanShippingDlg::Row> methods{{u"shipping1", u"1.00", u"", u"", u""}};
        // The index -1 adds a new method, so success makes the vector grow from 1 to 2. A refused
        // and cancelled dialog leaves it at 1.
        RomanShippingDlg dialog(methods, -1, nullptr);
        ScriptedMessageBoxes boxes;
        ScriptedDialogs script;
        script.Answer(IDOK, [&](QWidget&) {
            dialog.GetMethodBox()->setCurrentText(QString::fromUtf8(row.method));
            dialog.GetPriceBox(0)->setCurrentText(QString::fromUtf8(row.first));
            dialog.GetPriceBox(2)->setCurrentText(QStringLiteral("  "));
            // Returning lets the script press OK on an acceptable entry. In a refused row OK has
            // to be tried by hand, because the dialog would stay open after it; EndDialog then
            // closes it with IDCANCEL, which is the result checked below.
            if (!row.refusal)
                return;
            // OK is refused and the dialog stays; then it is cancelled.
            dialog.accept();
            EXPECT_FALSE(dialog.IsEnded());
            dialog.EndDialog(IDCANCEL);
        });
        const INT_PTR result = dialog.DoModal();
        if (row.refusal) {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.refusal});
            EXPECT_EQ(methods.size(), 1u);
            continue;
        }
        EXPECT_EQ(result, IDOK);
        ASSERT_EQ(methods.size(), 2u);
        // The method is stored trimmed and in lower case. Element 0 is the method and elements 1
        // to 4 are the prices, so price box 0 fills element 1 and box 2, which held two blanks,
        // leaves element 3 empty.
        EXPECT_EQ(Str(methods[1][0]), "shipping3");
        EXPECT_EQ(Str(methods[1][1]), "2.50");
        EXPECT_EQ(Str(methods[1][3]), "");
    }
}

// A form is placed, reopened through the edit command, changed and
// finished as one undo step; Cancel changes nothing.
TEST(RomanButtonWizard, AnAddToBasketFormIsBuiltThenEditedAsOneStep)
{
    Site site;
    DornelDoc& document = site.Document();
    W wizard(&document, document.GetSpreadOfPage(0), false, false);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        NextTo(shown, shown.GetItemPage());
        TypeItem(shown, "Mug", "9.99");
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetDescPage());
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetOptionsPage());
        shown.PressButton(PSBTN_NEXT);
        // Has the visitor type the quantity in an edit box on the form. It turns QuantityStyle
        // into 1 below and takes the fixed quantity field out of the list.
        shown.GetQuantityPage().GetEditBoxCheck()->setChecked(true);
        shown.PressButton(PSBTN_NEXT);
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        // A choice of whether to include an item makes sense for an item that takes part, so the
        // button stays disabled until the additional box is ticked; the box therefore has to be
        // ticked before the button is used.
        EXPECT_FALSE(shown.GetItemPage().GetIfSelectedButton()->isEnabled());
        shown.GetItemPage().GetAdditionalBox()->setChecked(true);
        EXPECT_TRUE(shown.GetItemPage().GetIfSelectedButton()->isEnabled());
        TypeItem(shown, "Cap", "5");
        shown.GetItemPage().GetIfSelectedButton()->setChecked(true);
        for (int i = 0; i < 6; ++i)
            shown.PressButton(PSBTN_NEXT);
        // Five presses lead over the description, options, quantity and shipping pages to slot 2.
        // The sixth leaves that unticked slot for the page after the loop, and the current item
        // stays at 2.
        EXPECT_EQ(shown.GetCurrentItem(), 2);
        NextTo(shown, shown.GetLayoutPage());
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_FINISH);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    auto* form = dynamic_cast<ECommFormObject*>(wizard.CreateObject());
    ASSERT_TRUE(form);
    // Compared with a link of two items, the quantity fields are missing because of the edit box,
    // and X1include is missing because the cap goes in just when the visitor selects it.
    EXPECT_EQ(PairsOf(form->GetNameValueList()), (Pairs{{"storeid", "10000"},
                                                        {"itemname", "Mug"},
                                                        {"price", "9.99"},
                                                        {"include", "on"},
                                                        {"mustbuy", "no"},
                                                        {"QuantityStyle", "1"},
                                                        {"X1itemname", "Cap"},
                                                        {"X1price", "5.00"}}));
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    const Pairs before = PairsOf(form->GetNameValueList());
    VCCmdStack& stack = *document.GetCmdStack();
    // Counted after the form was added to the page, so the comparison below measures the edit
    // alone.
    const int steps = stack.UndoSize();
    {
        // The block ends this cancelling script before the one that edits is set up. Cancel has to
        // leave the fields alone and also add no undo step, as an empty step would make Undo
        // appear to do nothing.
        ScriptedDialogs cancel;
        cancel.AnswerCancel();
        EXPECT_FALSE(ECommObjectEditor::EditECommForm(*form));
        EXPECT_EQ(stack.UndoSize(), steps);
        EXPECT_EQ(PairsOf(form->GetNameValueList()), before);
    }
    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_EQ(shown.GetButtonKind(), K::AddForm);
        EXPECT_EQ(EnabledKinds(shown), std::vector<int>{0});
        NextTo(shown, shown.GetItemPage());
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Mug"));
        shown.GetItemPage().GetCodeBox()->setCurrentText(QStringLiteral("M1"));
        NextTo(shown, shown.GetQuantityPage());
        EXPECT_TRUE(shown.GetQuantityPage().GetEditBoxCheck()->isChecked());
        shown.PressButton(PSBTN_NEXT);
        shown.PressButton(PSBTN_NEXT);
        // Two presses from the quantity page: shipping, then the item page of slot 1, which is
        // filled this time because the form was read back.
        ASSERT_EQ(shown.GetCurrentItem(), 1);
        EXPECT_TRUE(shown.GetItemPage().GetIfSelectedButton()->isChecked());
        // Item 1 leaves the form.
        shown.GetItemPage().GetAdditionalBox()->setChecked(false);
        NextTo(shown, shown.GetLayoutPage());
    });
    ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    // With item 1 gone, mustbuy goes as well as the X1 fields, and the new itemcode stands before
    // itemname.
    EXPECT_EQ(PairsOf(form->GetNameValueList()), (Pairs{{"storeid", "10000"},
                                                        {"itemcode", "M1"},
                                                        {"itemname", "Mug"},
                                                        {"price", "9.99"},
                                                        {"include", "on"},
                                                        {"QuantityStyle", "1"}}));
    // The same form object is compared before and after, so the edit has to change the form in
    // place and Undo has to restore that object.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(PairsOf(form->GetNameValueList()), before);
}

// The repeating form's edit asks to configure an unset site first; an
// add-to-basket form's does not.
TEST(RomanButtonWizard, AnUnconfiguredSiteIsAskedAboutOnlyForRepeatingForms)
{
    // The store id of 0 is what makes the site unconfigured. Both forms are put together by hand
    // with no more than a provider and a kind, which is all the editor needs to choose its way.
    Site site(0);
    DornelDoc& document = site.Document();
    auto* merge = new ECommMergeForm(&document, ECommActionInfo::Roman, new ECommFormLayoutMgrSimple);
    merge->GetECommActionInfo().m_nButtonType = K::RepeatingForm;
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(merge, true);
    {
        ScriptedMessageBoxes boxes;
        // Cancelling the question ends the edit with false. No dialog script is active in this
        // block, so the question has to come before the wizard would open.
        boxes.Answer(IDCANCEL);
        EXPECT_FALSE(ECommObjectEditor::EditECommMergeForm(*merge));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommObjectEditor::IDS_CONFIGURE_ROMAN});
    }
    auto* form = new ECommFormObject(new ECommFormLayoutMgrSimple);
    form->GetECommActionInfo().m_nProvider = ECommActionInfo::Roman;
    form->GetECommActionInfo().m_nButtonType = K::AddForm;
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) { EXPECT_EQ(Shown(window).GetButtonKind(), K::AddForm); });
    EXPECT_FALSE(ECommObjectEditor::EditECommForm(*form));
    EXPECT_TRUE(boxes.GetShown().empty());
    // The list of opened dialogs has one entry, so the wizard came up directly. The edit returns
    // false here because the wizard was cancelled and not because it was stopped earlier.
    EXPECT_EQ(script.GetShown(), std::vector<QString>{QStringLiteral("RomanButtonWizard")});
}

// The hyperlink dialog's "Wizard..." writes RomanCart's list and action.
TEST(RomanButtonWizard, TheHyperlinkDialogsWizardWritesItsListAndAction)
{
    Site site;
    NameValueList values;
    ECommActionInfo action;
    action.m_nProvider = ECommActionInfo::Roman;
    // The list starts empty, so the kind in the action is what preselects the view-basket button.
    // A link of that kind can finish on the start page, which is why the callback presses nothing.
    action.m_nButtonType = K::ViewBasketLink;
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_TRUE(shown.IsLinkOnly());
        EXPECT_EQ(EnabledKinds(shown), (std::vector<int>{1, 2}));
        EXPECT_EQ(CheckedKind(shown), K::ViewBasketLink);
    });
    ASSERT_TRUE(ECommObjectEditor::EditLinkAction(&site.Document(), nullptr, values, action));
    EXPECT_EQ(action.m_nButtonType, K::ViewBasketLink);
    EXPECT_EQ(Str(action.m_strDescription), "View Cart");
    // Compares the end of the address, since the page name is what tells the view-basket script
    // from others.
    EXPECT_TRUE(Str(action.m_strScriptUrl).ends_with("/cart.asp"));
    EXPECT_EQ(PairsOf(values), (Pairs{{"storeid", "10000"}}));
}

// The option item dialog unpacks a stored value into its boxes and packs
// them again; a change of 0, below 0 or a word is refused at its box.
TEST(RomanButtonWizard, TheOptionItemDialogPacksPriceAndWeightChanges)
{
    // Hides the helper function of the same name inside this test. No row needs the helper, as the
    // dialog is used directly and not as a wizard window.
    struct Shown
    {
        const char16_t* stored;
        const char* value;
        const char* price;
        const char* weight;
        bool disabled;
    };
    // The change stands in braces after the value: a price, then W and a weight, and either part
    // may be missing. "Large{exclude}" marks the choice as disabled, without a blank before the
    // brace. In "La}rge {1}" a brace inside the name keeps the text from being taken apart, so it
    // stays whole in the value box and both change boxes are empty.
    for (const Shown& row : std::vector<Shown>{{u"Large {2.50W0.5}", "Large", "2.50", "0.5", false},
                                               {u"Large {W0.5}", "Large", "", "0.5", false},
                                               {u"Large{exclude}", "Large", "", "", true},
                                               {u"La}rge {1}", "La}rge {1}", "", "", false}}) {
        SCOPED_TRACE(Str(row.stored));
        FreshRun run;
        RomanComboBoxItemDlg dialog;
        dialog.SetOption(true, u"Large", row.stored, false, false);
        // The dialog is not shown: InitDialog fills the boxes from the option, and further down
        // Validate is called directly in place of OK.
        dialog.InitDialog();
        EXPECT_EQ(dialog.GetValueEdit()->text().toStdString(), row.value);
        EXPECT_EQ(dialog.GetPriceBox()->currentText().toStdString(), row.price);
        EXPECT_EQ(dialog.GetWeightBox()->currentText().toStdString(), row.weight);
        EXPECT_EQ(dialog.GetDisabledBox()->isChecked(), row.disabled);
        EXPECT_EQ(dialog.GetPriceBox()->isEnabled(), !row.disabled);
    }
    struct Typed
    {
        const char* price;
        const char* weight;
        bool disabled;
        UINT refusal;
        const char* packed;
    };
    // A blank price counts as no change, so " " packs to plain "Large". The row with "word" in
    // both boxes passes because a disabled choice has its changes ignored. The weight of 0 goes
    // with a good price of 1, so that the price check lets it get as far as the weight check.
    // Refused rows have nothing packed and leave the loop before that column is read.
    for (const Typed& row : std::vector<Typed>{{"2.50", "0.5", false, 0, "Large {2.50W0.5}"},
                                               {"", "0.5", false, 0, "Large {W0.5}"},
                                               {" ", "", false, 0, "Large"},
                                               {"word", "word", true, 0, "Large{exclude}"},
                                               {"0", "", false, RomanComboBoxItemDlg::IDS_PRICE_CHANGE, nullptr},
                                               {"-1", "", false, RomanComboBoxItemDlg::IDS_PRICE_CHANGE, nullptr},
                                               {"word", "", false, RomanComboBoxItemDlg::IDS_PRICE_CHANGE, nullptr},
                                               {"1", "0", false, RomanComboBoxItemDlg::IDS_WEIGHT_CHANGE, nullptr}}) {
        SCOPED_TRACE(std::string(row.price) + "/" + row.weight);
        FreshRun run;
        RomanComboBoxItemDlg dialog;
        dialog.SetOption(true, u"Large", u"", false, false);
        dialog.InitDialog();
        dialog.GetValueEdit()->setText(QStringLiteral("Large"));
        dialog.GetPriceBox()->setCurrentText(QString::fromUtf8(row.price));
        dialog.GetWeightBox()->setCurrentText(QString::fromUtf8(row.weight));
        dialog.GetDisabledBox()->setChecked(row.disabled);
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(dialog.Validate(), row.refusal == 0);
        if (row.refusal) {
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.refusal});
            continue;
        }
        EXPECT_EQ(Str(dialog.GetValue()), row.packed);
    }
    // The name's check comes first.
    RomanComboBoxItemDlg dialog;
    dialog.SetOption(true, u"", u"", false, false);
    dialog.InitDialog();
    // Two faults at once, an empty name and an unreadable price, bring up a single message.
    dialog.GetPriceBox()->setCurrentText(QStringLiteral("word"));
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(dialog.Validate());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebFormComboBoxItemDlg::IDS_NAME_MISSING});
}

// The mend's two roads: inserting with the repeating flag keeps the kind
// and follows its pages (its item details page wants a product database
// before it goes on), and editing one keeps its kind through Finish.
TEST(RomanButtonWizard, RepeatingFormsKeepTheirKindFromInsertToEdit)
{
    Site site;
    DornelDoc& document = site.Document();
    W wizard(&document, document.GetSpreadOfPage(0), false, false, true);
    {
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [](W& shown) {
            EXPECT_EQ(CheckedKind(shown), K::None);
            EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_NEXT);
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetImagePage());
            ChooseText(shown, "Add");
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetMergeItemPage());
            // Without a database the page refuses to go on, so the wizard has to stay here and
            // report it once. The pages before it have already stored their values, and these are
            // what CreateObject uses below.
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(shown.GetActivePage(), &shown.GetMergeItemPage());
        });
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommButtonWizItemMerge::IDS_CHOOSE_DATABASE});
    }
    // What Finish would build from the pages passed: a repeating form with
    // its text button.
    auto* form = dynamic_cast<ECommMergeForm*>(wizard.CreateObject());
    // CreateObject works although the wizard was cancelled, because it builds from the stored
    // fields. A repeating kind gives an ECommMergeForm, so the cast also checks that the kind was
    // kept.
    ASSERT_TRUE(form);
    {
        ECommObjectVisitor items;
        // Sorts the form's objects by the part they play, so the button is found by its role and
        // not by its position. The other tests look into forms in the same way.
        ECommObjectVisitor::CollectForm(items, *form);
        auto* button = dynamic_cast<WebFormButtonObject*>(items.GetFormButton().GetDrawObject());
        ASSERT_TRUE(button);
        EXPECT_EQ(Str(button->GetButtonLabel()), "Add");
    }
    EXPECT_EQ(form->GetECommActionInfo().m_nButtonType, K::RepeatingForm);
    EXPECT_EQ(form->GetECommActionInfo().m_nProvider, ECommActionInfo::Roman);
    EXPECT_EQ(Str(form->GetECommActionInfo().m_strDescription), "Repeating Add to Basket");
    EXPECT_EQ(PairsOf(form->GetNameValueList()), (Pairs{{"storeid", "10000"}}));
    // Gives the form the database that the item details page asked for. With it, the edit below
    // gets past that page.
    form->SetProvider(new NamedDatabase(u"/shop/products.vdb"));
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);

    const int steps = document.GetCmdStack()->UndoSize();
    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_EQ(shown.GetButtonKind(), K::RepeatingForm);
        EXPECT_EQ(CheckedKind(shown), K::None);
        // Switches to an own store id, which has to reach the action as two fields: the default
        // flag turned off and the alternate id 77.
        shown.GetStartPage().GetSiteDefaultBox()->setChecked(false);
        shown.GetStartPage().GetStoreIdBox()->setCurrentText(QStringLiteral("77"));
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetImagePage().GetTextCombo()->currentText(), QStringLiteral("Add"));
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetMergeItemPage());
        // The box shows the file name alone, although the form holds the whole path.
        EXPECT_EQ(shown.GetMergeItemPage().GetDataSourceBox()->text(), QStringLiteral("products.vdb"));
        EXPECT_FALSE(shown.GetMergeItemPage().GetClearBasketBox()->isChecked());
        shown.GetMergeItemPage().GetClearBasketBox()->setChecked(true);
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetExtraPage());
        // The next item page starts from it.
        bool clear = false;
        bool display = false;
        // Reads back what the item details page kept when Next passed it. Both flags start as
        // false, so the true result for display shows that the call fills it in and does not leave
        // it alone.
        RomanButtonWizItem::ReadBasket(clear, display);
        EXPECT_TRUE(clear);
        EXPECT_TRUE(display);
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetLayoutPage());
    });
    ASSERT_TRUE(ECommObjectEditor::EditECommMergeForm(*form));
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps + 1);
    EXPECT_EQ(form->GetECommActionInfo().m_nButtonType, K::RepeatingForm);
    EXPECT_FALSE(form->GetECommActionInfo().m_bRomanUseDefaultStoreId);
    EXPECT_EQ(form->GetECommActionInfo().m_nRomanAlternateStoreId, 77);
    EXPECT_TRUE(form->m_bRomanClearBasket);
    // One Undo has to take back both the store id in the action and the basket flag on the form,
    // as they belong to the same step.
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_TRUE(form->GetECommActionInfo().m_bRomanUseDefaultStoreId);
    EXPECT_FALSE(form->m_bRomanClearBasket);
}

// A linked RomanCart button reopens in the wizard; its new link is one
// undo step, and Undo gives the old link back.
TEST(RomanButtonWizard, ALinkedButtonIsEditedAsOneStep)
{
    Site site;
    DornelDoc& document = site.Document();
    auto* button = new QuickShape;
    button->FitToRect(CRect(0, 0, 75000, 30000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(button, true);
    // Builds the link through the same field class that the wizard uses, so the stored names match
    // what loading expects. An item counts once m_bInUse is set; name and price alone do not make
    // it part of the link.
    RomanButtonFields fields;
    fields.m_nKind = K::AddLink;
    fields.m_Items[0].m_bInUse = true;
    fields.m_Items[0].m_strName = u"Mug";
    fields.m_Items[0].m_strPrice = u"9.99";
    NameValueList values;
    ECommActionInfo action;
    fields.WriteLinkFields(values, action);
    auto* link = new Hyperlink;
    link->SetECommAction(&values, &action);
    button->SetHyperlink(link);
    // Marks the shape as a button that stands alone. The link itself holds the shop data, and the
    // replacement shape has to carry this mark as well.
    button->GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
    const Pairs before = PairsOf(values);
    VCCmdStack& stack = *document.GetCmdStack();
    const int steps = stack.UndoSize();

    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_EQ(shown.GetButtonKind(), K::AddLink);
        EXPECT_EQ(EnabledKinds(shown), (std::vector<int>{1, 2}));
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetImagePage());
        EXPECT_EQ(shown.GetImagePage().GetShownSet(), 0);
        // Links have no text button, so ChooseText takes the first picture of the set. That choice
        // is what makes the edit replace the shape instead of just changing its link.
        EXPECT_FALSE(shown.GetImagePage().GetTextRadio()->isEnabled());
        ChooseText(shown);
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Mug"));
        shown.GetItemPage().GetPriceBox()->setCurrentText(QStringLiteral("4"));
        for (int i = 0; i < 3; ++i)
            shown.PressButton(PSBTN_NEXT);
        // Three presses: quantity, shipping, then the item page of slot 1. Links skip the
        // description and options pages even when a button is being edited.
        EXPECT_EQ(shown.GetCurrentItem(), 1);
        NextTo(shown, shown.GetExtraPage());
    });
    // The shape gives way to the picture chosen, carrying the new link.
    DNFilterManager filters;
    // The manager is a local object, so its pointer is set back to null straight after the edit.
    // This comes before the assertions, which could otherwise leave the test with a pointer to a
    // destroyed object.
    ModelServices::SetFilterManager(&filters);
    DrawObject* made = ECommObjectEditor::EditECommButton(ObjectLocation::OnPage(button));
    ModelServices::SetFilterManager(nullptr);
    ASSERT_TRUE(made && made != button);
    ASSERT_TRUE(made->GetWebFormObjectInfo(false));
    EXPECT_EQ(made->GetWebFormObjectInfo(false)->GetECommType(), WebFormObjectInfo::ECommStandaloneButton);
    Layer* layer = document.GetSpreadOfPage(0)->GetNextLayer();
    EXPECT_EQ(made->GetParent(), layer);
    // The old shape has left the layer but must still exist, since the undo step needs it; Undo
    // below puts this same object back.
    EXPECT_NE(button->GetParent(), layer);
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    const Hyperlink* edited = made->GetHyperlink();
    ASSERT_TRUE(edited && edited->GetNameValueList() && edited->GetECommActionInfo());
    EXPECT_EQ(Str(edited->GetNameValueList()->GetValue(u"price")), "4.00");
    EXPECT_EQ(edited->GetECommActionInfo()->m_nButtonType, K::AddLink);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(button->GetParent(), layer);
    ASSERT_TRUE(button->GetHyperlink() && button->GetHyperlink()->GetNameValueList());
    EXPECT_EQ(PairsOf(*button->GetHyperlink()->GetNameValueList()), before);
}

// The shipping page's methods: added through the method dialog, edited,
// deleted, saved as a site set and fetched again; Next makes the rows the
// item's methods, written with all four prices.
TEST(RomanButtonWizard, TheShippingPageKeepsMethodsAndTheirSets)
{
    Site site;
    DornelDoc& document = site.Document();
    W wizard(&document, nullptr, true, false);
    // The wizard's answer comes first and four more follow, for the dialogs opened while its
    // callback runs: two method dialogs for Add, one for Edit and the name dialog for Save. They
    // are used in the order queued, so the clicks in the callback and the answers below have to
    // stay in step.
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        shown.PressButton(PSBTN_NEXT);
        TypeItem(shown, "Mug", "9.99");
        shown.PressButton(PSBTN_NEXT);
        shown.PressButton(PSBTN_NEXT);
        RomanButtonWizShipping& page = shown.GetShippingPage();
        ASSERT_EQ(shown.GetActivePage(), &page);
        // Nothing is selected yet, so there is no row to edit, and Get stays disabled until the
        // site has a saved set.
        EXPECT_FALSE(page.GetEditButton()->isEnabled());
        EXPECT_FALSE(page.GetGetButton()->isEnabled());
        page.GetAddButton()->click();
        page.GetAddButton()->click();
        ASSERT_EQ(page.GetMethodsList()->topLevelItemCount(), 2);
        page.GetMethodsList()->topLevelItem(0)->setSelected(true);
        EXPECT_TRUE(page.GetEditButton()->isEnabled());
        page.GetEditButton()->click();
        // Column 0 is the method, so column 4 is the fourth price. The edit typed "9" in price box
        // 3, and the row shows it as 9.00.
        EXPECT_EQ(page.GetMethodsList()->topLevelItem(0)->text(4), QStringLiteral("9.00"));
        page.GetSaveButton()->click();
        EXPECT_TRUE(page.GetGetButton()->isEnabled());
        // Delete takes every selected row.
        page.GetMethodsList()->topLevelItem(0)->setSelected(true);
        page.GetMethodsList()->topLevelItem(1)->setSelected(true);
        // Edit works on one row, so it is disabled with two selected as well as with none, while
        // Delete takes both.
        EXPECT_FALSE(page.GetEditButton()->isEnabled());
        page.GetDeleteButton()->click();
        EXPECT_EQ(page.GetMethodsList()->topLevelItemCount(), 0);
        // No answer is queued for Get: with a single saved set, its two rows are back in the list
        // at once.
        page.GetGetButton()->click();
        ASSERT_EQ(page.GetMethodsList()->topLevelItemCount(), 2);
        page.GetTangibleBox()->setCurrentIndex(1);
        page.GetWeightBox()->setCurrentText(QStringLiteral("0.5"));
        page.GetGroupBox()->setCurrentText(QStringLiteral("heavy"));
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetCurrentItem(), 1);
        NextTo(shown, shown.GetExtraPage());
    });
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<RomanShippingDlg&>(window);
        dialog.GetMethodBox()->setCurrentText(QStringLiteral(" Shipping3 "));
        dialog.GetPriceBox(0)->setCurrentText(QStringLiteral("2.5"));
    });
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<RomanShippingDlg&>(window);
        dialog.GetMethodBox()->setCurrentText(QStringLiteral("shipping1"));
        // The prices last entered are offered again.
        EXPECT_EQ(dialog.GetPriceBox(0)->currentText(), QStringLiteral("2.50"));
        // Clears the offered price, so this method is stored without prices. Left alone, 2.50
        // would be taken over from the method before.
        dialog.GetPriceBox(0)->setCurrentText(QString());
    });
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<RomanShippingDlg&>(window);
        // The method name is fixed while a row is edited; just its prices can change.
        EXPECT_FALSE(dialog.GetMethodBox()->isEnabled());
        EXPECT_EQ(dialog.GetMethodBox()->currentText(), QStringLiteral("shipping3"));
        dialog.GetPriceBox(3)->setCurrentText(QStringLiteral("9"));
    });
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<ECommSaveNameDlg&>(window);
        dialog.GetNameEdit()->setText(QStringLiteral("Parcels"));
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    // Nothing may be left in the queue, which proves that all the dialogs scripted above were
    // opened.
    EXPECT_EQ(script.GetRemaining(), 0);
    // The saved set lies in the document's shop settings and not in the wizard, so it belongs to
    // the site and other items can fetch it.
    const RomanShippingMethodMemory& memory = document.GetECommConfig()->m_RomanShippingMethodMemory;
    ASSERT_EQ(memory.GetCount(), 1);
    EXPECT_EQ(Str(memory.GetAt(0).GetSaveName()), "Parcels");
    ASSERT_EQ(memory.GetAt(0).size(), 2u);
    NameValueList values;
    ECommActionInfo action;
    wizard.SaveToLinkAction(values, action);
    // The methods come in the order of their rows, shipping3 before shipping1, and between the
    // weight and the group. Price boxes 0 to 3 map to shipping, shippingsecond, shippingothers and
    // maxShipping with the method's number. Prices that were left out are written as empty fields
    // and not dropped, so shipping1 has four of them.
    EXPECT_EQ(PairsOf(values), (Pairs{{"storeid", "10000"},
                                      {"itemname", "Mug"},
                                      {"price", "9.99"},
                                      {"include", "on"},
                                      {"QuantityStyle", "0"},
                                      {"quantity", "1"},
                                      {"tangible", "Yes"},
                                      {"weight", "0.5"},
                                      {"shipping3", "2.50"},
                                      {"shippingsecond3", ""},
                                      {"shippingothers3", ""},
                                      {"maxShipping3", "9.00"},
                                      {"shipping1", ""},
                                      {"shippingsecond1", ""},
                                      {"shippingothers1", ""},
                                      {"maxShipping1", ""},
                                      {"shippinggroup", "heavy"}}));
}

// A database record starts on the item page with no Back, runs item,
// quantity and shipping once, and writes the record's columns; a set of
// price breaks saved on the way reads back through "Get".
TEST(RomanButtonWizard, ADatabaseRecordRunsOnceAndSavesItsPriceBreakSet)
{
    Site site;
    DornelDoc& document = site.Document();
    // The fourth argument starts the wizard for a database record. There is no start page then,
    // which is why Back is missing on the item page, and the choices that concern a basket or
    // several items are hidden.
    W wizard(&document, nullptr, false, true);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        EXPECT_EQ(shown.GetWizardButtons() & PSWIZB_BACK, 0u);
        EXPECT_FALSE(shown.GetItemPage().GetAlwaysButton()->isVisible());
        EXPECT_FALSE(shown.GetItemPage().GetDisplayBasketBox()->isVisible());
        TypeItem(shown, "Mug", "9.99");
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetDescPage());
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetOptionsPage());
        RomanButtonWizQuantity& page = shown.GetQuantityPage();
        NextTo(shown, page);
        page.GetUseBreaksCheck()->setChecked(true);
        page.GetBreakEdit(0)->setText(QStringLiteral("10"));
        page.GetBreakPriceEdit(0)->setText(QStringLiteral("8"));
        page.GetBreakEdit(1)->setText(QStringLiteral("20"));
        page.GetBreakPriceEdit(1)->setText(QStringLiteral("7"));
        page.GetGroupBox()->setCurrentText(QStringLiteral("mugs"));
        EXPECT_FALSE(page.GetGetButton()->isEnabled());
        // Opens the name dialog that the second answer in the script fills with "Bulk". Afterwards
        // there is a set to fetch, so Get becomes enabled.
        page.GetSaveButton()->click();
        EXPECT_TRUE(page.GetGetButton()->isEnabled());
        // Changes the page after saving, so that the values seen after Get can have come from
        // nothing but the saved set. The price typed as "7" comes back as 7.00.
        page.GetBreakEdit(0)->setText(QString());
        page.GetGroupBox()->setCurrentText(QString());
        page.GetGetButton()->click();
        EXPECT_EQ(page.GetBreakEdit(0)->text(), QStringLiteral("10"));
        EXPECT_EQ(page.GetBreakPriceEdit(1)->text(), QStringLiteral("7.00"));
        EXPECT_EQ(page.GetGroupBox()->currentText(), QStringLiteral("mugs"));
        page.GetEditBoxCheck()->setChecked(true);
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetShippingPage());
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_NEXT);
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetExtraPage());
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetLayoutPage());
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_FINISH);
    });
    script.AnswerOK([](QWidget& window) {
        static_cast<ECommSaveNameDlg&>(window).GetNameEdit()->setText(QStringLiteral("Bulk"));
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    const RomanPriceBreakMemory& memory = document.GetECommConfig()->m_RomanPriceBreakMemory;
    ASSERT_EQ(memory.GetCount(), 1);
    EXPECT_EQ(Str(memory.GetAt(0).GetSaveName()), "Bulk");
    EXPECT_TRUE(memory.GetAt(0).m_bUsePriceBreaks);
    NameValueList record;
    wizard.SaveToRecord(record);
    EXPECT_EQ(Str(record.GetValue(u"itemname")), "Mug");
    // The columns count from 1, so break row 1 with 20 and 7.00 ends up in threshold2 and
    // thresholdprice2.
    EXPECT_EQ(Str(record.GetValue(u"threshold2")), "20");
    EXPECT_EQ(Str(record.GetValue(u"thresholdprice2")), "7.00");
    EXPECT_EQ(Str(record.GetValue(u"qdgroup")), "mugs");
    EXPECT_EQ(Str(record.GetValue(u"QuantityStyle")), "1");
    EXPECT_FALSE(record.HasValue(u"mustbuy"));
}

// An edited form's options are read back from its fields and controls, so
// that Finish keeps them.
TEST(RomanButtonWizard, EditingAFormKeepsItsOptions)
{
    Site site;
    DornelDoc& document = site.Document();
    RomanButtonFields fields;
    fields.m_nKind = K::AddForm;
    RomanItem& mug = fields.m_Items[0];
    mug.m_bInUse = true;
    mug.m_strName = u"Mug";
    mug.m_strPrice = u"9.99";
    // Slots 0 and 2 are used and slot 1 is left free, so the test can see what the options page
    // does with a gap. The first option is a fixed value that is not shown, so it lives in the
    // form's field list; the second is a combo box on the form.
    mug.m_OptionInUse[0] = true;
    mug.m_Options[0].m_nType = ECommOptionInfo::Fixed;
    mug.m_Options[0].m_strFixedValue = u"Blue";
    mug.m_Options[0].m_bShowFixedValue = false;
    mug.m_OptionInUse[2] = true;
    mug.m_Options[2].m_nType = ECommOptionInfo::Combo;
    mug.m_Options[2].m_strPrompt = u"Size:";
    for (const char16_t* value : {u"Small", u"Large {2.50W0.5}"}) {
        WebFormComboItem choice;
        choice.m_strName = value;
        choice.m_strValue = value;
        mug.m_Options[2].m_Items.push_back(choice);
    }
    auto* form = new ECommFormObject(new ECommFormLayoutMgrSimple);
    form->GetECommActionInfo().m_nProvider = ECommActionInfo::Roman;
    RomanFormBuilder::UpdateForm(&document, nullptr, *form, fields, true);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    // The product itself takes itemname, so option slot 0 is itemname2, slot 1 is itemname3 and so
    // on. Checked before the edit, so that a fault in building the form is not mistaken for one in
    // editing it.
    ASSERT_EQ(Str(form->GetNameValueList().GetValue(u"itemname2")), "Blue");

    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_TRUE(shown.GetFields().m_Items[0].m_OptionInUse[0]);
        EXPECT_TRUE(shown.GetFields().m_Items[0].m_OptionInUse[2]);
        EXPECT_FALSE(shown.GetFields().m_Items[0].m_OptionInUse[1]);
        NextTo(shown, shown.GetOptionsPage());
        // The page lists the item's two options.
        EXPECT_EQ(shown.GetOptionsPage().GetRows().size(), 2u);
        // Three presses: quantity, shipping and then slot 1. Leaving the options page with Next is
        // what stores its rows again.
        for (int i = 0; i < 3; ++i)
            shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetCurrentItem(), 1);
        NextTo(shown, shown.GetLayoutPage());
    });
    ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
    EXPECT_EQ(Str(form->GetNameValueList().GetValue(u"itemname2")), "Blue");
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, *form);
    // The options page lists the options in their order and stores them in
    // the first slots: the combo box moves up from the third to the second.
    auto* combo = dynamic_cast<WebFormComboboxObject*>(items.GetItem(0).m_OptionCombo[1].GetDrawObject());
    ASSERT_TRUE(combo);
    // The name follows the new slot: as slot 1 the combo box is called itemname3. Its second
    // choice has to keep the price and weight change in braces, which is checked last.
    EXPECT_EQ(Str(combo->GetName()), "itemname3");
    EXPECT_FALSE(items.GetItem(0).m_OptionCombo[2].IsValid());
    ASSERT_EQ(combo->GetItems().size(), 2u);
    EXPECT_EQ(Str(combo->GetItems()[1].m_strValue), "Large {2.50W0.5}");
}

// The button image page shows the set of the kind and leads to the kind's
// next page, or finishes the view-basket and repeating links.
TEST(RomanButtonWizard, TheButtonImagePageShowsTheSetOfTheKind)
{
    struct Row
    {
        int kind;
        int set;
        UINT next; // 0: Finish on the image page
    };
    // Set 0 serves the add-to-basket and the repeating kinds, set 1 the view-basket link and set 2
    // the search form. The repeating form goes to its own item details page, while the repeating
    // link has no item page and finishes here.
    const std::vector<Row> rows{
        {K::AddForm, 0, W::ItemPage},      {K::AddLink, 0, W::ItemPage},
        {K::ViewBasketLink, 1, 0},         {K::SearchForm, 2, W::SearchPage},
        {K::RepeatingForm, 0, W::MergeItemPage}, {K::RepeatingLink, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        Site site;
        // The wizard is not limited to links, although the values are loaded as from the link
        // dialog. That makes the image page come after the start page for each of the six kinds.
        W wizard(&site.Document(), nullptr, false, false);
        NameValueList values;
        ECommActionInfo action;
        action.m_nProvider = ECommActionInfo::Roman;
        action.m_nButtonType = row.kind;
        wizard.LoadFromLinkDialog(values, action);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetImagePage());
            EXPECT_EQ(shown.GetImagePage().GetShownSet(), row.set);
            const DWORD buttons = shown.GetWizardButtons();
            EXPECT_TRUE(buttons & PSWIZB_BACK);
            EXPECT_EQ((buttons & PSWIZB_FINISH) != 0, row.next == 0);
            if (row.next == 0)
                return;
            ChooseText(shown);
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(ActiveId(shown), row.next);
            shown.PressButton(PSBTN_BACK);
            EXPECT_EQ(shown.GetActivePage(), &shown.GetImagePage());
        });
    }
}

// Re-running the wizard on a product search form whose box has another
// name puts a box named "searchterm" in its place; the form's target goes
// through the search page unchanged, and the form gets the button chosen.
TEST(RomanButtonWizard, ASearchFormGetsItsBoxTargetAndButton)
{
    Site site;
    DornelDoc& document = site.Document();
    RomanButtonFields fields;
    fields.m_nKind = K::SearchForm;
    auto* form = new ECommFormObject(new ECommFormLayoutMgrSimple);
    form->GetECommActionInfo().m_nProvider = ECommActionInfo::Roman;
    RomanFormBuilder::UpdateForm(&document, nullptr, *form, fields, true);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    // Set after the form is built and before it is edited, so the named target has to be read into
    // the search page and written back by Finish.
    form->SetTarget(HyperlinkTarget(HyperlinkTarget::Named, u"results"));
    {
        ECommObjectVisitor items;
        ECommObjectVisitor::CollectForm(items, *form);
        auto* box = dynamic_cast<WebFormEditObject*>(items.GetSearchBox().GetDrawObject());
        ASSERT_TRUE(box);
        // Gives the box a name that the wizard does not use, which is what makes the edit put in
        // another box. The block ends the first look at the form here, so that its pointers are
        // not used after the edit.
        box->SetName(u"query");
    }
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDNO);
    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        // On the way NextTo chooses a text button with the label "Add", which is the label
        // expected on the form's button at the end.
        NextTo(shown, shown.GetSearchPage());
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_FINISH);
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_BACK);
    });
    ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
    EXPECT_EQ(form->GetTarget().GetTargetType(), HyperlinkTarget::Named);
    EXPECT_EQ(Str(form->GetTarget().GetTargetName()), "results");
    // The form is collected afresh, because the edit exchanges objects in it and earlier pointers
    // may no longer belong to the form.
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, *form);
    auto* box = dynamic_cast<WebFormEditObject*>(items.GetSearchBox().GetDrawObject());
    ASSERT_TRUE(box);
    EXPECT_EQ(Str(box->GetName()), "searchterm");
    auto* button = dynamic_cast<WebFormButtonObject*>(items.GetFormButton().GetDrawObject());
    ASSERT_TRUE(button);
    EXPECT_EQ(Str(button->GetButtonLabel()), "Add");
    EXPECT_EQ(PairsOf(form->GetNameValueList()), (Pairs{{"storeid", "10000"}}));
}

// The extra information page shows the advanced settings as its tip, and
// the link keeps them through Finish.
TEST(RomanButtonWizard, TheExtraPageShowsAndKeepsTheAdvancedSettings)
{
    Site site;
    W wizard(&site.Document(), nullptr, true, false);
    NameValueList values;
    values.SetValue(u"storeid", u"10000");
    values.SetValue(u"itemname", u"Mug");
    values.SetValue(u"price", u"9.99");
    ECommActionInfo action;
    action.m_nProvider = ECommActionInfo::Roman;
    action.m_nButtonType = K::AddLink;
    NameValueList advanced;
    advanced.SetValue(u"currency", u"GBP");
    advanced.SetValue(u"lang", u"fr");
    // The advanced settings travel in the action and not among the item's fields, so they have to
    // be attached before the link is loaded.
    action.SetAdvancedOptions(&advanced);
    wizard.LoadFromLinkDialog(values, action);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        NextTo(shown, shown.GetExtraPage());
        // The tip joins the settings in list order as name, colon, value and semicolon, with a
        // semicolon after the last one too.
        EXPECT_EQ(shown.GetExtraPage().GetEditButton()->toolTip(), QStringLiteral("currency:GBP;lang:fr;"));
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_FINISH);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    NameValueList written;
    ECommActionInfo writtenAction;
    wizard.SaveToLinkAction(written, writtenAction);
    // SaveToLinkAction fills a new action, so settings found in it have passed through the wizard
    // and cannot be left over from the loaded one.
    ASSERT_TRUE(writtenAction.GetAdvancedOptions());
    EXPECT_EQ(PairsOf(*writtenAction.GetAdvancedOptions()), (Pairs{{"currency", "GBP"}, {"lang", "fr"}}));
}

// A form whose two items differ in having a name label shows the name box
// in its third state, and Finish leaves every item's label as it was.
TEST(RomanButtonWizard, ItemsThatDifferInTheirLabelsKeepThem)
{
    Site site;
    DornelDoc& document = site.Document();
    RomanButtonFields fields;
    fields.m_nKind = K::AddForm;
    for (int index : {0, 1}) {
        // Slot 0 exists from the start, but slot 1 has to be created; Grow is used for both so
        // that the loop can treat them alike.
        RomanItem& item = fields.m_Items.Grow(index);
        item.m_bInUse = true;
        item.m_bInitialised = true;
        item.m_strName = index == 0 ? u"Mug" : u"Cap";
        item.m_strPrice = u"9.99";
    }
    auto* form = new ECommFormObject(new ECommFormLayoutMgrSimple);
    form->GetECommActionInfo().m_nProvider = ECommActionInfo::Roman;
    RomanFormBuilder::UpdateForm(&document, nullptr, *form, fields, true);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    {
        ECommObjectVisitor items;
        ECommObjectVisitor::CollectForm(items, *form);
        ASSERT_TRUE(items.GetItem(0).m_pNameText && items.GetItem(1).m_pNameText);
        // Removes the cap's name label, so that item 0 has one and item 1 has none. The price
        // labels stay on both items, which gives the page one mixed box and one uniform box to
        // show.
        WebFormLayoutMgrBase::DeleteObject(nullptr, &document, items.GetItem(1).m_pNameText);
    }
    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        NextTo(shown, shown.GetLayoutPage());
        // The third state stands for items that differ. Finish must take it as leaving them alone:
        // read as ticked it would give the cap a label, and read as unticked it would take the
        // mug's away.
        EXPECT_EQ(shown.GetLayoutPage().GetNameBox()->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(shown.GetLayoutPage().GetPriceBox()->checkState(), Qt::Checked);
    });
    ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, *form);
    EXPECT_TRUE(items.GetItem(0).m_pNameText);
    EXPECT_FALSE(items.GetItem(1).m_pNameText);
    EXPECT_TRUE(items.GetItem(0).m_pPriceText && items.GetItem(1).m_pPriceText);
}

// Each item of a form has its own description: the page keeps item 0's
// while item 1 gets another, the form shows both, and editing the form
// shows each item's again.
TEST(RomanButtonWizard, EachItemOfAFormKeepsItsDescription)
{
    Site site;
    DornelDoc& document = site.Document();
    W wizard(&document, document.GetSpreadOfPage(0), false, false);
    // Ticks the box for the short description before setting its text. The ASSERT inside returns
    // from this lambda alone, so on a wrong page the text is not set and the callback goes on.
    const auto describe = [](W& shown, const char* text) {
        ASSERT_EQ(shown.GetActivePage(), &shown.GetDescPage());
        shown.GetDescPage().GetShortBox()->setChecked(true);
        shown.GetDescPage().GetShortEdit()->setPlainText(QString::fromUtf8(text));
    };
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [&](QWidget& window) {
        W& shown = Shown(window);
        NextTo(shown, shown.GetItemPage());
        TypeItem(shown, "Mug", "9.99");
        shown.PressButton(PSBTN_NEXT);
        describe(shown, "A big mug");
        for (int i = 0; i < 4; ++i)
            shown.PressButton(PSBTN_NEXT);
        // Four presses from the description page: options, quantity, shipping and then the item
        // page of slot 1.
        ASSERT_EQ(shown.GetCurrentItem(), 1);
        shown.GetItemPage().GetAdditionalBox()->setChecked(true);
        TypeItem(shown, "Cap", "5");
        shown.PressButton(PSBTN_NEXT);
        describe(shown, "A red cap");
        NextTo(shown, shown.GetLayoutPage());
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    auto* form = dynamic_cast<ECommFormObject*>(wizard.CreateObject());
    ASSERT_TRUE(form);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, *form);
    // At least two, and not exactly two, since the test is about the first two items and not about
    // how many slots the visitor keeps.
    ASSERT_GE(items.GetItemCount(), 2);
    for (const auto& [index, text] : {std::pair{0, "A big mug"}, std::pair{1, "A red cap"}}) {
        // The description is a text frame on the form, and a null pointer here means that the item
        // has none. The index is added to the message because both items run through the same
        // assertion.
        Frame* frame = items.GetItem(index).m_pShortDesc;
        ASSERT_TRUE(frame) << index;
        EXPECT_EQ(WebFormLayoutMgrBase::GetFrameText(frame).ToQString().toStdString(), text);
    }
    ScriptedDialogs edit;
    edit.AnswerCancel([](QWidget& window) {
        W& shown = Shown(window);
        NextTo(shown, shown.GetDescPage());
        // The text was read back from the form's frame, as this is a new wizard. Item 0 has to
        // show its own text and not the cap's, which was the last one typed.
        EXPECT_EQ(shown.GetDescPage().GetShortEdit()->toPlainText(), QStringLiteral("A big mug"));
        for (int i = 0; i < 4; ++i)
            shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetCurrentItem(), 1);
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetDescPage());
        EXPECT_EQ(shown.GetDescPage().GetShortEdit()->toPlainText(), QStringLiteral("A red cap"));
    });
    // The wizard was cancelled after looking, so the edit reports that nothing was changed.
    EXPECT_FALSE(ECommObjectEditor::EditECommForm(*form));
}

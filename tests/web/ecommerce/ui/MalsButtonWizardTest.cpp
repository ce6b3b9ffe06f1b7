/*
 * Drives the Mal's button wizard through scripted dialogs and checks which pages open, which input
 * is refused and which cart fields, links or form objects come out. Site gives a test its own
 * document, site settings and registry files, and a wizard is built on that document, so the Site
 * is declared first. A dialog script is set up before the modal call, because its callback works
 * on the open wizard while that call is still running. PressNext and TypeItem walk the pages
 * inside the callback; results are read once the call has returned. An ASSERT that fails inside a
 * callback leaves just the callback, so the test body carries on after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/mals/MalsKinds.h"
#include "web/ecommerce/ui/ECommObjectEditor.h"
#include "web/ecommerce/ui/mals/MalsButtonWizDesc.h"
#include "web/ecommerce/ui/mals/MalsButtonWizExtra.h"
#include "web/ecommerce/ui/mals/MalsButtonWizImage.h"
#include "web/ecommerce/ui/mals/MalsButtonWizItem.h"
#include "web/ecommerce/ui/mals/MalsButtonWizItemMerge.h"
#include "web/ecommerce/ui/mals/MalsButtonWizLayout.h"
#include "web/ecommerce/ui/mals/MalsButtonWizOptions.h"
#include "web/ecommerce/ui/mals/MalsButtonWizQuantity.h"
#include "web/ecommerce/ui/mals/MalsButtonWizStart.h"
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"
#include "web/export/ObjectLocation.h"
#include "web/forms/WebFormComboboxObject.h"

namespace {

using K = MalsKinds;
using W = MalsButtonWizard;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Goes through QString to a UTF-8 std::string, so values compare with plain literals and a
// mismatch prints as readable text, the currency symbol included.
std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// Keeps the order of the list and its repeated names, which a map would lose. A product "Tea" with
// two fixed options gives "product1[]" three times, and the tests compare the whole sequence.
Pairs PairsOf(const NameValueList& values)
{
    Pairs pairs;
    for (const auto& pair : values.GetPairs())
        pairs.emplace_back(Str(pair.first), Str(pair.second));
    return pairs;
}

// A site on Mal's with an empty user registry of the test's own and the
// first-run values the wizard remembers.
class Site
{
public:
    // The registry and the remembered values are reached through classes, not through an instance,
    // so what one test leaves there would show up in the next one's pages. Both are set before a
    // test builds its wizard.
    Site()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        W::Remembered() = W::Memory();
        ECommConfigInfo& config = *Document().GetECommConfig();
        config.m_nProvider = ECommActionInfo::Mals;
        config.m_strMalStoreId = u"SITE1";
        config.m_strMalsDomain = u"ww4.aitsafe.com";
    }
    // The body runs before the members are destroyed, so the registry no longer points at files in
    // m_dir when that goes. It returns to the default files, not to those of another Site: with
    // two Sites alive, the registry belongs to the one built last.
    ~Site()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
        W::Remembered() = W::Memory();
    }
    DornelDoc& Document() { return m_Fixture.GetDocument(); }

private:
    // Declared before the fixture, so the directory exists before the document is made and
    // outlasts it.
    TempDir m_dir;
    DocumentFixture m_Fixture;
};

// An unchecked cast, right only while the scripted dialog is the wizard itself. Refusal messages
// don't come through here; tests that expect them use ScriptedMessageBoxes.
W& Shown(QWidget& window)
{
    return static_cast<W&>(window);
}

// For tests that look at pages and need no finished result. The action runs inside DoModal, so it
// may capture the caller's locals by reference. What a page stored on Next can still be read from
// the wizard afterwards, as the account test does with GetFields.
void RunThenCancel(W& wizard, const std::function<void(W&)>& action)
{
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget& window) { action(Shown(window)); });
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
}

UINT ActiveId(W& wizard)
{
    return wizard.GetActivePage()->GetTemplateId();
}

void ChooseText(W& wizard)
{
    MalsButtonWizImage& page = wizard.GetImagePage();
    // The text choice can be disabled. The first standard picture is taken then, so the page has
    // an image chosen either way before Next is pressed.
    if (page.GetTextRadio()->isEnabled()) {
        // click() emits clicked() as a user's press does; setChecked() would not.
        page.GetTextRadio()->click();
        page.GetTextCombo()->setEditText(QStringLiteral("Buy"));
    } else {
        page.GetStandardRadio()->click();
        page.GetGrid()->SelectItem(0);
    }
}

// Presses Next, choosing a text button on the image page, and gives the
// pages it passed.
std::vector<UINT> PressNext(W& wizard, int times)
{
    std::vector<UINT> passed;
    for (int i = 0; i < times; ++i) {
        // The image page is the one page filled in here. The others go on with whatever the test
        // or the wizard put in them.
        if (wizard.GetActivePage() == &wizard.GetImagePage())
            ChooseText(wizard);
        wizard.PressButton(PSBTN_NEXT);
        // Read after the press, so a refused Next shows up as the id of the same page again, and a
        // wrong turn shows where it happened.
        passed.push_back(ActiveId(wizard));
    }
    return passed;
}

// Puts text in the boxes of the product now shown. Nothing is judged until Next is pressed, which
// is also when a price takes its stored form: "4" typed here is written as "4.00".
void TypeItem(W& wizard, const char* name, const char* price)
{
    wizard.GetItemPage().GetNameBox()->setCurrentText(QString::fromUtf8(name));
    wizard.GetItemPage().GetPriceBox()->setCurrentText(QString::fromUtf8(price));
}

NameValueList List(const std::vector<std::pair<const char16_t*, const char16_t*>>& pairs)
{
    NameValueList values;
    for (const auto& [name, value] : pairs)
        values.AppendValue(name, value);
    return values;
}

} // namespace

// The kinds each mode offers and where Next leads; a preset repeating kind
// (the mend) stays with no button ticked and follows its own sequence.
TEST(MalsButtonWizard, TheStartPageOffersTheKindsOfItsModeAndKeepsRepeatingKinds)
{
    // enabled is indexed by kind, 0 to 2, the kinds that have a button. kind is what the wizard
    // reports even with no button ticked, which is how a repeating kind survives a page that
    // cannot show it.
    struct Row
    {
        const char* what;
        bool linkOnly;
        int loadedKind; // -2: inserting
        std::vector<bool> enabled;
        int kind;
        bool noneTicked;
        UINT next; // 0: Finish on the start page
    };
    const std::vector<Row> rows{
        {"inserting", false, -2, {true, true, true}, K::AddForm, false, W::ImagePage},
        {"hyperlink dialog", true, K::AddLink, {false, true, true}, K::AddLink, false, W::ItemPage},
        {"editing a form", false, K::AddForm, {true, false, false}, K::AddForm, false, W::ImagePage},
        {"a view-basket link from the hyperlink dialog",
         true,
         K::ViewBasketLink,
         {false, true, true},
         K::ViewBasketLink,
         false,
         0},
        {"editing a repeating form",
         false,
         K::RepeatingForm,
         {false, false, false},
         K::RepeatingForm,
         true,
         W::ImagePage},
        {"editing a repeating link",
         false,
         K::RepeatingLink,
         {false, true, true},
         K::RepeatingLink,
         true,
         W::ImagePage},
        {"editing a repeating area",
         false,
         K::RepeatingArea,
         {false, false, false},
         K::RepeatingArea,
         true,
         W::MergeItemPage},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Site site;
        W wizard(&site.Document(), nullptr, row.linkOnly, false);
        // An empty value list with an action that names little more than the kind is enough here:
        // the start page is tested without any products. For -2 the wizard stays as constructed.
        if (row.loadedKind != -2) {
            ECommActionInfo action;
            action.m_nProvider = ECommActionInfo::Mals;
            action.m_nButtonType = row.loadedKind;
            // Whatever the name suggests, true goes with the site's account: the account test
            // expects this flag to equal the state of the site default box. Next then needs no
            // store id or domain, so the rows test the kind alone.
            action.m_bMalsUseAlternateStoreId = true;
            wizard.LoadFromLinkAction(NameValueList(), action);
        }
        RunThenCancel(wizard, [&](W& shown) {
            std::vector<bool> enabled;
            bool ticked = false;
            for (int kind = 0; kind < 3; ++kind) {
                enabled.push_back(shown.GetStartPage().GetKindButton(kind)->isEnabled());
                ticked = ticked || shown.GetStartPage().GetKindButton(kind)->isChecked();
            }
            EXPECT_EQ(enabled, row.enabled);
            EXPECT_EQ(shown.GetButtonKind(), row.kind);
            EXPECT_EQ(ticked, !row.noneTicked);
            const DWORD buttons = shown.GetWizardButtons();
            // A view-basket link has no products to fill in. From the hyperlink dialog, which has
            // no image page either, the start page is therefore the last one, and there is no Next
            // to press.
            if (row.next == 0) {
                EXPECT_TRUE(buttons & PSWIZB_FINISH);
                return;
            }
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(ActiveId(shown), row.next);
        });
    }
    Site site;
    // The last constructor argument asks for a repeating form while inserting, so the kind is
    // preset with no action loaded.
    W wizard(&site.Document(), nullptr, false, false, true);
    RunThenCancel(wizard, [](W& shown) { EXPECT_EQ(shown.GetButtonKind(), K::RepeatingForm); });
}

// The object's own account needs both a store id and a domain; the domain
// is remembered, the store id kept in its history. The site's account
// needs neither.
TEST(MalsButtonWizard, AnOwnAccountNeedsAStoreIdAndADomain)
{
    struct Row
    {
        bool siteDefault;
        const char* storeId;
        const char* domain;
        bool refused;
    };
    // The first two rows each lack one half of the account. The third has both, with spaces around
    // the id that must be gone when it is saved: " OWN2 " becomes "OWN2". The fourth leaves both
    // empty, which passes because the site's account is used.
    for (const Row& row : std::vector<Row>{{false, "", "ww4.aitsafe.com", true},
                                           {false, "OWN2", "", true},
                                           {false, " OWN2 ", "ww7.aitsafe.com", false},
                                           {true, "", "", false}}) {
        SCOPED_TRACE(std::string(row.storeId) + "@" + row.domain);
        Site site;
        W wizard(&site.Document(), nullptr, true, false);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            MalsButtonWizStart& page = shown.GetStartPage();
            page.GetSiteDefaultBox()->setChecked(row.siteDefault);
            EXPECT_EQ(page.GetStoreIdBox()->isEnabled(), !row.siteDefault);
            EXPECT_EQ(page.GetDomainBox()->count(), 12);
            // Setting text from code works on a disabled box too, so the site default row really
            // has empty fields when Next is pressed.
            page.GetStoreIdBox()->setCurrentText(QString::fromUtf8(row.storeId));
            page.GetDomainBox()->setCurrentText(QString::fromUtf8(row.domain));
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(shown.GetActivePage() == &page, row.refused);
        });
        // A refused page was never left, so there are no saved values to look at.
        if (row.refused) {
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{MalsButtonWizStart::IDS_ENTER_ACCOUNT});
            continue;
        }
        EXPECT_TRUE(boxes.GetShown().empty());
        ECommActionInfo action;
        // Read from the wizard's fields after Cancel: Next had already stored the start page in
        // them. The remembered domain and the store id history are expected as well, so they don't
        // wait for Finish.
        wizard.GetFields().SaveStart(action);
        EXPECT_EQ(action.m_bMalsUseAlternateStoreId, row.siteDefault);
        if (!row.siteDefault) {
            EXPECT_EQ(Str(action.m_strMalsAlternateStoreId), "OWN2");
            EXPECT_EQ(Str(VCAppRegistry::User()->GetString(u"Web", u"MalsDomain")), "ww7.aitsafe.com");
            EXPECT_EQ(VUIDlgUtils::LoadHistory(u"Web", u"MalsStoreId%d", 1), std::vector<CString>{u"OWN2"});
        }
    }
}

// Prices in double precision over the whole text, 0 and above (the mend
// for 150000.01 and "2,50"); shipping units that are no number are refused
// at their box (the mend), an empty box means none; a link's product needs
// a name, a form's does not.
TEST(MalsButtonWizard, TheItemPageChecksNamePriceAndShippingUnits)
{
    // refusal is the id of the message expected, 0 when the page lets the product through. stored
    // is the price as kept in the fields, null for refused rows.
    struct Row
    {
        bool form;
        const char* name;
        const char* price;
        const char* units;
        UINT refusal;
        const char* stored;
    };
    // 150000.01 shows the need for double precision: the nearest single-precision number is
    // 150000.015625, which would print as 150000.02. "2,50" shows that the whole text must be a
    // number, since reading just its start would accept it as 2.
    const std::vector<Row> rows{
        {false, "Tea", "5", "", 0, "5.00"},
        {false, "Tea", "0", " 2.5 ", 0, "0.00"},
        {false, "Tea", "150000.01", "", 0, "150000.01"},
        {true, "", "3", "", 0, "3.00"},
        {false, "", "3", "", MalsButtonWizItem::IDS_ENTER_NAME, nullptr},
        {false, "Tea", "-1", "", MalsButtonWizItem::IDS_ENTER_PRICE, nullptr},
        {false, "Tea", "word", "", MalsButtonWizItem::IDS_ENTER_PRICE, nullptr},
        {false, "Tea", "2,50", "", MalsButtonWizItem::IDS_ENTER_PRICE, nullptr},
        {false, "Tea", "2", "abc", MalsButtonWizItem::IDS_ENTER_NUMBER, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + "/" + row.price + "/" + row.units);
        Site site;
        W wizard(&site.Document(), nullptr, !row.form, false);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            // A form passes the start and image pages to reach the item page; a link from the
            // hyperlink dialog has no image page, so one press is enough.
            PressNext(shown, row.form ? 2 : 1);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
            TypeItem(shown, row.name, row.price);
            shown.GetItemPage().GetShippingUnitsBox()->setCurrentText(QString::fromUtf8(row.units));
            shown.PressButton(PSBTN_NEXT);
            if (row.refusal) {
                EXPECT_EQ(shown.GetActivePage(), &shown.GetItemPage());
                // Returning here also keeps the null stored price of a refused row out of the
                // string comparison below.
                return;
            }
            // A link goes from the product straight to its quantity. The description and options
            // pages belong to forms.
            EXPECT_EQ(ActiveId(shown), row.form ? W::DescriptionPage : W::QuantityPage);
            EXPECT_EQ(Str(shown.GetFields().m_Items[0].m_strPrice), row.stored);
            EXPECT_EQ(Str(shown.GetFields().m_Items[0].m_strShippingUnits),
                      QString::fromUtf8(row.units).trimmed().toStdString());
        });
        if (row.refusal)
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.refusal});
        else
            EXPECT_TRUE(boxes.GetShown().empty());
    }
}

// A link from the hyperlink dialog: two products through item and quantity
// pages, the third slot left out, then the extra settings page with
// Finish; Back retraces the items. The list carries the cart's fields.
TEST(MalsButtonWizard, AHyperlinkDialogLinkRunsTheItemLoopAndWritesItsFields)
{
    Site site;
    NameValueList values;
    ECommActionInfo action;
    action.m_nProvider = ECommActionInfo::Mals;
    action.m_nButtonType = K::AddLink;
    action.m_bMalsUseAlternateStoreId = true;
    // The callback ends on the extra settings page, and ID_WIZFINISH then finishes the wizard from
    // there.
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        shown.PressButton(PSBTN_NEXT);
        TypeItem(shown, "Tea", "4");
        EXPECT_FALSE(shown.GetItemPage().GetAdditionalBox()->isVisible());
        // The item page is used once per product, so the page id alone doesn't say which product
        // is shown; the current item, counted from 0, does.
        EXPECT_EQ(PressNext(shown, 2), (std::vector<UINT>{W::QuantityPage, W::ItemPage}));
        EXPECT_EQ(shown.GetCurrentItem(), 1);
        // A further product starts out with the name of the one before it, so the test types over
        // it.
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Tea"));
        // The tick is what takes this slot into use and makes Next lead to its quantity page. The
        // third slot is left unticked, and Next goes from it to the extra settings page instead.
        shown.GetItemPage().GetAdditionalBox()->setChecked(true);
        TypeItem(shown, "Cup", "2.5");
        shown.PressButton(PSBTN_NEXT);
        // A link's quantity is fixed: its option list is not offered.
        EXPECT_FALSE(shown.GetQuantityPage().GetOptionList()->isEnabled());
        // The list position is the value written: entry 2 becomes "noqty2" with value "2". The
        // first product keeps entry 0 and gets no such field.
        shown.GetQuantityPage().GetHandlingList()->setCurrentIndex(2);
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetCurrentItem(), 2);
        EXPECT_EQ(PressNext(shown, 1), std::vector<UINT>{W::ExtraPage});
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_FINISH);
        // Back: the unused slot, then item 1's quantity and item pages, then
        // item 0's quantity page.
        std::vector<UINT> back;
        for (int i = 0; i < 4; ++i) {
            shown.PressButton(PSBTN_BACK);
            // Page and product are packed into one number, page id times 100 plus the item index,
            // so that one comparison checks both at each step back.
            back.push_back(ActiveId(shown) * 100 + static_cast<UINT>(shown.GetCurrentItem()));
        }
        EXPECT_EQ(back, (std::vector<UINT>{W::ItemPage * 100 + 2, W::QuantityPage * 100 + 1,
                                           W::ItemPage * 100 + 1, W::QuantityPage * 100 + 0}));
        // From item 0's quantity page the four presses pass item 1, its quantity, the unused slot
        // and the extra settings page. This works only if going back has kept the ticks.
        PressNext(shown, 4);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetExtraPage());
        // Looked up by its text, so the test holds no list position for it. The order is checked
        // on its own, with German below Finnish.
        int german = shown.GetExtraPage().GetLanguageList()->findText(QStringLiteral("German"));
        ASSERT_GE(german, 0);
        EXPECT_GT(german, shown.GetExtraPage().GetLanguageList()->findText(QStringLiteral("Finnish")));
        shown.GetExtraPage().GetLanguageList()->setCurrentIndex(german);
        shown.GetExtraPage().GetContinueBox()->setCurrentText(QStringLiteral(" example.com/shop "));
    });
    // values and action go in as the link to edit and come back with the result; the reopened
    // wizard below loads the same two.
    ASSERT_TRUE(ECommObjectEditor::EditLinkAction(&site.Document(), nullptr, values, action));
    // Slot i writes its fields with number i + 1, so the unused third slot leaves no "product3[]".
    // Prices have two decimals, the untouched quantity is 1, and the return address has lost the
    // spaces it was typed with.
    EXPECT_EQ(PairsOf(values), (Pairs{{"currency", ""},
                                      {"product1[]", "Tea"},
                                      {"price1", "4.00"},
                                      {"qty1", "1"},
                                      {"product2[]", "Cup"},
                                      {"price2", "2.50"},
                                      {"qty2", "1"},
                                      {"noqty2", "2"},
                                      {"return", "example.com/shop"},
                                      {"lg", "7"}}));
    EXPECT_EQ(Str(action.m_strDescription), "Add multiple items to cart");
    // Must be read before the second Site is built, because its constructor points the registry at
    // new, empty files.
    EXPECT_EQ(Str(VCAppRegistry::User()->GetString(u"Web", u"MalsLanguage")), "7");
    // Reopened, "lg" 7 selects German again.
    Site again;
    W wizard(&again.Document(), nullptr, true, false);
    wizard.LoadFromLinkAction(values, action);
    RunThenCancel(wizard, [](W& shown) {
        // Six presses: item and quantity pages for both products, the unused third slot, then the
        // extra settings page.
        PressNext(shown, 6);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetExtraPage());
        EXPECT_EQ(shown.GetExtraPage().GetLanguageList()->currentText(), QStringLiteral("German"));
    });
}

// Default quantity 0 is refused unless the customer types it; "Set" puts
// a band in order and does nothing for a word; the bands text is written.
TEST(MalsButtonWizard, TheQuantityPageChecksTheQuantityAndKeepsTheBands)
{
    struct Row
    {
        const char* quantity;
        int option; // entry of the option list
        bool refused;
    };
    // "0" is refused with entry 0, where the quantity is the wizard's to give, and accepted with
    // entry 1, where the customer types it. "x" is no number, and "3" is fine as it stands.
    for (const Row& row :
         std::vector<Row>{{"0", 0, true}, {"x", 0, true}, {"0", 1, false}, {"3", 0, false}}) {
        SCOPED_TRACE(std::string(row.quantity) + "/" + std::to_string(row.option));
        Site site;
        W wizard(&site.Document(), nullptr, false, false);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            PressNext(shown, 2);
            TypeItem(shown, "Tea", "6");
            PressNext(shown, 3);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetQuantityPage());
            MalsButtonWizQuantity& page = shown.GetQuantityPage();
            EXPECT_EQ(page.GetOptionList()->count(), 3) << "a form offers the check box";
            page.GetQuantityEdit()->setText(QString::fromUtf8(row.quantity));
            page.GetOptionList()->setCurrentIndex(row.option);
            page.GetUseBreaksCheck()->setChecked(true);
            // The price of a new band starts as the product's own, already in its stored form: "6"
            // was typed on the item page.
            EXPECT_EQ(page.GetBreakPriceBox()->currentText(), QStringLiteral("6.00"));
            // Given out of order, with one bad limit and one bad price. OnSet drops "word" and the
            // price "x", so three of the five entries reach the list.
            for (const auto& [upTo, price] : std::vector<std::pair<const char*, const char*>>{
                     {"50", "4"}, {"10", "5"}, {"word", "3"}, {"30", "x"}, {"20", "4.5"}}) {
                page.GetUpToEdit()->setText(QString::fromUtf8(upTo));
                page.GetBreakPriceBox()->setCurrentText(QString::fromUtf8(price));
                page.OnSet();
            }
            EXPECT_EQ(page.GetBreaksList()->topLevelItemCount(), 3);
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(shown.GetActivePage() == &page, row.refused);
            // The page takes upper limits, but the field holds the width of each band. Limits 10,
            // 20 and 50 become 10, then 20 - 10 = 10, then 50 - 20 = 30, each followed by its
            // price.
            if (!row.refused)
                EXPECT_EQ(Str(shown.GetFields().m_Items[0].m_PriceBreaks.m_strPriceBands),
                          "10,5.00:10,4.50:30,4.00");
        });
        if (row.refused)
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{MalsButtonWizQuantity::IDS_ENTER_QUANTITY});
    }
}

// A product without a name needs an option; two price-changing options
// are refused, one with ordinary ones passes.
TEST(MalsButtonWizard, TheOptionsPageChecksNameAndPriceChangingOptions)
{
    // The length of options is the number of slots filled, from slot 0 up. A refusal of 0 means
    // the quantity page must open.
    struct Row
    {
        const char* name;
        std::vector<bool> options; // present slots, true: price-changing
        UINT refusal;
    };
    const std::vector<Row> rows{
        {"", {}, MalsButtonWizOptions::IDS_NAME_OR_OPTION},
        {"", {false}, 0},
        {"Tea", {}, 0},
        {"Tea", {true, true}, MalsButtonWizOptions::IDS_ONE_PRICE_CHANGE},
        {"Tea", {true, false, false}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " with " + std::to_string(row.options.size()));
        Site site;
        W wizard(&site.Document(), nullptr, false, false);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            PressNext(shown, 2);
            // The name may be empty at this point: a form's item page lets it pass, and the
            // options page is where a product with neither name nor option is stopped.
            TypeItem(shown, row.name, "6");
            PressNext(shown, 1);
            MalsItem& item = shown.GetFields().m_Items[0];
            for (std::size_t slot = 0; slot < row.options.size(); ++slot) {
                // Presence is held apart from the option's data, so a slot needs its flag as well
                // as its type. All this is set while the description page is open, one Next ahead
                // of the options page.
                item.m_OptionPresent[slot] = true;
                item.m_Options[slot].m_nType = ECommOptionInfo::Combo;
                item.m_Options[slot].m_bPriceChange = row.options[slot];
            }
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetOptionsPage());
            // The first Next opened the options page; this one makes it check the product.
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(ActiveId(shown), row.refusal ? UINT(W::OptionsPage) : UINT(W::QuantityPage));
        });
        if (row.refusal)
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.refusal});
        else
            EXPECT_TRUE(boxes.GetShown().empty());
    }
}

// An add-to-basket form made in the wizard, placed, reopened through the
// edit command, changed and finished is one undo step; Cancel changes
// nothing.
TEST(MalsButtonWizard, AnAddToBasketFormIsBuiltThenEditedAsOneStep)
{
    Site site;
    DornelDoc& document = site.Document();
    // Tests that go on to call CreateObject pass a spread, while those that stop at the pages or
    // the fields pass null.
    W wizard(&document, document.GetSpreadOfPage(0), false, false);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        PressNext(shown, 2);
        TypeItem(shown, "Tea", "6");
        // The code and the symbol are stored in different places: the code's list entry, 2, is
        // written as the "currency" field and remembered in the registry, while the symbol is
        // found in the action info alone.
        shown.GetItemPage().GetCurrencyCodeBox()->setCurrentIndex(2);
        shown.GetItemPage().GetCurrencySymbolBox()->setCurrentText(QStringLiteral("\u00a3"));
        EXPECT_EQ(PressNext(shown, 3),
                  (std::vector<UINT>{W::DescriptionPage, W::OptionsPage, W::QuantityPage}));
        // Entry 1 gives the customer an edit box for the quantity, entry 2 a check box. In both
        // cases the control carries the quantity, which is why the expected list has no "qty1" or
        // "qty2".
        shown.GetQuantityPage().GetOptionList()->setCurrentIndex(1);
        PressNext(shown, 1);
        ASSERT_EQ(shown.GetCurrentItem(), 1);
        shown.GetItemPage().GetAdditionalBox()->setChecked(true);
        TypeItem(shown, "Cup", "2");
        PressNext(shown, 3);
        shown.GetQuantityPage().GetOptionList()->setCurrentIndex(2);
        shown.GetQuantityPage().GetInitiallySelectedBox()->setChecked(true);
        EXPECT_EQ(PressNext(shown, 3), (std::vector<UINT>{W::ItemPage, W::ExtraPage, W::LayoutPage}));
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_FINISH);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    auto* form = dynamic_cast<ECommFormObject*>(wizard.CreateObject());
    ASSERT_TRUE(form);
    const Pairs first{{"currency", "2"},
                      {"product1[]", "Tea"},
                      {"price1", "6.00"},
                      {"product2[]", "Cup"},
                      {"price2", "2.00"}};
    EXPECT_EQ(PairsOf(form->GetNameValueList()), first);
    EXPECT_EQ(Str(form->GetECommActionInfo().m_strMalsCurrencySymbol), "\u00a3");
    EXPECT_EQ(Str(VCAppRegistry::User()->GetString(u"Web", u"MalsCurrencyCode")), "2");
    // The layer takes the new form here. Where a test doesn't place the object, it has to delete
    // it, as the last test does through a unique_ptr.
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    VCCmdStack& stack = *document.GetCmdStack();
    // Counted once the form is on the page, so that the edits below are all that can change the
    // number.
    const int steps = stack.UndoSize();
    {
        // The block ends the cancelling script before the next one is set up for the second edit.
        ScriptedDialogs cancel;
        cancel.AnswerCancel();
        EXPECT_FALSE(ECommObjectEditor::EditECommForm(*form));
        EXPECT_EQ(stack.UndoSize(), steps);
        EXPECT_EQ(PairsOf(form->GetNameValueList()), first);
    }
    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_EQ(shown.GetButtonKind(), K::AddForm);
        PressNext(shown, 2);
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Tea"));
        shown.GetItemPage().GetStockCodeBox()->setCurrentText(QStringLiteral("T1"));
        PressNext(shown, 3);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetQuantityPage());
        // Neither quantity control has a field in the value list, so the wizard has to recover the
        // choice from the form itself.
        EXPECT_EQ(shown.GetQuantityPage().GetOptionList()->currentIndex(), 1) << "the edit box is kept";
        PressNext(shown, 1);
        ASSERT_EQ(shown.GetCurrentItem(), 1);
        PressNext(shown, 3);
        EXPECT_EQ(shown.GetQuantityPage().GetOptionList()->currentIndex(), 2) << "the check box is kept";
        EXPECT_TRUE(shown.GetQuantityPage().GetInitiallySelectedBox()->isChecked());
        // Stops at the layout page however many pages lie between. The limit of 6 ends the loop if
        // a page keeps refusing Next.
        for (int i = 0; i < 6 && shown.GetActivePage() != &shown.GetLayoutPage(); ++i)
            PressNext(shown, 1);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetLayoutPage());
    });
    ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    // The stock code takes its place between product and price rather than at the end of the list.
    // The rest matches the first list.
    EXPECT_EQ(PairsOf(form->GetNameValueList()), (Pairs{{"currency", "2"},
                                                        {"product1[]", "Tea"},
                                                        {"scode1", "T1"},
                                                        {"price1", "6.00"},
                                                        {"product2[]", "Cup"},
                                                        {"price2", "2.00"}}));
    // The same form pointer is read before the edit, after it and after Undo: the form is changed
    // in place, whereas an edited button is replaced by a new object.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(PairsOf(form->GetNameValueList()), first);
}

// A database record starts on the item page without Back, names its
// fields without numbers, and ends on the quantity page.
TEST(MalsButtonWizard, ADatabaseRecordRunsOnceWithUnnumberedFields)
{
    Site site;
    // The fourth constructor argument selects the database record mode, which holds a single
    // product and has no start or image page.
    W wizard(&site.Document(), nullptr, false, true);
    // QuantityStyle is the entry of the quantity page's option list, here 1, the box in which the
    // customer types.
    wizard.LoadFromRecord(
        List({{u"product", u"Tea"}, {u"price", u"6.00"}, {u"qty", u"5"}, {u"QuantityStyle", u"1"}}));
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        EXPECT_FALSE(shown.GetWizardButtons() & PSWIZB_BACK);
        EXPECT_EQ(PressNext(shown, 3),
                  (std::vector<UINT>{W::DescriptionPage, W::OptionsPage, W::QuantityPage}));
        // Two entries, where a form has three: the check box is not offered for a record.
        EXPECT_EQ(shown.GetQuantityPage().GetOptionList()->count(), 2);
        EXPECT_EQ(shown.GetQuantityPage().GetOptionList()->currentIndex(), 1);
        EXPECT_EQ(shown.GetQuantityPage().GetQuantityEdit()->text(), QStringLiteral("5"));
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_FINISH);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    NameValueList record;
    wizard.SaveToRecord(record);
    EXPECT_EQ(Str(record.GetValue(u"product")), "Tea");
    // Kept although the customer types the quantity, unlike in a form, whose list has no "qty1" in
    // that case. Here it is the number the box starts with, and QuantityStyle records the choice
    // beside it.
    EXPECT_EQ(Str(record.GetValue(u"qty")), "5");
    EXPECT_EQ(Str(record.GetValue(u"QuantityStyle")), "1");
    EXPECT_FALSE(record.HasValue(u"product1[]"));
}

// Editing a link: a slot that was not loaded leads on to the next loaded
// product, whose fields are written back with its own number.
TEST(MalsButtonWizard, EditingStepsOverAGapToTheNextLoadedItem)
{
    Site site;
    W wizard(&site.Document(), nullptr, true, false);
    ECommActionInfo action;
    action.m_nProvider = ECommActionInfo::Mals;
    action.m_nButtonType = K::AddLink;
    action.m_bMalsUseAlternateStoreId = true;
    // Numbers 1 and 3 load into slots 0 and 2, leaving slot 1 unused between them.
    wizard.LoadFromLinkAction(List({{u"product1[]", u"Tea"},
                                    {u"price1", u"3.00"},
                                    {u"product3[]", u"Pot"},
                                    {u"price3", u"20.00"},
                                    {u"qty3", u"2"}}),
                              action);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        // Item 0, its quantity, then the empty slot 1, which is still shown so that a product
        // could be added there.
        PressNext(shown, 3);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        EXPECT_EQ(shown.GetCurrentItem(), 1);
        EXPECT_FALSE(shown.GetItemPage().GetAdditionalBox()->isChecked());
        // Leaving the unticked slot skips its quantity page. As a later product was loaded, Next
        // goes to slot 2 rather than to the extra settings page.
        PressNext(shown, 1);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        EXPECT_EQ(shown.GetCurrentItem(), 2);
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Pot"));
        PressNext(shown, 1);
        EXPECT_EQ(shown.GetQuantityPage().GetQuantityEdit()->text(), QStringLiteral("2"));
        EXPECT_EQ(PressNext(shown, 2), (std::vector<UINT>{W::ItemPage, W::ExtraPage}));
        // The current item stays on the unused slot 3 while the extra settings page is shown,
        // which is what lets Back return to it.
        EXPECT_EQ(shown.GetCurrentItem(), 3);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    NameValueList written;
    ECommActionInfo writtenAction;
    wizard.SaveToLinkAction(written, writtenAction);
    // Numbers are not closed up when a slot is empty: the product from slot 2 is still number 3
    // and nothing is written for number 2.
    EXPECT_EQ(Str(written.GetValue(u"product3[]")), "Pot");
    EXPECT_EQ(Str(written.GetValue(u"qty3")), "2");
    EXPECT_FALSE(written.HasValue(u"product2[]"));
}

// A linked button reopened through the edit command: the shape gives way
// to the chosen picture carrying the changed link, as one undo step; the
// view-basket kind offers the "View Cart" pictures.
TEST(MalsButtonWizard, ALinkedButtonIsEditedAsOneStep)
{
    Site site;
    DornelDoc& document = site.Document();
    auto* button = new QuickShape;
    button->FitToRect(CRect(0, 0, 75000, 30000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(button, true);
    // The link is written by the same fields class the wizard uses, so the button starts with the
    // names and formats the wizard expects to read.
    MalsButtonFields fields;
    fields.m_nKind = K::AddLink;
    fields.m_Items[0].m_bInUse = true;
    fields.m_Items[0].m_strName = u"Tea";
    fields.m_Items[0].m_strPrice = u"3.00";
    NameValueList values;
    ECommActionInfo action;
    fields.WriteLinkFields(values, action);
    auto* link = new Hyperlink;
    link->SetECommAction(&values, &action);
    button->SetHyperlink(link);
    button->GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
    // A plain copy taken before the edit, to be compared with the button's link after Undo.
    const Pairs before = PairsOf(values);
    VCCmdStack& stack = *document.GetCmdStack();
    const int steps = stack.UndoSize();

    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_EQ(shown.GetButtonKind(), K::AddLink);
        // An existing link can't be turned into a form, so that kind is disabled, as it is for a
        // repeating link in the start page test.
        EXPECT_FALSE(shown.GetStartPage().GetKindButton(K::AddForm)->isEnabled());
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetImagePage());
        EXPECT_EQ(shown.GetImagePage().GetShownSet(), 0);
        PressNext(shown, 1);
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Tea"));
        shown.GetItemPage().GetPriceBox()->setCurrentText(QStringLiteral("4"));
        // One product, so the second item page is the unused slot, and leaving it unticked leads
        // to the extra settings page, the last one for a link.
        EXPECT_EQ(PressNext(shown, 3), (std::vector<UINT>{W::QuantityPage, W::ItemPage, W::ExtraPage}));
    });
    DNFilterManager filters;
    // The manager is a local of this test, so the shared pointer is set just for the edit and
    // cleared before the manager is destroyed.
    ModelServices::SetFilterManager(&filters);
    DrawObject* made = ECommObjectEditor::EditECommButton(ObjectLocation::OnPage(button));
    ModelServices::SetFilterManager(nullptr);
    // A new object has to come back, and it must carry over the shopping button mark that was set
    // on the old shape.
    ASSERT_TRUE(made && made != button);
    EXPECT_EQ(made->GetWebFormObjectInfo(false)->GetECommType(), WebFormObjectInfo::ECommStandaloneButton);
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    const Hyperlink* edited = made->GetHyperlink();
    ASSERT_TRUE(edited && edited->GetNameValueList() && edited->GetECommActionInfo());
    EXPECT_EQ(Str(edited->GetNameValueList()->GetValue(u"price1")), "4.00");
    EXPECT_EQ(edited->GetECommActionInfo()->m_nButtonType, K::AddLink);
    // The description names the product when there is one; with two products the hyperlink test
    // gets "Add multiple items to cart".
    EXPECT_EQ(Str(edited->GetECommActionInfo()->m_strDescription), "Add Tea to cart");
    // One Undo brings the old shape's link back with its old price, so replacing the shape and
    // changing the link are undone together.
    ASSERT_TRUE(stack.Undo());
    ASSERT_TRUE(button->GetHyperlink() && button->GetHyperlink()->GetNameValueList());
    EXPECT_EQ(PairsOf(*button->GetHyperlink()->GetNameValueList()), before);

    // A view-basket button shows the other set.
    Site other;
    W wizard(&other.Document(), nullptr, false, false);
    RunThenCancel(wizard, [](W& shown) {
        shown.GetStartPage().GetKindButton(K::ViewBasketLink)->click();
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetImagePage());
        EXPECT_EQ(shown.GetImagePage().GetShownSet(), 1);
        // With no products to enter, the picture is the last choice for a view-basket button and
        // the wizard can finish here.
        EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_FINISH);
    });
}

// A one-product form built through the pages, row by row: the fields the
// quantity and options pages add after the product's own, in order.
TEST(MalsButtonWizard, AFormsFieldsFollowItsQuantityAndOptionsPages)
{
    // An empty function means the page is passed untouched. priceCombo tells whether the form must
    // hold a combo box for a price-changing option.
    struct Row
    {
        const char* what;
        std::function<void(W&)> onOptions;
        std::function<void(MalsButtonWizQuantity&)> onQuantity;
        Pairs after; // after "qty1"
        bool priceCombo;
    };
    // Fixed options have no control in the form. Each is written as one more "product1[]" value
    // after the quantity, in slot order.
    const auto fixed = [](W& shown) {
        MalsItem& item = shown.GetFields().m_Items[0];
        for (const auto& [slot, value] : {std::pair{0, u"Green"}, std::pair{1, u"Large"}}) {
            item.m_OptionPresent[std::size_t(slot)] = true;
            item.m_Options[std::size_t(slot)].m_nType = ECommOptionInfo::Fixed;
            item.m_Options[std::size_t(slot)].m_strFixedValue = value;
        }
    };
    // The choice's value joins its name and its price, "Large:7.00". The customer picks it in the
    // form, so the value list stays as it would be without the option.
    const auto priced = [](W& shown) {
        MalsItem& item = shown.GetFields().m_Items[0];
        item.m_OptionPresent[0] = true;
        ECommOptionInfo& option = item.m_Options[0];
        option.m_nType = ECommOptionInfo::Combo;
        option.m_bPriceChange = true;
        WebFormComboItem choice;
        choice.m_strName = u"Large";
        choice.m_strValue = u"Large:7.00";
        option.m_Items.push_back(choice);
    };
    const std::vector<Row> rows{
        {"price bands from two rows",
         {},
         [](MalsButtonWizQuantity& page) {
             page.GetUseBreaksCheck()->setChecked(true);
             // Two limits, two bands: up to 10 is 10 wide and up to 50 is 50 - 10 = 40 wide, hence
             // "10,5.00:40,4.00".
             for (const auto& [upTo, price] : {std::pair{"10", "5"}, std::pair{"50", "4"}}) {
                 page.GetUpToEdit()->setText(QString::fromUtf8(upTo));
                 page.GetBreakPriceBox()->setCurrentText(QString::fromUtf8(price));
                 page.OnSet();
             }
         },
         {{"discountpr1", "10,5.00:40,4.00"}},
         false},
        {"quantity fixed in the checkout",
         {},
         [](MalsButtonWizQuantity& page) { page.GetHandlingList()->setCurrentIndex(1); },
         {{"noqty1", "1"}},
         false},
        {"quantity not displayed",
         {},
         [](MalsButtonWizQuantity& page) { page.GetHandlingList()->setCurrentIndex(2); },
         {{"noqty1", "2"}},
         false},
        {"fixed options after the name",
         fixed,
         {},
         {{"product1[]", "Green"}, {"product1[]", "Large"}},
         false},
        {"a price-changing option", priced, {}, {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Site site;
        W wizard(&site.Document(), site.Document().GetSpreadOfPage(0), false, false);
        ScriptedDialogs script;
        script.Answer(ID_WIZFINISH, [&](QWidget& window) {
            W& shown = Shown(window);
            PressNext(shown, 2);
            TypeItem(shown, "Tea", "6");
            PressNext(shown, 1);
            // The options page shows the item's options when it opens.
            if (row.onOptions)
                row.onOptions(shown);
            PressNext(shown, 2);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetQuantityPage());
            if (row.onQuantity)
                row.onQuantity(shown.GetQuantityPage());
            // The same three pages must follow whatever the row did: the unused second slot, the
            // extra settings and the layout.
            EXPECT_EQ(PressNext(shown, 3), (std::vector<UINT>{W::ItemPage, W::ExtraPage, W::LayoutPage}));
        });
        ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
        std::unique_ptr<ECommFormObject> form(dynamic_cast<ECommFormObject*>(wizard.CreateObject()));
        ASSERT_TRUE(form);
        // What the product gives by itself, with the untouched quantity of 1. Each row's own
        // fields go after it, so the order is checked along with the values.
        Pairs expected{{"currency", ""}, {"product1[]", "Tea"}, {"price1", "6.00"}, {"qty1", "1"}};
        expected.insert(expected.end(), row.after.begin(), row.after.end());
        EXPECT_EQ(PairsOf(form->GetNameValueList()), expected);
        ECommObjectVisitor items;
        // Gathers the form's controls by product, which is how the price-changing option is found,
        // since the value list doesn't show it.
        ECommObjectVisitor::CollectForm(items, *form);
        auto* combo = dynamic_cast<WebFormComboboxObject*>(items.GetItem(0).m_OptionCombo[0].GetDrawObject());
        EXPECT_EQ(combo != nullptr, row.priceCombo);
        // The control's name ties it to product 1, numbered from 1 like the fields, while the
        // visitor counts items from 0.
        if (combo)
            EXPECT_EQ(Str(combo->GetName()), "productpr1");
    }
}

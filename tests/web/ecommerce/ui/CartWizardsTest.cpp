/*
 * Drives the RomanCart and Mal's button wizards through scripted dialogs and checks what they
 * leave in merge areas, hyperlinks and product records. The tests loop over tables whose rows hold
 * a cart's expected values and the lambdas that need its concrete wizard class, so one test body
 * serves both carts. Each pass builds a fresh Site, then a wizard on its document, then the
 * scripts, and then calls DoModal, which runs the scripted lambda against the open window. The
 * wizards' remembered choices and the application registry are shared by the whole process, which
 * is why Site resets them on both entry and exit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include "document/DornelDoc.h"
#include "merge/MergeInSituCmd.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/mals/MalsKinds.h"
#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/ecommerce/ui/ECommButtonWizItemMerge.h"
#include "web/ecommerce/ui/ProductWizardRun.h"
#include "web/ecommerce/ui/mals/MalsButtonWizItem.h"
#include "web/ecommerce/ui/mals/MalsButtonWizItemMerge.h"
#include "web/ecommerce/ui/mals/MalsButtonWizStart.h"
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizItem.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizItemMerge.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizStart.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Goes through QString to UTF-8, so that gtest can compare and print the text as an ordinary
// std::string.
std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// Keeps the pairs in list order and keeps duplicates, so comparing two results checks the order of
// the parameters as well as their values.
Pairs PairsOf(const NameValueList& values)
{
    Pairs pairs;
    for (const auto& pair : values.GetPairs())
        pairs.emplace_back(Str(pair.first), Str(pair.second));
    return pairs;
}

// A site on the cart with an empty user registry of the test's own and the
// wizards' first-run memories.
class Site
{
public:
    explicit Site(int provider)
    {
        // Registry writes made during a test, such as the Mal's settings set in Carts, land in
        // this directory and not in the user's own file.
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        // The memories outlive any wizard, so without this a kind chosen for one cart or test
        // would become the starting kind in the next.
        Forget();
        ECommConfigInfo& config = *Document().GetECommConfig();
        // The store settings of both carts are filled in whichever one is under test; the provider
        // alone selects the cart.
        config.m_nProvider = provider;
        config.m_nRomanStoreId = 1234;
        config.m_strMalStoreId = u"SITE1";
        config.m_strMalsDomain = u"ww4.aitsafe.com";
    }
    ~Site()
    {
        // This body runs before the members are destroyed, so the registry has left the temporary
        // files by the time their directory goes.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
        Forget();
    }
    DornelDoc& Document() { return m_Fixture.GetDocument(); }
    QString File(const char* name) { return m_dir.File(QString::fromUtf8(name)); }

private:
    static void Forget()
    {
        // Assigning a default-constructed Memory puts back the state of a first run, for both
        // wizards whichever cart the site was for.
        RomanButtonWizard::Remembered() = RomanButtonWizard::Memory();
        MalsButtonWizard::Remembered() = MalsButtonWizard::Memory();
    }

    // Declared before the fixture and therefore destroyed after it, so the directory is still
    // there while the document is torn down.
    TempDir m_dir;
    DocumentFixture m_Fixture;
};

CString WriteDatabase(const QString& path, const QByteArray& bytes)
{
    // The QFile closes when the function returns, so the bytes are flushed to disk before a wizard
    // opens the database. A failed open is reported but does not stop the test.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return CString(path);
}

// What differs between the carts: the kinds, the database, the settings
// ticked on the database page and what each product's link gets.
struct Cart
{
    // Shown by SCOPED_TRACE, so that a failure inside the loop says which cart it belongs to.
    const char* name;
    int provider;
    int areaKind;
    int linkKind;
    QByteArray database;
    // Returns a new wizard that the caller must own. It also seeds the remembered kind, so it has
    // to be called after Site has been constructed, because the constructor clears that memory.
    std::function<ECommButtonWizard*(DornelDoc&, bool linkOnly)> make;
    // Called from inside the modal dialog, once the database page is the active one.
    std::function<void(ECommButtonWizard&)> chooseSettings;
    std::function<void(const MergeArea&)> checkArea;
    // What the link holds before the merge: only values that are the same for every product.
    Pairs repeatingLink;
    // One entry per database record, in the order of the records.
    std::vector<Pairs> linkPerProduct;
};

std::vector<Cart> Carts()
{
    std::vector<Cart> carts;
    // The two records cover both quantity cases: Mug's 2 reaches the link unchanged, while Cap's 0
    // comes out as 1. The basket settings are absent from the unmerged link and appear only in the
    // merged ones, since they are held by the area.
    carts.push_back(
        {"RomanCart", ECommActionInfo::Roman, RomanKinds::RepeatingArea, RomanKinds::RepeatingLink,
         "\"itemname\",\"price\",\"quantity\"\r\n\"Mug\",\"9.99\",\"2\"\r\n\"Cap\",\"5.00\",\"0\"\r\n",
         [](DornelDoc& document, bool linkOnly) -> ECommButtonWizard* {
             // The script never clicks a kind on the start page, so the kind has to be in the
             // memory before the constructor runs.
             RomanButtonWizard::Remembered().kind = linkOnly ? RomanKinds::RepeatingLink : RomanKinds::RepeatingArea;
             return new RomanButtonWizard(&document, document.GetSpreadOfPage(0), linkOnly, false);
         },
         [](ECommButtonWizard& wizard) {
             // The downcast holds because chooseSettings is only ever given the wizard made by the
             // same table row.
             auto& page = static_cast<RomanButtonWizard&>(wizard).GetMergeItemPage();
             page.GetClearBasketBox()->setChecked(true);
             page.GetDisplayBasketBox()->setChecked(false);
         },
         [](const MergeArea& area) {
             EXPECT_TRUE(area.m_bRomanClearBasket);
             EXPECT_FALSE(area.m_bRomanDisplayCart);
         },
         {{"storeid", "10000"}},
         {{{"storeid", "10000"},
           {"clearbasket", "yes"},
           {"displayCart", "no"},
           {"itemname", "Mug"},
           {"price", "9.99"},
           {"quantity", "2"}},
          {{"storeid", "10000"},
           {"clearbasket", "yes"},
           {"displayCart", "no"},
           {"itemname", "Cap"},
           {"price", "5.00"},
           {"quantity", "1"}}}});
    // The return address and language are already in the unmerged link because they come from the
    // registry, while the currency joins at the merge because it was chosen on the area's database
    // page.
    carts.push_back(
        {"Mal's", ECommActionInfo::Mals, MalsKinds::RepeatingArea, MalsKinds::RepeatingLink,
         "\"product\",\"price\",\"qty\"\r\n\"Tea\",\"4.00\",\"0\"\r\n\"Cup\",\"2.50\",\"3\"\r\n",
         [](DornelDoc& document, bool linkOnly) -> ECommButtonWizard* {
             MalsButtonWizard::Remembered().kind = linkOnly ? MalsKinds::RepeatingLink : MalsKinds::RepeatingArea;
             // The extra settings page, which the area does not show,
             // starts from the last ones used.
             VCAppRegistry::User()->Set(u"Web", u"MalsContinueURL", u"example.com/shop");
             // Written before the wizard is constructed, so the values are there whenever it reads
             // its starting settings. The same 7 is then expected in the area's language and in
             // each link's "lg".
             VCAppRegistry::User()->Set(u"Web", u"MalsLanguage", u"7");
             return new MalsButtonWizard(&document, document.GetSpreadOfPage(0), linkOnly, false);
         },
         [](ECommButtonWizard& wizard) {
             auto& mals = static_cast<MalsButtonWizard&>(wizard);
             // Index 2 is followed through the whole test: the area must hold the currency as "2",
             // and each merged link must carry the pair "currency", "2".
             mals.GetMergeItemPage().GetCurrencyCodeBox()->setCurrentIndex(2);
             // A repeating area has no form to show a price on.
             EXPECT_FALSE(mals.GetMergeItemPage().GetCurrencySymbolBox()->isEnabled());
         },
         [](const MergeArea& area) {
             EXPECT_EQ(Str(area.m_strCurrency), "2");
             EXPECT_EQ(Str(area.m_strMalsContinue), "example.com/shop");
             EXPECT_EQ(Str(area.m_strMalsLanguage), "7");
         },
         {{"return", "example.com/shop"}, {"lg", "7"}},
         // The link copies the product's "qty" as it stands.
         {{{"return", "example.com/shop"},
           {"lg", "7"},
           {"currency", "2"},
           {"product1[]", "Tea"},
           {"price1", "4.00"},
           {"qty1", "0"}},
          {{"return", "example.com/shop"},
           {"lg", "7"},
           {"currency", "2"},
           {"product1[]", "Cup"},
           {"price1", "2.50"},
           {"qty1", "3"}}}});
    return carts;
}

// The top-level objects of a class on the spread's layers, in order.
template <typename T> std::vector<T*> OnLayers(Spread* spread)
{
    // Looks only at direct children of layers, so a shape still nested inside a merge area is not
    // found. The pointers stay owned by the document.
    std::vector<T*> found;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* object = dynamic_cast<T*>(child))
                found.push_back(object);
    return found;
}

} // namespace

// Each cart's repeating area: the start page leads straight to the
// database page, which finishes; the area is built over the database
// chosen there with the cart's settings in its merge part. A repeating
// link from the hyperlink dialog carries nothing of a product until the
// merge, which makes it each product's own add-to-basket link with the
// area's settings.
TEST(CartRepeatingArea, TheWizardBuildsAnAreaWhoseLinksTakeEachProduct)
{
    for (const Cart& cart : Carts()) {
        SCOPED_TRACE(cart.name);
        // Declared before the wizards so that it is destroyed after them; they hold a pointer to
        // its document.
        Site site(cart.provider);
        DornelDoc& document = site.Document();
        const CString database = WriteDatabase(site.File("products.vdb"), cart.database);
        std::unique_ptr<ECommButtonWizard> wizard(cart.make(document, false));
        ScriptedFileDialogs files;
        // Queued before the dialog opens, because OnBrowse asks for the path while DoModal is
        // still running.
        files.AnswerPath(database);
        ScriptedMessageBoxes boxes;
        ScriptedDialogs script;
        script.Answer(ID_WIZFINISH, [&](QWidget& window) {
            auto& shown = static_cast<ECommButtonWizard&>(window);
            shown.PressButton(PSBTN_NEXT);
            auto* page = dynamic_cast<ECommButtonWizItemMerge*>(shown.GetActivePage());
            // An ASSERT inside a lambda leaves only the lambda. DoModal still returns and the test
            // carries on, so the checks after it have to stand on their own.
            ASSERT_NE(page, nullptr);
            // Finish without Next shows that this is the last page for an area: the one press of
            // Next above was the whole route.
            EXPECT_TRUE(shown.GetWizardButtons() & PSWIZB_FINISH);
            EXPECT_FALSE(shown.GetWizardButtons() & PSWIZB_NEXT);
            page->OnBrowse();
            // The box shows the bare file name, while the finished area is checked further down
            // against the full path.
            EXPECT_EQ(page->GetDataSourceBox()->text(), QStringLiteral("products.vdb"));
            cart.chooseSettings(shown);
        });
        ASSERT_EQ(wizard->DoModal(), ID_WIZFINISH);
        EXPECT_TRUE(boxes.GetShown().empty());
        // Finishing the dialog builds nothing yet; the area comes into being in CreateObject, and
        // GetBuiltOther reports it from then on.
        EXPECT_EQ(wizard->GetBuiltOther(), nullptr);
        auto* area = dynamic_cast<MergeArea*>(wizard->CreateObject());
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(wizard->GetBuiltOther(), area);
        EXPECT_EQ(area->m_nCartProvider, cart.provider);
        ASSERT_NE(area->GetProvider(), nullptr);
        EXPECT_EQ(area->GetProvider()->GetFilename(), database);
        cart.checkArea(*area);
        Spread* spread = document.GetSpreadOfPage(0);
        // The area must be on the spread before the merge command runs, since the command is given
        // only the document.
        spread->GetNextLayer()->AddObject(area, true);
        // The rectangle is 300000 wide and 100000 high, which leaves ample room for the 20000 by
        // 10000 button added later.
        area->FitToRect(CRect(36000, 36000, 336000, 136000), true);
        area->GetLayoutManager().SetExtendPage(true);

        // The repeating link, from the hyperlink dialog's wizard.
        std::unique_ptr<ECommButtonWizard> linkWizard(cart.make(document, true));
        ScriptedDialogs linkScript;
        linkScript.Answer(ID_WIZFINISH, [](QWidget& window) {
            // Finish is offered on the page the wizard opens with, so a repeating link needs no
            // press of Next.
            EXPECT_TRUE(static_cast<ECommButtonWizard&>(window).GetWizardButtons() & PSWIZB_FINISH);
        });
        ASSERT_EQ(linkWizard->DoModal(), ID_WIZFINISH);
        NameValueList values;
        ECommActionInfo action;
        linkWizard->SaveToLinkAction(values, action);
        EXPECT_EQ(action.m_nButtonType, cart.linkKind);
        EXPECT_EQ(Str(action.m_strDescription), "Repeating Add to Basket");
        EXPECT_EQ(PairsOf(values), cart.repeatingLink);
        auto* button = new QuickShape;
        // The label is how the merged copies are recognised among the other shapes on the layers.
        button->SetLabel(CString(u"buy"));
        button->SetSize(CSize(20000, 10000));
        auto* link = new Hyperlink;
        link->SetECommAction(&values, &action);
        button->SetHyperlink(link);
        area->AddObject(button, true);

        // The merge replaces the area with its results: afterwards no merge area is found on the
        // spread, and the button's copies are top-level objects that OnLayers can see.
        Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&document, nullptr))->Do();
        EXPECT_EQ(FindMergeArea(spread), nullptr);
        std::vector<Pairs> merged;
        for (QuickShape* shape : OnLayers<QuickShape>(spread)) {
            if (shape->GetLabel() != CString(u"buy"))
                continue;
            const Hyperlink* made = shape->GetHyperlink();
            ASSERT_TRUE(made && made->GetNameValueList() && made->GetECommActionInfo());
            // The button went in with the cart's repeating kind, so a 1 here shows that the merge
            // rewrote the action as well as the values.
            EXPECT_EQ(made->GetECommActionInfo()->m_nButtonType, 1) << "an ordinary add-to-basket link";
            merged.push_back(PairsOf(*made->GetNameValueList()));
        }
        // Compares the number of links, their order and the order of pairs inside each, so a
        // skipped or repeated record fails as surely as a wrong value.
        EXPECT_EQ(merged, cart.linkPerProduct);
    }
}

// Cancel on the database page builds nothing, and Finish there wants a
// database first.
TEST(CartRepeatingArea, FinishWantsADatabaseAndCancelBuildsNothing)
{
    for (const Cart& cart : Carts()) {
        SCOPED_TRACE(cart.name);
        Site site(cart.provider);
        std::unique_ptr<ECommButtonWizard> wizard(cart.make(site.Document(), false));
        ScriptedMessageBoxes boxes;
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            auto& shown = static_cast<ECommButtonWizard&>(window);
            shown.PressButton(PSBTN_NEXT);
            CPropertyPage* page = shown.GetActivePage();
            // No database has been chosen, so Finish must be refused: the page stays active and
            // the dialog stays open until the scripted Cancel closes it.
            shown.PressButton(PSBTN_FINISH);
            EXPECT_EQ(shown.GetActivePage(), page);
        });
        EXPECT_EQ(wizard->DoModal(), IDCANCEL);
        // Comparing the whole list means the prompt must appear exactly once, with no other
        // message before or after it.
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommButtonWizItemMerge::IDS_CHOOSE_DATABASE});
        EXPECT_EQ(wizard->GetBuiltOther(), nullptr);
    }
}

// The product editor's wizard is each cart's own, in database item mode:
// it starts on the item page with the record loaded, and Finish writes the
// record's columns back; Cancel leaves the record as it was.
TEST(CartProductWizard, EachCartsWizardFillsTheRecord)
{
    struct Row
    {
        const char* name;
        int provider;
        // Types the same edits whether the dialog will be finished or cancelled, so an unchanged
        // record after Cancel shows that they were discarded.
        std::function<void(QWidget&)> type;
        // The carts use different columns for the product's name, whereas "price" is common to
        // both.
        const char16_t* nameColumn;
    };
    const std::vector<Row> rows{
        {"RomanCart", ECommActionInfo::Roman,
         [](QWidget& window) {
             auto& shown = static_cast<RomanButtonWizard&>(window);
             ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
             EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Kettle"));
             shown.GetItemPage().GetNameBox()->setCurrentText(QStringLiteral("Teapot"));
             // Typed with one decimal on purpose: the record must come back with "12.50", so the
             // wizard formats the price as well as copying it.
             shown.GetItemPage().GetPriceBox()->setCurrentText(QStringLiteral("12.5"));
         },
         u"itemname"},
        {"Mal's", ECommActionInfo::Mals,
         [](QWidget& window) {
             auto& shown = static_cast<MalsButtonWizard&>(window);
             ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
             EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Kettle"));
             shown.GetItemPage().GetNameBox()->setCurrentText(QStringLiteral("Teapot"));
             shown.GetItemPage().GetPriceBox()->setCurrentText(QStringLiteral("12.5"));
         },
         u"product"},
    };
    for (const Row& row : rows) {
        for (const int answer : {int(ID_WIZFINISH), int(IDCANCEL)}) {
            SCOPED_TRACE(std::string(row.name) + (answer == ID_WIZFINISH ? " Finish" : " Cancel"));
            Site site(row.provider);
            NameValueList record;
            record.SetValue(row.nameColumn, u"Kettle");
            record.SetValue(u"price", u"3.00");
            // A copy taken before the wizard runs, to compare with after Cancel.
            const Pairs before = PairsOf(record);
            ScriptedMessageBoxes boxes;
            ScriptedDialogs script;
            script.Answer(answer, [&](QWidget& window) {
                auto& shown = static_cast<ECommButtonWizard&>(window);
                EXPECT_EQ(shown.GetCurrentItem(), 0);
                // No Back button means that the item page is the wizard's first page in this mode,
                // not one reached from a start page.
                EXPECT_FALSE(shown.GetWizardButtons() & PSWIZB_BACK);
                row.type(window);
                // Presses Next until the active page stops changing, so the loop needs no page
                // count for either cart. With pages A and B, the first press moves from A to B,
                // the second leaves B in place, and the loop ends. Starting from null guarantees a
                // first press.
                for (const CPropertyPage* was = nullptr; shown.GetActivePage() != was;) {
                    was = shown.GetActivePage();
                    shown.PressButton(PSBTN_NEXT);
                }
            });
            const bool made = RunProductWizard(&site.Document(), row.provider, record, false, nullptr);
            EXPECT_EQ(made, answer == ID_WIZFINISH);
            // Also catches a page that refused Next with a message, which would end the paging
            // loop early.
            EXPECT_TRUE(boxes.GetShown().empty());
            if (!made) {
                EXPECT_EQ(PairsOf(record), before);
                continue;
            }
            EXPECT_EQ(Str(record.GetValue(row.nameColumn)), "Teapot");
            EXPECT_EQ(Str(record.GetValue(u"price")), "12.50");
        }
    }
    // A provider without a wizard gives no record.
    Site site(ECommActionInfo::Roman);
    NameValueList record;
    // The document is configured for RomanCart, so the refusal comes from the provider number
    // passed in and not from the site's settings.
    EXPECT_FALSE(RunProductWizard(&site.Document(), 9, record, true, nullptr));
}

// A repeating link edited from the hyperlink dialog keeps its kind, with no
// choice ticked; the next insertion starts from the kind last chosen on a
// button, not from the repeating one.
TEST(CartStartPage, AKeptRepeatingKindIsNotTheNextInsertionsChoice)
{
    struct Row
    {
        const char* name;
        int provider;
        int repeatingLink;
        // Unlike the make functions in Carts, these leave the remembered kind alone, so the wizard
        // starts from what Site and any earlier wizard left there.
        std::function<ECommButtonWizard*(DornelDoc&, bool linkOnly)> make;
        std::function<int(ECommButtonWizard&)> kind;
        // Answers false both when the kind's radio button is not checked and when the start page
        // has no button for that kind.
        std::function<bool(ECommButtonWizard&, int)> ticked;
    };
    const std::vector<Row> rows{
        {"RomanCart", ECommActionInfo::Roman, RomanKinds::RepeatingLink,
         [](DornelDoc& document, bool linkOnly) -> ECommButtonWizard* {
             return new RomanButtonWizard(&document, document.GetSpreadOfPage(0), linkOnly, false);
         },
         [](ECommButtonWizard& wizard) { return static_cast<RomanButtonWizard&>(wizard).GetButtonKind(); },
         [](ECommButtonWizard& wizard, int kind) {
             QRadioButton* radio = static_cast<RomanButtonWizard&>(wizard).GetStartPage().GetKindButton(kind);
             return radio && radio->isChecked();
         }},
        {"Mal's", ECommActionInfo::Mals, MalsKinds::RepeatingLink,
         [](DornelDoc& document, bool linkOnly) -> ECommButtonWizard* {
             return new MalsButtonWizard(&document, document.GetSpreadOfPage(0), linkOnly, false);
         },
         [](ECommButtonWizard& wizard) { return static_cast<MalsButtonWizard&>(wizard).GetButtonKind(); },
         [](ECommButtonWizard& wizard, int kind) {
             QRadioButton* radio = static_cast<MalsButtonWizard&>(wizard).GetStartPage().GetKindButton(kind);
             return radio && radio->isChecked();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Site site(row.provider);
        NameValueList values;
        ECommActionInfo action;
        action.m_nProvider = row.provider;
        action.m_nButtonType = row.repeatingLink;
        action.m_bMalsUseAlternateStoreId = true;
        std::unique_ptr<ECommButtonWizard> edited(row.make(site.Document(), true));
        // Has to come before DoModal, so that the window opens on the link's own kind and not on
        // the remembered one.
        edited->LoadFromLinkAction(values, action);
        {
            // The inner block ends this script before the next one is set up for the inserting
            // wizard.
            ScriptedDialogs script;
            script.Answer(ID_WIZFINISH, [&](QWidget& window) {
                EXPECT_EQ(row.kind(static_cast<ECommButtonWizard&>(window)), row.repeatingLink);
            });
            ASSERT_EQ(edited->DoModal(), ID_WIZFINISH);
        }
        // Fresh objects, so the kind read back can only have been written by the wizard and not
        // left over from the input.
        NameValueList written;
        ECommActionInfo writtenAction;
        edited->SaveToLinkAction(written, writtenAction);
        EXPECT_EQ(writtenAction.m_nButtonType, row.repeatingLink);

        // Shares the site with the edit just finished, so the memory has not been reset in
        // between. Had Finish stored the repeating kind there, this wizard would open with it.
        std::unique_ptr<ECommButtonWizard> inserting(row.make(site.Document(), false));
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            auto& shown = static_cast<ECommButtonWizard&>(window);
            // Nothing was chosen on a button since Site cleared the memory, so the starting kind
            // is still the first-run 0, with its radio button checked.
            EXPECT_EQ(row.kind(shown), 0);
            EXPECT_TRUE(row.ticked(shown, 0)) << "Add To Basket Form";
        });
        EXPECT_EQ(inserting->DoModal(), IDCANCEL);
    }
}

/*
 * Walks the button wizard through the pages that several kinds of button share, from the pictures
 * to the item, options and form layout pages, and checks what they show, refuse and build. A test
 * first prepares a site, a wizard and scripted answers, then presses buttons from a callback while
 * the dialog is open; the object made is inspected after the dialog has closed. The remembered
 * picture, the remembered start kind and the stored currency live outside any one wizard, so the
 * tests that depend on them write them before constructing it. Finished forms are taken apart with
 * an ECommObjectVisitor, and edits are measured on the document's undo stack.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "document/DornelDoc.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/FileDialogService.h"
#include "support/DatabaseFixtures.h"
#include "support/MessageBoxAnswers.h"
#include "support/TempDir.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ECommBitmapButtonObject.h"
#include "web/ecommerce/ECommButtonImageCatalogue.h"
#include "web/ecommerce/ECommFormLayoutMgrDown.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/ui/ECommObjectEditor.h"
#include "web/ecommerce/ui/ProductWizardRun.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItem.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItemMerge.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizLayout.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizOptions.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizQuantity.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizStart.h"
#include "web/ecommerce/paypal/PaypalOptionFields.h"
#include "model/links/ECommConfigInfo.h"
#include <QPushButton>
#include <QTreeWidget>
#include "web/ecommerce/ui/PaypalWizardFixture.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/objects/RolloverObject.h"

using namespace PaypalWizardTest;

namespace {

// The wizard on a new buy-now form, from the start page through every page
// to the form layout page, where the step chooses, then Finish.
ECommFormObject* InsertBuyNowForm(Site& site, const std::function<void(W&)>& onLayoutPage,
                                  const QString& price = QStringLiteral("9.99"), int currency = 0)
{
    DornelDoc& document = site.Document();
    W wizard(&document, document.GetSpreadOfPage(0), false, false);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [&](QWidget& window) {
        W& shown = Shown(window);
        // The first Next leads to the picture page and the second to the item page, where name and
        // price must be given before the walk can go on.
        shown.PressButton(PSBTN_NEXT);
        shown.PressButton(PSBTN_NEXT);
        shown.GetItemPage().GetNameBox()->setCurrentText(QStringLiteral("Mug"));
        shown.GetItemPage().GetPriceBox()->setCurrentText(price);
        shown.GetItemPage().GetCurrencyBox()->setCurrentIndex(currency);
        // Steps on without knowing which pages lie between. A page that refuses Next stays active,
        // and the comparison with the page before then ends the loop, which would otherwise never
        // stop; the check after it reports the failure.
        while (shown.GetActivePage() != &shown.GetLayoutPage() && shown.GetActivePage() != nullptr) {
            const CPropertyPage* before = shown.GetActivePage();
            shown.PressButton(PSBTN_NEXT);
            if (shown.GetActivePage() == before)
                break;
        }
        ASSERT_EQ(shown.GetActivePage(), &shown.GetLayoutPage());
        // Runs last before Finish, so what it chooses on the layout page is what the form is built
        // with.
        onLayoutPage(shown);
    });
    // Null stands both for a wizard that did not end with Finish and for an object that is not a
    // form. Nothing holds the returned form yet: one caller keeps it in a unique_ptr, another adds
    // it to a layer.
    if (wizard.DoModal() != ID_WIZFINISH)
        return nullptr;
    return dynamic_cast<ECommFormObject*>(wizard.CreateObject());
}

std::string FrameText(Frame* frame)
{
    // A missing label becomes the text (none), so a comparison fails with something readable and a
    // null frame is never passed on.
    return frame ? Str(WebFormLayoutMgrBase::GetFrameText(frame)) : std::string("(none)");
}

} // namespace

// Every picture of every set is one of the program's own and reads.
TEST(ECommButtonImageCatalogue, EveryPictureOfEverySetIsThere)
{
    for (int set = 0; set < ECommButtonImageCatalogue::kSetCount; ++set) {
        SCOPED_TRACE(set);
        const auto& entries = ECommButtonImageCatalogue::GetSet(set);
        EXPECT_FALSE(entries.empty());
        EXPECT_LE(int(entries.size()), ECommButtonImageCatalogue::kMaxEntries);
        EXPECT_FALSE(ECommButtonImageCatalogue::GetDefaultText(set).IsEmpty());
        // The rollover name may be empty and is then skipped. A name that is present must lead to
        // a picture that decodes, since QImage stays null for a path it cannot read.
        for (const auto& entry : entries)
            for (const CString& name : {entry.name, entry.rolloverName})
                if (!name.IsEmpty())
                    EXPECT_FALSE(QImage(ECommButtonImageCatalogue::GetResourcePath(name)).isNull()) << Str(name);
    }
    // Set 15 gives an empty list and an empty text instead of failing.
    EXPECT_TRUE(ECommButtonImageCatalogue::GetSet(15).empty());
    EXPECT_TRUE(ECommButtonImageCatalogue::GetDefaultText(15).IsEmpty());
    // The type follows from the file name's extension, in capitals.
    EXPECT_EQ(Str(ECommButtonImageCatalogue::GetResourceType(u"a_n.png")), "PNG");
    EXPECT_EQ(Str(ECommButtonImageCatalogue::GetResourceType(u"btn_cart_LG.gif")), "GIF");
}

// The set each kind offers, with and without the installation's
// "EcommConfigType" 1; the page asks for it every time.
TEST(PaypalButtonWizImage, TheSetFollowsTheKindAndTheInstallationsConfiguration)
{
    // Kinds that share a set stand in one row. Configuration type 1 moves a set up by 6, so 3
    // becomes 9 and 8 becomes 14, but set 0 stays 0 because it has no counterpart to move to.
    // Types 0 and 2 leave the set as it is.
    const std::vector<std::pair<std::vector<int>, int>> rows{
        {{0, 1, 11, 13}, 3}, {{2, 3, 12, 14}, 4}, {{4}, 5}, {{5, 6}, 6}, {{7, 8}, 7}, {{9}, 8}, {{10, 15, 16, 17}, 0}};
    for (const auto& [kinds, set] : rows)
        for (int kind : kinds) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(PaypalButtonWizImage::ImageSetOf(kind, 0), set);
            EXPECT_EQ(PaypalButtonWizImage::ImageSetOf(kind, 2), set);
            EXPECT_EQ(PaypalButtonWizImage::ImageSetOf(kind, 1), set == 0 ? 0 : set + 6);
        }
    // The same rule seen through the page itself: the kind the wizard starts with has set 3, so
    // type 1 shows set 9, while -1, 0 and 5 all show set 3.
    for (const auto& [configType, set] : std::vector<std::pair<int, int>>{{-1, 3}, {0, 3}, {1, 9}, {5, 3}}) {
        SCOPED_TRACE(configType);
        Site site(configType);
        W wizard(&site.Document(), nullptr, false, false);
        RunThenCancel(wizard, [&](W& shown) {
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetImagePage());
            EXPECT_EQ(shown.GetImagePage().GetShownSet(), set);
            EXPECT_EQ(shown.GetImagePage().GetGrid()->GetItemCount(),
                      int(ECommButtonImageCatalogue::GetSet(set).size()));
            // The text is the same for set 9 as for set 3; the configuration changes the pictures,
            // not the wording.
            EXPECT_EQ(shown.GetImagePage().GetTextCombo()->currentText(), QStringLiteral("Buy Now"));
        });
    }
}

// A view-cart link ends on the image page: Finish wants a picture, then
// builds the stand-alone button, which carries the link and only its own
// tag.
TEST(PaypalButtonWizImage, AViewCartLinkFinishesOnTheImagePageWithAPictureChosen)
{
    Site site;
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    // With this remembered, the page opens on the standard pictures but with none selected, which
    // is what the first attempt to finish is refused for.
    ECommButtonWizImage::GetRemembered().kind = ECommButtonChoice::StandardPicture;
    W::Remembered().m_Start.m_nKind = K::ViewCartLink;
    W wizard(&site.Document(), site.Document().GetSpreadOfPage(0), false, false);
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [&](QWidget& window) {
        W& shown = Shown(window);
        shown.GetStartPage().GetKindButton(K::ViewCartLink)->click();
        shown.PressButton(PSBTN_NEXT);
        PaypalButtonWizImage& page = shown.GetImagePage();
        ASSERT_EQ(shown.GetActivePage(), &page);
        // The mask drops the other bits, so this says just that Back and Finish are shown and Next
        // is not.
        EXPECT_EQ(shown.GetWizardButtons() & (PSWIZB_BACK | PSWIZB_FINISH | PSWIZB_NEXT),
                  DWORD(PSWIZB_BACK | PSWIZB_FINISH));
        EXPECT_FALSE(page.GetTextRadio()->isEnabled());
        EXPECT_TRUE(page.GetStandardRadio()->isChecked());
        // Calling the handler directly shows the refusal while the dialog stays open. The script's
        // own Finish comes after the callback, by which time a picture is selected.
        EXPECT_FALSE(page.OnWizardFinish());
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommButtonWizImage::IDS_CHOOSE_IMAGE});
        page.GetGrid()->SelectItem(0);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    // Still a single message after the dialog has closed: the second Finish was accepted silently.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommButtonWizImage::IDS_CHOOSE_IMAGE});
    // The button is never added to a layer, so the test has to delete it.
    std::unique_ptr<DrawObject> button(wizard.CreateObject());
    ASSERT_TRUE(dynamic_cast<ECommBitmapButtonObject*>(button.get()));
    const WebFormObjectInfo* tag = button->GetWebFormObjectInfo(false);
    ASSERT_TRUE(tag);
    // A fresh tag with nothing but its type set serves as the expected value, so the comparison
    // covers the other settings as well.
    WebFormObjectInfo only;
    only.SetECommType(WebFormObjectInfo::ECommStandaloneButton);
    EXPECT_EQ(*tag, only);
    // Both pointers are checked before the next line follows them.
    ASSERT_TRUE(button->GetHyperlink() && button->GetHyperlink()->GetNameValueList());
    EXPECT_EQ(Str(button->GetHyperlink()->GetNameValueList()->GetValue(u"display")), "1");
    // Finishing stores the name of the picture selected in the script, item 0 of the grid.
    EXPECT_EQ(Str(ECommButtonWizImage::GetRemembered().pictureName), "btn_viewcart_SM.gif");
    ModelServices::SetFilterManager(nullptr);
}

// A remembered picture that is not in the set is a file: the page loads it
// instead, and a file that is not there keeps the page.
TEST(PaypalButtonWizImage, ANameOutsideTheSetIsAFileAndAMissingFileIsRefused)
{
    Site site;
    ECommButtonWizImage::GetRemembered().kind = ECommButtonChoice::StandardPicture;
    ECommButtonWizImage::GetRemembered().pictureName = u"/nowhere/own-button.png";
    W wizard(&site.Document(), nullptr, false, false);
    ScriptedMessageBoxes boxes;
    RunThenCancel(wizard, [&](W& shown) {
        shown.PressButton(PSBTN_NEXT);
        PaypalButtonWizImage& page = shown.GetImagePage();
        // The remembered kind says standard picture, yet the page opens on loading a file, because
        // the name was not found in the set and is taken as a path.
        EXPECT_TRUE(page.GetLoadRadio()->isChecked());
        EXPECT_EQ(page.GetFileCombo()->currentText(), QStringLiteral("/nowhere/own-button.png"));
        EXPECT_TRUE(page.GetFileCombo()->isEnabled());
        EXPECT_FALSE(page.GetTextCombo()->isEnabled());
        // The path leads nowhere, so Next is refused on this page with a single message, and the
        // wizard does not go on to the item page.
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &page);
    });
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommButtonWizImage::IDS_FILE_MISSING});
}

// A buy-now form gets the button and layout kind its pages chose, its
// button being the form's submit; the name and price labels show the
// item, the price in its currency's symbol; a second edit with the labels
// off removes them as one undo step.
TEST(PaypalButtonWizLayout, ABuyNowFormTakesItsButtonLayoutAndLabels)
{
    Site site;
    // Declared after the site, so the form, which is in no layer, is deleted before the document.
    std::unique_ptr<ECommFormObject> form(InsertBuyNowForm(site, [](W& shown) {
        PaypalButtonWizLayout& page = shown.GetLayoutPage();
        // A new form has to be laid out, so the box is ticked and cannot be changed; on an edit it
        // becomes a choice.
        EXPECT_TRUE(page.GetReformatNowBox()->isChecked());
        EXPECT_FALSE(page.GetReformatNowBox()->isEnabled());
        EXPECT_FALSE(page.GetDummyQuantityBox()->isEnabled());
        EXPECT_TRUE(page.GetNameBox()->isEnabled());
        // Row 1 is the layout whose manager is the ECommFormLayoutMgrDown looked for below.
        page.GetLayoutList()->setCurrentRow(1);
    }));
    ASSERT_TRUE(form);
    EXPECT_TRUE(dynamic_cast<const ECommFormLayoutMgrDown*>(form->GetLayoutMgr()));
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, *form);
    // Without a picture chosen the form gets a button with a label, and the label is the default
    // text of the picture page.
    auto* button = dynamic_cast<WebFormButtonObject*>(items.GetFormButton().GetDrawObject());
    ASSERT_TRUE(button);
    EXPECT_EQ(Str(button->GetButtonLabel()), "Buy Now");
    EXPECT_EQ(button->GetButtonType(), WebFormButtonType::Submit);
    const WebFormObjectInfo* tag = button->GetWebFormObjectInfo(false);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->GetECommType(), WebFormObjectInfo::ECommSubmit);
    // Set even though the button found above is one with a label and not a picture.
    EXPECT_TRUE(tag->GetImageButton());
    EXPECT_EQ(tag->GetImageButtonAction(), WebFormObjectInfo::ActionSubmit);
    EXPECT_EQ(FrameText(items.GetItem(0).m_pNameText), "Mug");
    EXPECT_EQ(FrameText(items.GetItem(0).m_pPriceText), "$9.99");

    // A second document with entry 4 of the currency box: its price label reads 9.99 with no sign
    // before it, where entry 0 gives $9.99.
    Site yen;
    std::unique_ptr<ECommFormObject> priced(InsertBuyNowForm(yen, [](W&) {}, QStringLiteral("9.99"), 4));
    ASSERT_TRUE(priced);
    ECommObjectVisitor yenItems;
    ECommObjectVisitor::CollectForm(yenItems, *priced);
    EXPECT_EQ(FrameText(yenItems.GetItem(0).m_pPriceText), "9.99");
}

// Editing a form with the name and price boxes cleared takes both labels
// away in one undo step, and Undo brings them back; "Reformat form now" is
// the user's on an edit.
TEST(PaypalButtonWizLayout, EditingWithoutLabelsRemovesThemAsOneStep)
{
    Site site;
    DornelDoc& document = site.Document();
    ECommFormObject* form = InsertBuyNowForm(site, [](W&) {});
    ASSERT_TRUE(form);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    // Counted after the form was added, so that only the edit adds to it.
    const int steps = document.GetCmdStack()->UndoSize();
    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        // The pages are filled from the form, so no Next needs typing first. If one is refused all
        // the same, the assertion leaves the callback instead of letting the loop run forever.
        while (shown.GetActivePage() != &shown.GetLayoutPage()) {
            const CPropertyPage* before = shown.GetActivePage();
            shown.PressButton(PSBTN_NEXT);
            ASSERT_NE(shown.GetActivePage(), before);
        }
        PaypalButtonWizLayout& page = shown.GetLayoutPage();
        EXPECT_TRUE(page.GetReformatNowBox()->isEnabled());
        EXPECT_TRUE(page.GetNameBox()->isChecked());
        page.GetNameBox()->setChecked(false);
        page.GetPriceBox()->setChecked(false);
    });
    ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps + 1);
    // Each state is collected into a visitor of its own, as the frames found in an earlier state
    // may have been removed or brought back since.
    ECommObjectVisitor after;
    ECommObjectVisitor::CollectForm(after, *form);
    EXPECT_FALSE(after.GetItem(0).m_pNameText);
    EXPECT_FALSE(after.GetItem(0).m_pPriceText);
    // Only the labels go; the button stays in the form.
    EXPECT_TRUE(after.GetFormButton().IsValid());
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    ECommObjectVisitor undone;
    ECommObjectVisitor::CollectForm(undone, *form);
    // The texts are compared, not just the presence of the frames, so Undo must bring the labels
    // back with their content.
    EXPECT_EQ(FrameText(undone.GetItem(0).m_pNameText), "Mug");
    EXPECT_EQ(FrameText(undone.GetItem(0).m_pPriceText), "$9.99");
}

// The item options page with two saved defaults: Get, Copy, Move and Delete
// edit the rows; at ten rows Get, Copy and the Add buttons stop; deleting
// a default asks first and leaves the combo's neighbour; the rows are the
// button's options after Next.
TEST(PaypalButtonWizOptions, RowsComeFromDefaultsAndStopAtTheLimit)
{
    Site site;
    // A reference to the document's own list, so the deletion made in the dialog can be seen here
    // at once.
    ECommOptionMemory& memory = site.Document().GetECommConfig()->m_OptionMemory;
    for (const char16_t* name : {u"Size", u"Colour"}) {
        ECommOptionInfo option;
        option.m_nType = ECommOptionInfo::Fixed;
        option.m_strName = name;
        // The colon tells the prompt from the name: the page's list shows the prompt, Colour:,
        // while the name is what the rows are checked by.
        option.m_strPrompt = CString(name) + CString(u":");
        option.m_strFixedValue = u"Any";
        // This is the name the combo box shows and by which a saved default is told apart after a
        // deletion.
        option.SetSaveName(name);
        memory.Append(option);
    }
    W wizard(&site.Document(), nullptr, false, false);
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    RunThenCancel(wizard, [&](W& shown) {
        shown.PressButton(PSBTN_NEXT);
        shown.PressButton(PSBTN_NEXT);
        shown.GetItemPage().GetNameBox()->setCurrentText(QStringLiteral("Mug"));
        shown.GetItemPage().GetPriceBox()->setCurrentText(QStringLiteral("9.99"));
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetDescPage());
        shown.PressButton(PSBTN_NEXT);
        PaypalButtonWizOptions& page = shown.GetOptionsPage();
        ASSERT_EQ(shown.GetActivePage(), &page);
        using O = ECommButtonWizOptions;
        EXPECT_EQ(page.GetDefaultsBox()->count(), 2);
        EXPECT_FALSE(page.GetButton(O::IDC_EDIT)->isEnabled());
        // The defaults are fetched in reverse, so the rows read Colour, Size while the combo box
        // reads Size, Colour. The row added last is the selected one.
        page.GetDefaultsBox()->setCurrentIndex(1);
        page.GetDefault();
        page.GetDefaultsBox()->setCurrentIndex(0);
        page.GetDefault();
        ASSERT_EQ(page.GetRows().size(), 2u);
        EXPECT_EQ(page.GetList()->topLevelItem(0)->text(0), QStringLiteral("Colour:"));
        EXPECT_FALSE(page.GetButton(O::IDC_MOVE_DOWN)->isEnabled()) << "the last row is selected";
        // Size goes from row 1 to row 0 and stays selected, which is why Move Up is then switched
        // off.
        page.MoveSelected(-1);
        EXPECT_EQ(Str(page.GetRows()[0].m_strName), "Size");
        EXPECT_FALSE(page.GetButton(O::IDC_MOVE_UP)->isEnabled());
        // Two rows and eight copies make exactly the limit of ten.
        for (int i = 0; i < 8; ++i)
            page.CopySelected();
        EXPECT_EQ(page.GetRows().size(), 10u);
        for (UINT id : {O::IDC_ADD_EDIT, O::IDC_ADD_FIXED, O::IDC_ADD_MULTIPLE, O::IDC_COPY, O::IDC_GET})
            EXPECT_FALSE(page.GetButton(id)->isEnabled()) << id;
        // Called directly, past the disabled buttons: the methods keep the limit themselves, so
        // the count stays at ten.
        page.CopySelected();
        page.GetDefault();
        EXPECT_EQ(page.GetRows().size(), 10u);
        // One row below the limit is enough to switch Copy on again.
        page.DeleteSelected();
        EXPECT_EQ(page.GetRows().size(), 9u);
        EXPECT_TRUE(page.GetButton(O::IDC_COPY)->isEnabled());

        // Colour is the last entry of the combo box, so the neighbour left to select after its
        // deletion is Size.
        page.GetDefaultsBox()->setCurrentIndex(1);
        page.DeleteDefault();
        // The default is gone while the dialog is still open, so the deletion does not wait for
        // the wizard, which is cancelled in the end.
        ASSERT_EQ(memory.GetCount(), 1);
        EXPECT_EQ(Str(memory.GetAt(0).GetSaveName()), "Size");
        EXPECT_EQ(page.GetDefaultsBox()->currentText(), QStringLiteral("Size"));

        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetQuantityPage());
        const PaypalOptionFields& options = shown.GetFields().m_Options;
        // The nine rows fill slots 0 to 8 without a gap, and slot 9 stays unused.
        for (int slot = 0; slot < 10; ++slot)
            EXPECT_EQ(options.m_InUse[std::size_t(slot)], slot < 9) << slot;
        EXPECT_EQ(Str(options.m_Options[0].m_strName), "Size");
        // Colour still follows Size directly, so the copies of Size were put behind the existing
        // rows and not next to the row they were made from.
        EXPECT_EQ(Str(options.m_Options[1].m_strName), "Colour");
    });
    // The question about deleting a default is the only box: Copy and Get at the limit do nothing
    // without a message.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommButtonWizOptions::IDS_DELETE_DEFAULT});
}

// The repeating forms' item details page starts on the currency last
// chosen; a stored index outside the table is US Dollars.
TEST(PaypalButtonWizItemMerge, TheStoredCurrencyOutsideTheTableIsUsDollars)
{
    // The stored values 16 and -1 lie outside the table and fall back to entry 0; 3 lies inside
    // and is shown as it is.
    for (const auto& [stored, shown] : std::vector<std::pair<int, int>>{{16, 0}, {-1, 0}, {3, 3}}) {
        SCOPED_TRACE(stored);
        Site site;
        VCAppRegistry::User()->Set(u"Web", u"PaypalCurrencyHistory", stored);
        // The fifth argument makes this the wizard for repeating forms, whose item page is the one
        // with the database.
        W wizard(&site.Document(), nullptr, false, false, true);
        // The expected index is copied by an init-capture, because C++17 does not let a lambda
        // capture a structured binding by name.
        RunThenCancel(wizard, [&, expected = shown](W& page) {
            page.PressButton(PSBTN_NEXT);
            page.PressButton(PSBTN_NEXT);
            ASSERT_EQ(page.GetActivePage(), &page.GetMergeItemPage());
            EXPECT_EQ(page.GetMergeItemPage().GetCurrencyBox()->currentIndex(), expected);
        });
    }
}

// Going back and choosing another kind rebuilds the pictures and the text
// only when the kind's set differs: a picture chosen stays chosen for a
// kind of the same set.
TEST(PaypalButtonWizImage, AnotherKindRebuildsThePicturesOnlyForAnotherSet)
{
    Site site;
    ECommButtonWizImage::GetRemembered().kind = ECommButtonChoice::StandardPicture;
    W wizard(&site.Document(), nullptr, false, false);
    RunThenCancel(wizard, [](W& shown) {
        PaypalButtonWizImage& page = shown.GetImagePage();
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &page);
        EXPECT_EQ(page.GetShownSet(), 3);
        // A selection that only the page knows about: if the grid were rebuilt, it would be lost.
        page.GetGrid()->SelectItem(2);
        shown.PressButton(PSBTN_BACK);
        // The link kind also uses set 3, so coming back must find item 2 still selected.
        shown.GetStartPage().GetKindButton(K::BuyNowLink)->click();
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(page.GetShownSet(), 3);
        EXPECT_EQ(page.GetGrid()->GetSelectedItems(), std::vector<int>{2});
        shown.PressButton(PSBTN_BACK);
        // Donations use set 6. Now the grid and the text are replaced, and the old selection is
        // dropped with the pictures it belonged to.
        shown.GetStartPage().GetKindButton(K::DonationForm)->click();
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(page.GetShownSet(), 6);
        EXPECT_EQ(page.GetTextCombo()->currentText(), QStringLiteral("Donate"));
        EXPECT_EQ(page.GetGrid()->GetItemCount(), int(ECommButtonImageCatalogue::GetSet(6).size()));
        EXPECT_TRUE(page.GetGrid()->GetSelectedItems().empty());
    });
}

// The options page lets one option change the price, and an item that is
// sold needs a price: its own or the price-changing option's.
TEST(PaypalButtonWizOptions, OnePriceChangingOptionAndAPriceFromSomewhere)
{
    struct Row
    {
        const char* what;
        int kind;
        const char* price;
        // One entry for each option slot from 0 on; an empty list leaves the item without options.
        std::vector<bool> priceChanges;
        UINT refusal; // 0: Next goes on to the quantity page
    };
    // The first row has an ordinary option between the two that change the price, so looking at
    // neighbours or at the first slot alone would miss it. The fourth gives the price through the
    // second option, so finding an ordinary option first must not decide the matter.
    const Row rows[] = {
        {"two price-changing options", K::BuyNowForm, "9.99", {true, false, true}, PaypalButtonWizOptions::IDS_ONE_PRICE_CHANGE},
        {"no price, an ordinary option", K::BuyNowForm, "", {false}, PaypalButtonWizOptions::IDS_NO_PRICE},
        {"no price, no option", K::CartForm, "", {}, PaypalButtonWizOptions::IDS_NO_PRICE},
        {"the option gives the price", K::BuyNowForm, "", {false, true}, 0},
        {"a price of its own", K::CartForm, "9.99", {false}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Site site;
        W::Remembered().m_Start.m_nKind = row.kind;
        W wizard(&site.Document(), nullptr, false, false);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            shown.PressButton(PSBTN_NEXT);
            ChooseAButton(shown);
            shown.PressButton(PSBTN_NEXT);
            shown.GetItemPage().GetNameBox()->setCurrentText(QStringLiteral("Mug"));
            // An empty price gets past the item page. It can be judged only when the options page
            // is left, because an option may still supply it.
            shown.GetItemPage().GetPriceBox()->setCurrentText(QString::fromLatin1(row.price));
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetDescPage());
            PaypalOptionFields& options = shown.GetFields().m_Options;
            // The options go straight into the wizard's fields while the description page is
            // showing. That must happen before the next Next, so that the options page finds them
            // when it opens.
            for (std::size_t slot = 0; slot < row.priceChanges.size(); ++slot) {
                options.m_InUse[slot] = true;
                options.m_Options[slot].m_nType = ECommOptionInfo::Combo;
                options.m_Options[slot].m_strName = CString(QStringLiteral("Option %1").arg(slot));
                options.m_Options[slot].m_bPriceChange = row.priceChanges[slot];
            }
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetOptionsPage());
            shown.PressButton(PSBTN_NEXT);
            if (row.refusal)
                EXPECT_EQ(shown.GetActivePage(), &shown.GetOptionsPage());
            else
                EXPECT_EQ(shown.GetActivePage(), &shown.GetQuantityPage());
        });
        EXPECT_EQ(boxes.GetShownIds(), row.refusal ? std::vector<UINT>{row.refusal} : std::vector<UINT>{});
    }
}

namespace {

CString ProductDatabase(TempDir& dir, const char* name, const std::vector<CString>& fields)
{
    const CString path = DatabaseFixtures::MakeProductDatabase(dir.File(QString::fromUtf8(name)), fields);
    // EXPECT is used because gtest's fatal assertions work only in functions that return void; the
    // path is returned even when it is empty.
    EXPECT_FALSE(path.IsEmpty()) << name;
    return path;
}

} // namespace

// A repeating form waits on its item page for a database holding the cart's
// required fields, and is built over the one chosen there.
TEST(PaypalButtonWizItemMerge, ARepeatingFormIsBuiltOverTheDatabaseChosenOnItsPage)
{
    Site site;
    TempDir dir;
    // This database differs from the good one only in having no Price field, so that field alone
    // explains the refusal.
    const CString lacking = ProductDatabase(dir, "lacking.vdb", {CString(u"ItemName"), CString(u"ItemID")});
    const CString good =
        ProductDatabase(dir, "good.vdb", {CString(u"ItemName"), CString(u"ItemID"), CString(u"Price")});
    // The messages arrive in two places: the one about missing fields is collected here as text,
    // and the one for Next without a database is answered by the scripted boxes below.
    MessageBoxAnswers warnings;
    ScriptedFileDialogs files;
    // The answers are used in order, so the first Browse gets the lacking database and the second
    // the good one.
    files.AnswerPath(lacking);
    files.AnswerPath(good);
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    DornelDoc& document = site.Document();
    W wizard(&document, document.GetSpreadOfPage(0), false, false, true);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [&](QWidget& window) {
        W& shown = Shown(window);
        shown.PressButton(PSBTN_NEXT);
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetMergeItemPage());
        PaypalButtonWizItemMerge& page = shown.GetMergeItemPage();
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &page) << "no database yet";
        page.OnBrowse();
        // A refused database leaves the box empty rather than showing the file that was turned
        // down.
        EXPECT_TRUE(page.GetDataSourceBox()->text().isEmpty()) << "a database without Price is refused";
        page.OnBrowse();
        // The page shows only the file name, while the finished form's provider holds the full
        // path, as checked at the end.
        EXPECT_EQ(page.GetDataSourceBox()->text(), u"good.vdb"_qs);
        while (shown.GetActivePage() != &shown.GetLayoutPage() && shown.GetActivePage() != nullptr) {
            const CPropertyPage* before = shown.GetActivePage();
            shown.PressButton(PSBTN_NEXT);
            if (shown.GetActivePage() == before)
                break;
        }
        ASSERT_EQ(shown.GetActivePage(), &shown.GetLayoutPage());
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    // The one prepared OK has been used up, so the message for the missing database did appear.
    EXPECT_EQ(boxes.GetRemaining(), 0) << "Next without a database warned";
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_EQ(warnings.texts[0], u"The database lacking.vdb does not include the necessary fields"_qs);
    std::unique_ptr<DrawObject> made(wizard.CreateObject());
    auto* form = dynamic_cast<ECommMergeForm*>(made.get());
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetProvider(), nullptr);
    EXPECT_EQ(form->GetProvider()->GetFilename(), good);
}

// A product made in the wizard (the product editor's Add) reaches its
// record when the wizard ends with Finish; Cancel gives none.
TEST(PaypalProductWizard, FinishGivesTheRecordAndCancelNone)
{
    Site site;
    for (const int answer : {int(ID_WIZFINISH), int(IDCANCEL)}) {
        SCOPED_TRACE(answer);
        // A new record for each ending, so nothing written by the Finish run is there for the
        // Cancel run.
        NameValueList record;
        ScriptedDialogs script;
        script.Answer(answer, [](QWidget& window) {
            W& shown = Shown(window);
            // The product wizard is on the item page from the start, so no Next comes before this.
            // Both runs type the same values, and only the way the dialog ends differs.
            shown.GetItemPage().GetNameBox()->setCurrentText(QStringLiteral("Teapot"));
            shown.GetItemPage().GetPriceBox()->setCurrentText(QStringLiteral("12.50"));
            // On to the page that finishes.
            for (const CPropertyPage* before = nullptr; shown.GetActivePage() != before;) {
                // Starting from null lets the loop run at least once. It stops when Next leaves
                // the same page showing, which is the case on the last page.
                before = shown.GetActivePage();
                shown.PressButton(PSBTN_NEXT);
            }
        });
        const bool made = RunProductWizard(&site.Document(), 1, record, true, nullptr);
        EXPECT_EQ(made, answer == ID_WIZFINISH);
        // The record is read only when the wizard reports that a product was made.
        if (made)
            EXPECT_EQ(Str(record.GetValue(u"ItemName")), "Teapot");
    }
}

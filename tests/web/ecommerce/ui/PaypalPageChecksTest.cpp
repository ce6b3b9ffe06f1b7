/*
 * Drives a scripted wizard page by page and checks which typed values a page accepts, which
 * message it refuses with, and what accepted values become in the wizard's fields. The first two
 * tests describe their cases as tables of CheckRow and hand them to RunRows, which opens a fresh
 * wizard for each row, fills the page, presses Next and then looks at the page and the message
 * boxes. The payment page test uses the same rows in a loop of its own, because its check is
 * reached through Finish. The last test keeps one document throughout: it inserts a form built
 * from pasted button code and edits it repeatedly, each edit starting from the button the previous
 * one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>

#include "import/DNFilterManager.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/DocResource.h"
#include "web/ecommerce/ECommBitmapButtonObject.h"
#include "web/ecommerce/ECommButtonImageCatalogue.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/ui/ECommObjectEditor.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizEncrypted.h"
#include "web/objects/RemotePictureObject.h"

#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ui/ECommOptionText.h"
#include "web/ecommerce/ui/PaypalWizardFixture.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItem.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizPaymentPages.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizSubscription.h"

namespace {

using namespace PaypalWizardTest;
using Sub = PaypalButtonWizSubscription;

// One check of a page: the boxes filled on it, the message it refuses
// with (0: it passes), and what the accepted values became.
struct CheckRow
{
    // Passed to SCOPED_TRACE, so a failure inside the shared loop names the row it came from.
    const char* what;
    // Runs in the open dialog once the page is reached and before the button that triggers the
    // check, so it overwrites only the boxes the row is about and leaves the loaded values in the
    // others.
    std::function<void(W&)> fill;
    UINT refusal;
    // May be null: it is tested before the call, and rows with a refusal pass nullptr because they
    // never get that far.
    std::function<void(W&)> accepted;
};

// Runs each row on a fresh link-only wizard of the kind, on the page it
// reaches after the given number of Nexts with the values loaded.
void RunRows(int kind, const NameValueList& loaded, int nexts, UINT page, const std::vector<CheckRow>& rows)
{
    // Site, wizard and message boxes are built anew inside the loop, so text typed for one row
    // cannot reach the next and the list of shown boxes starts empty.
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.what);
        Site site;
        W wizard(&site.Document(), nullptr, true, false);
        ECommActionInfo action;
        // The action carries the kind and the name-value list carries the field values; both are
        // loaded before the dialog opens, so the pages come up already filled.
        action.m_nButtonType = kind;
        wizard.LoadFromLinkAction(loaded, action);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            for (int i = 0; i < nexts; ++i)
                shown.PressButton(PSBTN_NEXT);
            // A failed ASSERT leaves only this lambda, not RunRows: the message box checks below
            // still run and may report a second failure for the same row.
            ASSERT_EQ(shown.GetActivePage()->GetTemplateId(), page);
            row.fill(shown);
            shown.PressButton(PSBTN_NEXT);
            if (row.refusal) {
                EXPECT_EQ(shown.GetActivePage()->GetTemplateId(), page) << "the page stays";
                return;
            }
            // Acceptance is judged by the page having changed, not by which page follows, so a row
            // need not know the page order of its kind.
            EXPECT_NE(shown.GetActivePage()->GetTemplateId(), page);
            if (row.accepted)
                row.accepted(shown);
        });
        // The lists are compared whole: a refused row must show its message exactly once, and an
        // accepted row must show no box at all.
        if (row.refusal)
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.refusal});
        else
            EXPECT_TRUE(boxes.GetShown().empty());
    }
}

void Type(QComboBox* box, const QString& text)
{
    // On an editable combo box this puts in the text as if typed. On one that is not editable Qt
    // only selects a matching entry, so the rows depend on the boxes being editable.
    box->setCurrentText(text);
}

} // namespace

// The item page's id, tax and weight: a tax must be a number that is not
// negative, a weight may be empty; both are read over the whole text.
TEST(PaypalPageChecks, TheItemPageRefusesBadIdsTaxesAndWeights)
{
    using Item = PaypalButtonWizItem;
    // Name and price are loaded so that the rest of the page is already acceptable and a refusal
    // can only come from the box the row fills.
    NameValueList loaded;
    loaded.SetValue(u"item_name", u"Mug");
    loaded.SetValue(u"amount", u"9.99");
    // The returned closure keeps the raw pointer and runs later, inside RunRows. That holds
    // because the rows pass string literals, which live as long as the program.
    const auto tax = [](const char* text) {
        return [text](W& shown) {
            // The tax counts only while this box is ticked: the row that types abc without ticking
            // it passes and stores an empty tax.
            shown.GetItemPage().GetOverrideTaxBox()->setChecked(true);
            Type(shown.GetItemPage().GetTaxBox(), QString::fromUtf8(text));
        };
    };
    const auto weight = [](const char* text) {
        return [text](W& shown) { Type(shown.GetItemPage().GetWeightBox(), QString::fromUtf8(text)); };
    };
    const auto taxIs = [](const char* written) {
        return [written](W& shown) { EXPECT_EQ(Str(shown.GetFields().m_Item.m_strTax), written); };
    };
    // Flag and text have to agree: two spaces give no weight and an empty text, while 1.5 sets the
    // flag and is stored as 1.50.
    const auto weightIs = [](bool has, const char* written) {
        return [has, written](W& shown) {
            EXPECT_EQ(shown.GetFields().m_Item.m_bHasWeight, has);
            EXPECT_EQ(Str(shown.GetFields().m_Item.m_strWeight), written);
        };
    };
    // Accepted numbers are stored with two decimals, so " 0.5 " becomes 0.50. The value 150000.01
    // shows that double precision is kept: floats near 150000 lie 1/64 apart, so it would come
    // back as 150000.02. The texts 2,50 and 3abc begin with a good number; a reader that stopped
    // at the first bad character would take them as 2 and 3.
    const std::vector<CheckRow> rows{
        {"an id of 127", [](W& shown) { Type(shown.GetItemPage().GetIdBox(), QString(127, u'i')); }, 0,
         [](W& shown) { EXPECT_EQ(shown.GetFields().m_Item.m_strId.GetLength(), 127); }},
        {"an id of 128", [](W& shown) { Type(shown.GetItemPage().GetIdBox(), QString(128, u'i')); },
         ECommOptionText::IDS_TOO_LONG, nullptr},
        {"tax 0.5", tax(" 0.5 "), 0, taxIs("0.50")},
        {"tax 0", tax("0"), 0, taxIs("0.00")},
        {"tax 150000.01", tax("150000.01"), 0, taxIs("150000.01")},
        {"tax empty", tax(""), Item::IDS_ENTER_TAX, nullptr},
        {"tax negative", tax("-1"), Item::IDS_ENTER_TAX, nullptr},
        {"tax 2,50", tax("2,50"), Item::IDS_ENTER_TAX, nullptr},
        {"tax 3abc", tax("3abc"), Item::IDS_ENTER_TAX, nullptr},
        {"tax left unticked", [](W& shown) { Type(shown.GetItemPage().GetTaxBox(), QStringLiteral("abc")); }, 0,
         taxIs("")},
        {"no weight", weight("  "), 0, weightIs(false, "")},
        {"weight 1.5", weight("1.5"), 0, weightIs(true, "1.50")},
        {"weight negative", weight("-0.5"), Item::IDS_ENTER_WEIGHT, nullptr},
        {"weight 1,5", weight("1,5"), Item::IDS_ENTER_WEIGHT, nullptr},
        {"weight heavy", weight("heavy"), Item::IDS_ENTER_WEIGHT, nullptr},
    };
    RunRows(K::BuyNowLink, loaded, 1, W::ItemPage, rows);
}

// The subscription page: names and references up to 127 characters, the
// tax, each period's amount and length, and the number of payments. An
// amount may be 0 or negative (a free trial) but must be a number over the
// whole text, in double precision.
TEST(PaypalPageChecks, TheSubscriptionPageChecksItsAmountsPeriodsAndPayments)
{
    // The regular payment starts as 5.00 for one month. The row that switches recurring off relies
    // on this, as it expects length 1 and the unit Months to be left in the fields.
    NameValueList loaded;
    loaded.SetValue(u"item_name", u"Club");
    loaded.SetValue(u"a3", u"5.00");
    loaded.SetValue(u"p3", u"1");
    loaded.SetValue(u"t3", u"M");
    // The return type is spelled out because a deduced one would drop the reference, and the
    // lambda would then try to return a copy of the page instead of the one on screen.
    const auto page = [](W& shown) -> Sub& { return shown.GetSubscriptionPage(); };
    const auto firstTrial = [page](const char* amount, const char* length) {
        // Capturing by value copies the page lambda and both pointers, so nothing refers to the
        // locals of firstTrial after it has returned.
        return [=](W& shown) {
            page(shown).GetFirstTrial().on->setChecked(true);
            Type(page(shown).GetFirstTrial().amount, QString::fromUtf8(amount));
            Type(page(shown).GetFirstTrial().length, QString::fromUtf8(length));
        };
    };
    const auto regular = [page](const char* amount) {
        return [=](W& shown) { Type(page(shown).GetRegular().amount, QString::fromUtf8(amount)); };
    };
    const auto firstIs = [](const char* amount, int length) {
        return [=](W& shown) {
            const auto& trial = shown.GetFields().m_Subscription.m_FirstTrial;
            EXPECT_TRUE(trial.on);
            EXPECT_EQ(Str(trial.amount), amount);
            EXPECT_EQ(trial.length, length);
        };
    };
    const auto regularIs = [](const char* amount) {
        return [=](W& shown) { EXPECT_EQ(Str(shown.GetFields().m_Subscription.m_Regular.amount), amount); };
    };
    // Trial amounts are held to a looser rule than the tax: 0 and -1 pass and are stored as 0.00
    // and -1.00, but an empty text or 2,50 is refused. A third decimal is rounded, so 12.345
    // becomes 12.35. A period that is a word, such as week, gets its own message, separate from
    // the one for a bad amount.
    const std::vector<CheckRow> rows{
        {"a name of 128", [page](W& shown) { Type(page(shown).GetNameBox(), QString(128, u'n')); },
         ECommOptionText::IDS_TOO_LONG, nullptr},
        {"the customer names it", [page](W& shown) {
             // The same 128 characters are refused in the row above; ticking the box for names
             // given by the customer lifts the length check on this one.
             Type(page(shown).GetNameBox(), QString(128, u'n'));
             page(shown).GetCustomerNamesBox()->setChecked(true);
         },
         0, [](W& shown) { EXPECT_TRUE(shown.GetFields().m_Subscription.m_bCustomerNames); }},
        {"a reference of 128", [page](W& shown) { Type(page(shown).GetReferenceBox(), QString(128, u'r')); },
         ECommOptionText::IDS_TOO_LONG, nullptr},
        {"tax abc", [page](W& shown) {
             page(shown).GetOverrideTaxBox()->setChecked(true);
             Type(page(shown).GetTaxBox(), QStringLiteral("abc"));
         },
         Sub::IDS_ENTER_TAX, nullptr},
        {"tax -1", [page](W& shown) {
             // Here a negative number is refused, unlike a trial's amount, where -1 is accepted.
             page(shown).GetOverrideTaxBox()->setChecked(true);
             Type(page(shown).GetTaxBox(), QStringLiteral("-1"));
         },
         Sub::IDS_ENTER_TAX, nullptr},
        {"a free trial", firstTrial("0", "7"), 0, firstIs("0.00", 7)},
        {"a negative trial", firstTrial("-1", "1"), 0, firstIs("-1.00", 1)},
        {"a trial without amount", firstTrial("", "1"), Sub::IDS_ENTER_PRICE, nullptr},
        {"a trial of 2,50", firstTrial("2,50", "1"), Sub::IDS_ENTER_PRICE, nullptr},
        {"a trial without period", firstTrial("1", "week"), Sub::IDS_ENTER_PERIOD, nullptr},
        {"a second trial without amount", [page](W& shown) {
             // Only the amount is filled in; the trial's length is left alone, since the row
             // expects the single message about the price.
             page(shown).GetSecondTrial().on->setChecked(true);
             Type(page(shown).GetSecondTrial().amount, QStringLiteral("free"));
         },
         Sub::IDS_ENTER_PRICE, nullptr},
        {"a regular 150000.01", regular("150000.01"), 0, regularIs("150000.01")},
        {"a regular 12.345", regular("12.345"), 0, regularIs("12.35")},
        {"a regular empty", regular(" "), Sub::IDS_ENTER_PRICE, nullptr},
        {"a regular 2,50", regular("2,50"), Sub::IDS_ENTER_PRICE, nullptr},
        {"recurring without period", [page](W& shown) {
             page(shown).GetRegular().on->setChecked(true);
             Type(page(shown).GetRegular().length, QString());
         },
         Sub::IDS_ENTER_PERIOD, nullptr},
        {"not recurring keeps its period", [page](W& shown) {
             // The length x would be refused for a recurring payment. With recurring off it is
             // passed over, and the loaded period stays in the fields instead of becoming 0.
             page(shown).GetRegular().on->setChecked(false);
             Type(page(shown).GetRegular().length, QStringLiteral("x"));
         },
         0, [](W& shown) {
             const auto& regular = shown.GetFields().m_Subscription.m_Regular;
             EXPECT_FALSE(regular.on);
             EXPECT_EQ(regular.length, 1);
             EXPECT_EQ(regular.unit, int(PaypalSubscriptionFields::Months));
         }},
        {"stopping without a count", [page](W& shown) {
             // A bad number of payments has a message of its own, not the one used for a missing
             // period.
             page(shown).GetStopAfterBox()->setChecked(true);
             Type(page(shown).GetPaymentsBox(), QStringLiteral("often"));
         },
         Sub::IDS_ENTER_LENGTH, nullptr},
        {"stopping after 12", [page](W& shown) {
             page(shown).GetStopAfterBox()->setChecked(true);
             Type(page(shown).GetPaymentsBox(), QStringLiteral("12"));
         },
         0, [](W& shown) { EXPECT_EQ(shown.GetFields().m_Subscription.m_nPayments, 12); }},
    };
    RunRows(K::SubscriptionLink, loaded, 1, W::SubscriptionPage, rows);
}

// The payment page's continue text holds 40 characters; the addresses are
// taken as typed, untrimmed.
TEST(PaypalPageChecks, ThePaymentPageLimitsTheContinueText)
{
    NameValueList loaded;
    loaded.SetValue(u"item_name", u"Mug");
    loaded.SetValue(u"amount", u"9.99");
    const auto payment = [](W& shown) -> PaypalButtonWizPaymentPages& { return shown.GetPaymentPage(); };
    const std::vector<CheckRow> rows{
        {"40", [payment](W& shown) { Type(payment(shown).GetContinueBox(), QString(40, u'c')); }, 0,
         [](W& shown) { EXPECT_EQ(shown.GetFields().m_Payment.m_strContinueText.GetLength(), 40); }},
        {"41", [payment](W& shown) { Type(payment(shown).GetContinueBox(), QString(41, u'c')); },
         ECommOptionText::IDS_TOO_LONG, nullptr},
        {"addresses untrimmed", [payment](W& shown) {
             // The spaces must survive, even in an address made of nothing else. Tax and weight
             // differ: there the spaces around a number are dropped and a blank weight counts as
             // none.
             Type(payment(shown).GetSuccessBox(), QStringLiteral(" http://a.example/ok "));
             Type(payment(shown).GetCancelBox(), QStringLiteral("  "));
         },
         0, [](W& shown) {
             EXPECT_EQ(Str(shown.GetFields().m_Payment.m_strSuccessUrl), " http://a.example/ok ");
             EXPECT_EQ(Str(shown.GetFields().m_Payment.m_strCancelUrl), "  ");
         }},
    };
    // The payment page finishes a link: Next there is refused by the sheet,
    // so the check runs on Finish.
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.what);
        Site site;
        W wizard(&site.Document(), nullptr, true, false);
        ECommActionInfo action;
        action.m_nButtonType = K::BuyNowLink;
        wizard.LoadFromLinkAction(loaded, action);
        ScriptedMessageBoxes boxes;
        ScriptedDialogs script;
        // The script ends the dialog with Cancel, but an accepted Finish has already ended it from
        // inside, so DoModal returns ID_WIZFINISH. A refused Finish leaves the wizard open, and
        // the Cancel that follows gives IDCANCEL.
        script.AnswerCancel([&](QWidget& window) {
            W& shown = Shown(window);
            // The loaded name and price let the pages on the way pass without being filled; the
            // check below catches a walk that stopped early or went elsewhere.
            for (int i = 0; i < 4; ++i)
                shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetPaymentPage());
            row.fill(shown);
            shown.PressButton(PSBTN_FINISH);
            // An accepted Finish leaves no next page to compare with, so the outcome is read from
            // whether the wizard has ended.
            EXPECT_EQ(shown.IsEnded(), row.refusal == 0);
            if (!row.refusal && row.accepted)
                row.accepted(shown);
        });
        EXPECT_EQ(wizard.DoModal(), row.refusal ? int(IDCANCEL) : int(ID_WIZFINISH));
        if (row.refusal)
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.refusal});
        else
            EXPECT_TRUE(boxes.GetShown().empty());
    }
}

namespace {

// Collects the form's parts anew on each call, because an edit may replace the button and a
// pointer from an earlier call may then no longer be the form's button.
DrawObject* FormButtonOf(ECommFormObject& form)
{
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    return items.GetFormButton().GetDrawObject();
}

CSize SizeOf(DrawObject* object)
{
    // The box is in document units, and the tests compare it with pixels times 750.
    const VCRect box = object->GetBBox(true);
    return CSize(box.Width(), box.Height());
}

// Only the picture's address varies between calls, so whatever an edit changes in the button comes
// from that address.
QString EncryptedCode(const QString& picture)
{
    return QStringLiteral("<form action=\"x\" method=\"post\">\n"
                          "<input type=\"hidden\" name=\"cmd\" value=\"_s-xclick\">\n"
                          "<input type=\"image\" src=\"%1\" border=\"0\" name=\"submit\">\n"
                          "<input type=\"hidden\" name=\"encrypted\" value=\"-----BEGIN PKCS7-----AbC\">\n"
                          "</form>")
        .arg(picture);
}

} // namespace

// An encrypted button's picture: a standard picture's file name gives that
// picture at its size, the same one again keeps the button, another
// replaces it, and any other address becomes a 70 by 35 pixel remote
// picture; each edit is one undo step.
TEST(PaypalPageChecks, AnEncryptedButtonTakesTheStandardPictureItsCodeNames)
{
    // Declared before the site, so it is destroyed after the document that may use it.
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    Site site;
    DornelDoc& document = site.Document();
    W wizard(&document, document.GetSpreadOfPage(0), false, false);
    // With the kind set in the fields beforehand, the script can paste the code and finish without
    // pressing Next.
    wizard.GetFields().m_Start.m_nKind = K::EncryptedButton;
    const QString standard = QStringLiteral("https://pics.example/en_US/i/btn/x-click-but01.gif");
    ScriptedMessageBoxes boxes;
    {
        // This script ends with the block, before the edits below set up scripts of their own.
        ScriptedDialogs script;
        script.Answer(ID_WIZFINISH, [&](QWidget& window) {
            Shown(window).GetEncryptedPage().GetCodeEdit()->setPlainText(EncryptedCode(standard));
        });
        ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    }
    auto* form = dynamic_cast<ECommFormObject*>(wizard.CreateObject());
    ASSERT_TRUE(form);
    // The form has to be in the document before it is edited, as the edits are counted on that
    // document's undo stack.
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    auto* first = dynamic_cast<ECommBitmapButtonObject*>(FormButtonOf(*form));
    ASSERT_TRUE(first);
    QImage picture(ECommButtonImageCatalogue::GetResourcePath(u"x-click-but01.gif"));
    ASSERT_FALSE(picture.isNull());
    // One picture pixel is 750 document units, so a picture of 62 by 31 pixels would measure 46500
    // by 23250.
    EXPECT_EQ(SizeOf(first), CSize(picture.width() * 750, picture.height() * 750));
    const WebFormObjectInfo* tag = first->GetWebFormObjectInfo(false);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->GetECommType(), int(WebFormObjectInfo::ECommSubmit));
    EXPECT_TRUE(tag->GetImageButton());
    // The whole list is compared: the cmd and image inputs of the pasted code must not turn up as
    // pairs, while bn is there although the code does not contain it.
    EXPECT_EQ(PairsOf(form->GetNameValueList()),
              (Pairs{{"bn", "Vorel.Tessary"}, {"encrypted", "-----BEGIN PKCS7-----AbC"}}));

    struct Edit
    {
        const char* what;
        QString picture;
        // True when the edit must leave the very same object in the form; it is checked by
        // pointer, so an equal copy would not do.
        bool kept;
        bool remote;
    };
    // The order matters, as each edit starts from the button the last one left. The first repeats
    // the inserted picture and keeps it, the second swaps it, the third turns it into a remote
    // picture and the fourth repeats that address. The last shows that a standard file name alone,
    // with no slash before it, is treated as a remote address.
    const std::vector<Edit> edits{
        {"the same standard picture", standard, true, false},
        {"another standard picture", QStringLiteral("https://pics.example/i/btn/x-click-but23.gif"), false, false},
        {"a picture of the site's own", QStringLiteral("https://pics.example/i/btn/own-button.gif"), false, true},
        {"the same own picture", QStringLiteral("https://pics.example/i/btn/own-button.gif"), true, true},
        {"a standard name without a path", QStringLiteral("x-click-but01.gif"), false, true},
    };
    VCCmdStack& stack = *document.GetCmdStack();
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        DrawObject* before = FormButtonOf(*form);
        // Read again for each edit, since every edit adds a step of its own.
        const int steps = stack.UndoSize();
        ScriptedDialogs script;
        script.Answer(ID_WIZFINISH, [&](QWidget& window) {
            W& shown = Shown(window);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetEncryptedPage());
            EXPECT_EQ(shown.GetWizardButtons(), DWORD(PSWIZB_FINISH)) << "editing shows no Back";
            shown.GetEncryptedPage().GetCodeEdit()->setPlainText(EncryptedCode(edit.picture));
        });
        // The question about reformatting is answered No. It is expected on every edit, also on
        // those that keep the button.
        ScriptedMessageBoxes reformat;
        reformat.Answer(IDNO);
        ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
        EXPECT_EQ(reformat.GetShownIds(), std::vector<UINT>{W::IDS_REFORMAT});
        // An edit that keeps its picture still counts as one step, no more and no less.
        EXPECT_EQ(stack.UndoSize(), steps + 1);
        DrawObject* after = FormButtonOf(*form);
        ASSERT_TRUE(after);
        EXPECT_EQ(after == before, edit.kept);
        if (edit.remote) {
            auto* remote = dynamic_cast<RemotePictureObject*>(after);
            ASSERT_TRUE(remote);
            EXPECT_EQ(remote->GetUrl().ToQString(), edit.picture);
            // 70 by 35 pixels come to 52500 by 26250 units.
            EXPECT_EQ(SizeOf(remote), CSize(70 * 750, 35 * 750));
        } else {
            auto* bitmap = dynamic_cast<ECommBitmapButtonObject*>(after);
            ASSERT_TRUE(bitmap && bitmap->GetResource());
            // The expected name is what follows the last slash, so x-click-but23.gif for the
            // second edit. The address without a slash does not come here, being a remote picture.
            EXPECT_EQ(bitmap->GetResource()->GetFileName().ToQString(),
                      edit.picture.mid(edit.picture.lastIndexOf(u'/') + 1));
        }
    }
    ModelServices::SetFilterManager(nullptr);
}

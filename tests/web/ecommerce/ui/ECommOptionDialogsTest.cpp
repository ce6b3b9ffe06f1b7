/*
 * Exercises the product option dialogs by setting their widgets directly, calling accept or
 * Validate, and reading the outcome from the option, the dialog's state and the recorded message
 * boxes. The option dialogs write an accepted result back into the ECommOptionInfo they were built
 * on, while the item dialogs take their text through SetOption and return it through GetValue.
 * InitDialog comes before any widget is touched, and a message box recorder is in place before a
 * call that is expected to be refused.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "model/links/ECommActionInfo.h"
#include "model/links/ECommOptionInfo.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ui/ECommOptionEditBoxDlg.h"
#include "web/ecommerce/ui/ECommOptionFixedDlg.h"
#include "web/ecommerce/ui/ECommOptionListCtrl.h"
#include "web/ecommerce/ui/ECommOptionMultipleDlg.h"
#include "web/ecommerce/ui/ECommOptionText.h"
#include "web/ecommerce/ui/mals/MalsComboBoxItemDlg.h"
#include "web/ecommerce/ui/paypal/PaypalComboBoxItemDlg.h"
#include "web/ecommerce/ui/romancart/RomanComboBoxItemDlg.h"

namespace {

std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

} // namespace

TEST(ECommOptionDialogs, PromptsAndFixedValuesHoldAtMostSixtyFourCharacters)
{
    // The lengths sit on either side of the limit. Three spaces are typed around the text, so 67
    // characters with 64 real ones must pass, and 68 with 65 real ones must be reported as 65:
    // trimming comes before counting.
    for (const int length : {64, 65}) {
        SCOPED_TRACE(length);
        const QString typed(length, u'p');
        ECommOptionInfo option;
        ECommOptionEditBoxDlg edit(option, nullptr);
        ASSERT_TRUE(edit.InitDialog());
        edit.GetPromptBox()->setCurrentText(QStringLiteral("  ") + typed + QStringLiteral(" "));
        ScriptedMessageBoxes boxes;
        edit.accept();
        if (length == 64) {
            EXPECT_TRUE(boxes.GetShown().empty());
            EXPECT_TRUE(edit.IsEnded());
            EXPECT_EQ(option.m_strPrompt.ToQString(), typed);
        } else {
            ASSERT_EQ(boxes.GetShown().size(), 1u);
            EXPECT_EQ(boxes.GetShown()[0].stringId, ECommOptionText::IDS_TOO_LONG);
            EXPECT_NE(Str(boxes.GetShown()[0].text).find("entered 65 characters"), std::string::npos);
            EXPECT_FALSE(edit.IsEnded());
            // A refused prompt must not reach the option, not even cut to the limit.
            EXPECT_TRUE(option.m_strPrompt.IsEmpty());
        }
    }
    // The fixed value has the same limit; the prompt waits for "Show on form".
    ECommOptionInfo fixed;
    fixed.m_nType = ECommOptionInfo::Fixed;
    // Starts with the value hidden, so the prompt box is disabled until the check box is ticked;
    // accept later writes the ticked state back to this field.
    fixed.m_bShowFixedValue = false;
    ECommOptionFixedDlg dialog(fixed, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_FALSE(dialog.GetPromptBox()->isEnabled());
    dialog.GetShowBox()->setChecked(true);
    EXPECT_TRUE(dialog.GetPromptBox()->isEnabled());
    dialog.GetPromptBox()->setCurrentText(QStringLiteral("Wrap:"));
    dialog.GetValueBox()->setCurrentText(QString(65, u'v'));
    {
        ScriptedMessageBoxes boxes;
        // The refusal leaves the dialog open, so the same dialog is corrected and accepted below.
        // There the spaces around "Gift wrap" are trimmed, as they are for a prompt.
        dialog.accept();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommOptionText::IDS_TOO_LONG});
    }
    dialog.GetValueBox()->setCurrentText(QStringLiteral(" Gift wrap "));
    dialog.accept();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(Str(fixed.m_strPrompt), "Wrap:");
    EXPECT_EQ(Str(fixed.m_strFixedValue), "Gift wrap");
    EXPECT_TRUE(fixed.m_bShowFixedValue);
}

TEST(ECommOptionDialogs, TheMultipleDialogNeedsItemsAndChoosesRadioOrList)
{
    ECommOptionInfo option;
    option.m_nType = ECommOptionInfo::Radio;
    ECommOptionMultipleDlg dialog(option, ECommActionInfo::PayPal, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    // The option's Radio type decides the initial choice; picking the list button further down
    // turns it into Combo when the dialog is accepted.
    EXPECT_TRUE(dialog.GetRadioButton()->isChecked());
    // PayPal's list opens the item dialog with the price.
    std::unique_ptr<WebFormComboBoxItemDlg> item(dialog.GetList()->CreateItemDialog(true, nullptr));
    EXPECT_NE(dynamic_cast<PaypalComboBoxItemDlg*>(item.get()), nullptr);
    // RomanCart's with the price and weight changes.
    ECommOptionListCtrl roman;
    roman.SetProvider(ECommActionInfo::Roman);
    std::unique_ptr<WebFormComboBoxItemDlg> romanItem(roman.CreateItemDialog(true, nullptr));
    EXPECT_NE(dynamic_cast<RomanComboBoxItemDlg*>(romanItem.get()), nullptr);
    // Mal's with the price and shipping units.
    ECommOptionListCtrl mals;
    mals.SetProvider(ECommActionInfo::Mals);
    std::unique_ptr<WebFormComboBoxItemDlg> malsItem(mals.CreateItemDialog(true, nullptr));
    EXPECT_NE(dynamic_cast<MalsComboBoxItemDlg*>(malsItem.get()), nullptr);
    // Without a provider, the plain item dialog.
    ECommOptionListCtrl other;
    // No SetProvider call is made on this list. The three casts below must all give null, which
    // rules out each provider's own item dialog.
    std::unique_ptr<WebFormComboBoxItemDlg> plain(other.CreateItemDialog(true, nullptr));
    EXPECT_EQ(dynamic_cast<PaypalComboBoxItemDlg*>(plain.get()), nullptr);
    EXPECT_EQ(dynamic_cast<RomanComboBoxItemDlg*>(plain.get()), nullptr);
    EXPECT_EQ(dynamic_cast<MalsComboBoxItemDlg*>(plain.get()), nullptr);
    {
        ScriptedMessageBoxes boxes;
        dialog.accept();
        // The list is still empty at this point, so accept is refused and the dialog stays open
        // for the second attempt, after Fill has supplied one item.
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommOptionMultipleDlg::IDS_NO_ITEMS});
        EXPECT_FALSE(dialog.IsEnded());
    }
    WebFormComboItemArray items;
    WebFormComboItem large;
    large.m_strName = u"Large";
    large.m_strValue = u"L:2.00";
    items.push_back(large);
    dialog.GetList()->Fill(items);
    dialog.GetComboButton()->setChecked(true);
    dialog.GetPromptBox()->setCurrentText(QStringLiteral("Size:"));
    dialog.accept();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(option.m_nType, int(ECommOptionInfo::Combo));
    ASSERT_EQ(option.m_Items.size(), 1u);
    EXPECT_EQ(Str(option.m_Items[0].m_strValue), "L:2.00");
    EXPECT_EQ(Str(option.m_strPrompt), "Size:");
}

TEST(ECommOptionDialogs, APayPalChoiceCarriesAPriceOfAtLeastOneCent)
{
    // Each row gives the stored text, the value and price it is split into, the price typed over
    // it, and the outcome. The split is at the first colon: "Red:Blue:2" shows "Red" and "Blue:2",
    // which is refused as a price. "Small" has no colon and is offered 1.00, while an empty text
    // gets no price. Accepted prices are written with two decimals, so 3 becomes "Small:3.00" and
    // 1.5 becomes ":1.50". A price of 0.01 passes, but 0.001 does not, and neither does a decimal
    // comma.
    const struct
    {
        const char16_t* stored;
        const char* shownValue;
        const char* shownPrice;
        const char* typedPrice; // null: leave the shown one
        UINT refused;           // 0: accepted
        const char* result;
    } cases[] = {
        {u"Small", "Small", "1.00", nullptr, 0, "Small:1.00"},
        {u"Small:3", "Small", "3", nullptr, 0, "Small:3.00"},
        {u"Small:3", "Small", "3", "0", PaypalComboBoxItemDlg::IDS_ENTER_PRICE, nullptr},
        {u"Small:3", "Small", "3", "0.001", PaypalComboBoxItemDlg::IDS_ENTER_PRICE, nullptr},
        {u"Small:3", "Small", "3", "0.01", 0, "Small:0.01"},
        {u"Small:3", "Small", "3", "2,50", PaypalComboBoxItemDlg::IDS_ENTER_PRICE, nullptr},
        {u"Red:Blue:2", "Red", "Blue:2", nullptr, PaypalComboBoxItemDlg::IDS_ENTER_PRICE, nullptr},
        {u"", "", "", "1.5", 0, ":1.50"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(QString::fromUtf16(test.stored).toStdString() + " / " +
                     (test.typedPrice ? test.typedPrice : "as shown"));
        PaypalComboBoxItemDlg dialog;
        dialog.SetOption(true, u"Name", test.stored, false, false);
        ASSERT_TRUE(dialog.InitDialog());
        EXPECT_EQ(dialog.GetValueEdit()->text().toStdString(), test.shownValue);
        EXPECT_EQ(dialog.GetPriceBox()->currentText().toStdString(), test.shownPrice);
        if (test.typedPrice)
            dialog.GetPriceBox()->setCurrentText(QString::fromUtf8(test.typedPrice));
        ScriptedMessageBoxes boxes;
        const bool valid = dialog.Validate();
        EXPECT_EQ(valid, test.refused == 0);
        // A refused row is judged by its message alone; GetValue is read only after Validate has
        // succeeded.
        if (test.refused)
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{test.refused});
        else
            EXPECT_EQ(Str(dialog.GetValue()), test.result);
    }
    // A value of its own may hold no colon; a disabled choice has no price box.
    PaypalComboBoxItemDlg dialog;
    dialog.SetOption(true, u"Name", u"Small:3", true, false);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_FALSE(dialog.GetPriceBox()->isEnabled());
    // Clearing the box enables the price again, so the refusal below comes from the colon in the
    // value and not from a disabled choice.
    dialog.GetDisabledBox()->setChecked(false);
    EXPECT_TRUE(dialog.GetPriceBox()->isEnabled());
    // The stored text uses the first colon as its separator, so "a:b" with price 3 would be read
    // back as value "a" and price "b:3".
    dialog.GetValueEdit()->setText(QStringLiteral("a:b"));
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(dialog.Validate());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{PaypalComboBoxItemDlg::IDS_NO_COLON});
}

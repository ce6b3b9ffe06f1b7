/*
 * Drives the PayPal option dialogs without a modal loop: InitDialog fills the widgets, the test
 * changes them, and accept either writes to the ECommOptionInfo and ends the dialog or refuses and
 * leaves it open. Message boxes are answered and recorded by ScriptedMessageBoxes, which must
 * exist before the call that raises them. OwnHistory keeps the name history in files of the test's
 * own, so that what one dialog stores can be looked for in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "model/links/ECommOptionInfo.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "web/ecommerce/ui/ECommOptionListCtrl.h"
#include "web/ecommerce/ui/ECommOptionText.h"
#include "web/ecommerce/ui/paypal/PaypalOptionEditBoxDlg.h"
#include "web/ecommerce/ui/paypal/PaypalOptionFixedDlg.h"
#include "web/ecommerce/ui/paypal/PaypalOptionMultipleDlg.h"

namespace {

// Converts to UTF-8 so that comparisons and failure messages use plain strings.
std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// Points the shared registry at files in a temporary folder, so the test neither sees nor changes
// the user's own history. The destructor body restores the default files before m_dir is
// destroyed. Declare it ahead of the dialogs, so that it outlives them.
class OwnHistory
{
public:
    OwnHistory()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
    }
    ~OwnHistory()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

// Name and value are the same text, with no amount in either.
WebFormComboItemArray Choices(std::initializer_list<const char16_t*> values)
{
    WebFormComboItemArray items;
    for (const char16_t* value : values) {
        WebFormComboItem item;
        item.m_strName = value;
        item.m_strValue = value;
        items.push_back(item);
    }
    return items;
}

// Reads the list control's current state through ApplyTo, not the option, so it shows changes
// before the dialog is accepted.
std::vector<std::string> Values(ECommOptionListCtrl& list)
{
    WebFormComboItemArray items;
    list.ApplyTo(items);
    std::vector<std::string> values;
    for (const WebFormComboItem& item : items)
        values.push_back(Str(item.m_strValue));
    return values;
}

} // namespace

// The name PayPal receives holds 64 characters; it is taken only on OK.
TEST(PaypalOptionDialogs, TheNameHoldsSixtyFourCharactersAndGoesIntoItsHistory)
{
    // One history serves the whole test, since the last dialog looks for a name accepted by an
    // earlier one.
    OwnHistory history;
    for (const int length : {64, 65}) {
        SCOPED_TRACE(length);
        ECommOptionInfo option;
        option.m_strName = u"old";
        PaypalOptionEditBoxDlg dialog(option, nullptr);
        ASSERT_TRUE(dialog.InitDialog());
        EXPECT_EQ(dialog.GetNameBox()->currentText(), QStringLiteral("old"));
        // The added space must not count: 64 letters and a space are accepted as 64, and 65
        // letters and a space are reported as 65, not 66.
        dialog.GetNameBox()->setCurrentText(QString(length, u'n') + QStringLiteral(" "));
        dialog.GetPromptBox()->setCurrentText(QStringLiteral("Engraving:"));
        ScriptedMessageBoxes boxes;
        dialog.accept();
        EXPECT_EQ(dialog.IsEnded(), length == 64);
        if (length == 64) {
            EXPECT_EQ(option.m_strName.GetLength(), 64);
            EXPECT_EQ(Str(option.m_strPrompt), "Engraving:");
        } else {
            ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommOptionText::IDS_TOO_LONG});
            const std::string message = Str(boxes.GetShown()[0].text);
            EXPECT_NE(message.find("64"), std::string::npos);
            EXPECT_NE(message.find("65"), std::string::npos);
            EXPECT_EQ(Str(option.m_strName), "old");
        }
    }
    // A refusal of the shared dialog's own leaves the name as it was.
    ECommOptionInfo fixed;
    fixed.m_nType = ECommOptionInfo::Fixed;
    PaypalOptionFixedDlg dialog(fixed, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    dialog.GetNameBox()->setCurrentText(QStringLiteral("Wrap"));
    // The name is valid and the value is one character too long, so the refusal comes from the
    // value, and the name must not have been stored by then.
    dialog.GetValueBox()->setCurrentText(QString(65, u'v'));
    {
        ScriptedMessageBoxes boxes;
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded());
    }
    EXPECT_TRUE(fixed.m_strName.IsEmpty());
    // The refused dialog is still open, so correcting the value and accepting again is enough.
    dialog.GetValueBox()->setCurrentText(QStringLiteral("Gift"));
    dialog.accept();
    EXPECT_EQ(Str(fixed.m_strName), "Wrap");
    ECommOptionInfo next;
    PaypalOptionEditBoxDlg again(next, nullptr);
    ASSERT_TRUE(again.InitDialog());
    ASSERT_GE(again.GetNameBox()->count(), 1);
    // The name was accepted in the fixed dialog and is offered by the edit box dialog, so the two
    // share a history. The last name accepted comes first.
    EXPECT_EQ(again.GetNameBox()->itemText(0), QStringLiteral("Wrap"));
}

// Prices on give every choice the default amount; off again asks, and Yes
// takes the amounts away, No keeps them.
TEST(PaypalOptionDialogs, ChangesPriceAddsAndRemovesTheAmounts)
{
    OwnHistory history;
    ECommOptionInfo option;
    option.m_nType = ECommOptionInfo::Combo;
    option.m_Items = Choices({u"Small", u"Large"});
    PaypalOptionMultipleDlg dialog(option, u"9.99", true, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_FALSE(dialog.GetRadioButton()->isEnabled()) << "a database record has no radio buttons";
    EXPECT_EQ(dialog.GetList()->GetProvider(), 0);
    // No message box is scripted here, as turning prices on asks nothing. "Small" becomes
    // "Small:9.99".
    dialog.GetChangesPriceBox()->setChecked(true);
    EXPECT_EQ(Values(*dialog.GetList()), (std::vector<std::string>{"Small:9.99", "Large:9.99"}));
    EXPECT_EQ(dialog.GetList()->GetProvider(), 1) << "the choices are edited with their amounts";
    {
        ScriptedMessageBoxes boxes;
        // The answer is set beforehand because the question comes up inside the setChecked call.
        boxes.Answer(IDNO);
        dialog.GetChangesPriceBox()->setChecked(false);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{PaypalOptionMultipleDlg::IDS_REMOVE_PRICES});
        // After No the dialog checks the box again itself. That must not ask a second time or add
        // the amount twice, as in "Small:9.99:9.99".
        EXPECT_TRUE(dialog.GetChangesPriceBox()->isChecked());
        EXPECT_EQ(Values(*dialog.GetList()), (std::vector<std::string>{"Small:9.99", "Large:9.99"}));
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        dialog.GetChangesPriceBox()->setChecked(false);
        EXPECT_EQ(Values(*dialog.GetList()), (std::vector<std::string>{"Small", "Large"}));
        EXPECT_EQ(dialog.GetList()->GetProvider(), 0);
    }
    // Turned on once more after the amounts were removed, so that accept stores choices with newly
    // added ones.
    dialog.GetChangesPriceBox()->setChecked(true);
    dialog.GetNameBox()->setCurrentText(QStringLiteral("Size"));
    dialog.GetPromptBox()->setCurrentText(QStringLiteral("Size:"));
    dialog.accept();
    ASSERT_TRUE(dialog.IsEnded());
    EXPECT_TRUE(option.m_bPriceChange);
    EXPECT_EQ(Str(option.m_strName), "Size");
    ASSERT_EQ(option.m_Items.size(), 2u);
    // The amount is stored as part of the value, after a colon.
    EXPECT_EQ(Str(option.m_Items[1].m_strValue), "Large:9.99");
}

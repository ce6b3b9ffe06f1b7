#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "model/links/ECommOptionInfo.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "web/ecommerce/ui/ECommOptionListCtrl.h"
#include "web/ecommerce/ui/mals/MalsComboBoxItemDlg.h"
#include "web/ecommerce/ui/mals/MalsOptionMultipleDlg.h"

namespace {

// An empty user registry of the test's own.
class FreshRegistry
{
public:
    FreshRegistry()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
    }
    ~FreshRegistry()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

} // namespace

// A stored choice is split at its colons into value, price and units; a
// choice that never had a price keeps its value (it would come out empty,
// the value taken for the price).
TEST(MalsComboBoxItemDlg, AChoiceIsSplitIntoValuePriceAndUnits)
{
    struct Row
    {
        const char16_t* stored;
        const char* value;
        const char* price;
        const char* units;
    };
    for (const Row& row : std::vector<Row>{{u"Large:12.50:2", "Large", "12.50", "2"},
                                           {u"Large:12.50", "Large", "12.50", ""},
                                           {u"Large", "Large", "", ""},
                                           {u":3.00", "", "3.00", ""},
                                           {u"", "", "", ""}}) {
        SCOPED_TRACE(QString::fromStdU16String(row.stored).toStdString());
        FreshRegistry registry;
        MalsComboBoxItemDlg dialog;
        dialog.SetOption(false, u"Large", row.stored, false, false);
        dialog.InitDialog();
        EXPECT_EQ(dialog.GetValueEdit()->text().toStdString(), row.value);
        EXPECT_EQ(dialog.GetPriceBox()->currentText().toStdString(), row.price);
        EXPECT_EQ(dialog.GetUnitsBox()->currentText().toStdString(), row.units);
    }
}

// The price must be at least 0.01 and read whole; units are a number or
// nothing, and units that are not a number are refused rather than lost.
TEST(MalsComboBoxItemDlg, PriceAndUnitsAreCheckedAndPacked)
{
    struct Row
    {
        const char* value;
        const char* price;
        const char* units;
        UINT refusal;
        const char* packed;
    };
    const std::vector<Row> rows{
        {"Large", "12.5", "", 0, "Large:12.50"},
        {"Large", "0.01", " 2 ", 0, "Large:0.01:2"},
        {"Large", "0.00", "", MalsComboBoxItemDlg::IDS_ENTER_PRICE, nullptr},
        {"Large", "", "", MalsComboBoxItemDlg::IDS_ENTER_PRICE, nullptr},
        {"Large", "2,50", "", MalsComboBoxItemDlg::IDS_ENTER_PRICE, nullptr},
        {"Large", "150000.01", "", 0, "Large:150000.01"},
        {"Large", "3", "abc", MalsComboBoxItemDlg::IDS_ENTER_NUMBER, nullptr},
        {"La:rge", "3", "", MalsComboBoxItemDlg::IDS_NO_COLON, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.value) + "/" + row.price + "/" + row.units);
        FreshRegistry registry;
        MalsComboBoxItemDlg dialog;
        dialog.SetOption(true, u"Large", u"", false, false);
        dialog.InitDialog();
        dialog.GetValueEdit()->setText(QString::fromUtf8(row.value));
        dialog.GetPriceBox()->setCurrentText(QString::fromUtf8(row.price));
        dialog.GetUnitsBox()->setCurrentText(QString::fromUtf8(row.units));
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(dialog.Validate(), row.refusal == 0);
        if (row.refusal) {
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.refusal});
            continue;
        }
        EXPECT_EQ(dialog.GetValue().ToQString().toStdString(), row.packed);
        const std::vector<CString> prices = VUIDlgUtils::LoadHistory(u"Web", u"MalsPrice%d", 1);
        ASSERT_EQ(prices.size(), 1u);
        EXPECT_EQ(prices[0].ToQString(), dialog.GetPrice().ToQString());
    }
    // Disabled, the price and units cannot be typed.
    FreshRegistry registry;
    MalsComboBoxItemDlg dialog;
    dialog.SetOption(true, u"Large", u"Large:1.00", true, false);
    dialog.InitDialog();
    EXPECT_FALSE(dialog.GetPriceBox()->isEnabled());
    EXPECT_FALSE(dialog.GetUnitsBox()->isEnabled());
}

namespace {

std::vector<std::string> ListedValues(ECommOptionListCtrl& list)
{
    WebFormComboItemArray items;
    list.ApplyTo(items);
    std::vector<std::string> values;
    for (const WebFormComboItem& item : items)
        values.push_back(item.m_strValue.ToQString().toStdString());
    return values;
}

} // namespace

// "Option changes price and/or shipping units" starts every choice at the
// product's price and edits them with the Mal's item dialog; clearing it
// asks first, and Yes cuts the prices off. A choice that never got one
// keeps its value (it would be emptied).
TEST(MalsOptionMultipleDlg, ChangingPricesAddsAndCutsTheItemsPrice)
{
    FreshRegistry registry;
    ECommOptionInfo option;
    option.m_nType = ECommOptionInfo::Combo;
    for (const char16_t* value : {u"Red", u"Blue"}) {
        WebFormComboItem item;
        item.m_strName = value;
        item.m_strValue = value;
        option.m_Items.push_back(item);
    }
    MalsOptionMultipleDlg dialog(option, u"9.99");
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetList()->GetProvider(), 0);
    dialog.GetChangesPriceBox()->setChecked(true);
    EXPECT_EQ(ListedValues(*dialog.GetList()), (std::vector<std::string>{"Red:9.99", "Blue:9.99"}));
    EXPECT_EQ(dialog.GetList()->GetProvider(), 3);
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDNO);
        dialog.GetChangesPriceBox()->setChecked(false);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{MalsOptionMultipleDlg::IDS_REMOVE_VARIATIONS});
        EXPECT_TRUE(dialog.GetChangesPriceBox()->isChecked());
        EXPECT_EQ(dialog.GetList()->GetProvider(), 3);
    }
    WebFormComboItemArray items;
    dialog.GetList()->ApplyTo(items);
    items[1].m_strValue = u"Blue";
    dialog.GetList()->Fill(items);
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        dialog.GetChangesPriceBox()->setChecked(false);
        EXPECT_EQ(ListedValues(*dialog.GetList()), (std::vector<std::string>{"Red", "Blue"}));
        EXPECT_EQ(dialog.GetList()->GetProvider(), 0);
    }
    dialog.GetChangesPriceBox()->setChecked(true);
    // A prompt of 65 characters is one too many.
    dialog.GetPromptBox()->setCurrentText(QString(65, u'p'));
    {
        ScriptedMessageBoxes boxes;
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded());
    }
    dialog.GetPromptBox()->setCurrentText(QString(64, u'p'));
    dialog.accept();
    ASSERT_TRUE(dialog.IsEnded());
    EXPECT_TRUE(option.m_bPriceChange);
    ASSERT_EQ(option.m_Items.size(), 2u);
    EXPECT_EQ(option.m_Items[0].m_strValue.ToQString().toStdString(), "Red:9.99");
}

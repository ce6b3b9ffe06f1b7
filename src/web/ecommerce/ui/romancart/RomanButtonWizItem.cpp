/*
 * Edits one item of the button at a time, on a page that is shown again for each item. ShowItem()
 * copies the wizard's current item into the controls, Enable() fits them to its index and kind,
 * and Check() writes them back. NextPage() and BackPage() may then make another item current,
 * while the Peek methods only tell where they would lead. Accepted values also go into a
 * remembered item that fills the next new one.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/romancart/RomanItemFields.h"
#include "web/ecommerce/ui/ECommWizardText.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

namespace {

using W = RomanButtonWizard;

const char16_t kSection[] = u"Web";
const char16_t kCodeHistory[] = u"RomanItemCode%d";
const char16_t kNameHistory[] = u"RomanItemName%d";
const char16_t kPriceHistory[] = u"RomanPrice%d";
const char16_t kTaxRateHistory[] = u"RomanTaxRate%d";
const char16_t kClearBasket[] = u"RomanClearBasket";
const char16_t kDisplayCart[] = u"RomanDisplayCart";

} // namespace

RomanButtonWizItem::RomanButtonWizItem(RomanButtonWizard& wizard) : RomanButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("RomanButtonWizItem"));
    setWindowTitle(QStringLiteral("Item Details"));
    // Loads the saved settings into the wizard's fields before OnInitDialog() copies them into the
    // check boxes.
    ReadBasket(wizard.GetFields().m_Basket.clear, wizard.GetFields().m_Basket.display);
}

void RomanButtonWizItem::ReadBasket(bool& clear, bool& display)
{
    const VCRegistry* user = VCAppRegistry::User();
    // With no registry or no stored value, the basket is displayed and not cleared.
    clear = user ? user->GetInt(kSection, kClearBasket, 0) != 0 : false;
    display = user ? user->GetInt(kSection, kDisplayCart, 1) != 0 : true;
}

void RomanButtonWizItem::WriteBasket(bool clear, bool display)
{
    if (VCRegistry* user = VCAppRegistry::User()) {
        user->Set(kSection, kClearBasket, clear ? 1 : 0);
        user->Set(kSection, kDisplayCart, display ? 1 : 0);
    }
}

BOOL RomanButtonWizItem::OnInitDialog()
{
    const BOOL answer = RomanButtonWizPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    m_pAdditional = new QCheckBox(QStringLiteral("Add an additional item"), this);
    layout->addWidget(m_pAdditional);
    m_pAlways = new QRadioButton(QStringLiteral("Always add to cart"), this);
    m_pIfSelected = new QRadioButton(QStringLiteral("Add to cart if selected in checkbox"), this);
    m_pInitiallySelected = new QCheckBox(QStringLiteral("Initially selected"), this);
    layout->addWidget(m_pAlways);
    layout->addWidget(m_pIfSelected);
    layout->addWidget(m_pInitiallySelected);

    auto* grid = new QGridLayout;
    int row = 0;
    // Puts label, box and optional note into columns 0 to 2 of one row. The label goes back
    // through the reference, so that Enable() can grey or hide it with its box.
    const auto addRow = [&](QLabel*& label, const char* text, QComboBox* box, QLabel** note, const char* noteText) {
        label = new QLabel(QString::fromUtf8(text), this);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        if (note) {
            *note = new QLabel(QString::fromUtf8(noteText), this);
            (*note)->setWordWrap(true);
            grid->addWidget(*note, row, 2);
        }
        ++row;
    };
    m_pCode = ECommWizardText::MakeHistoryBox(this, kSection, kCodeHistory, CString());
    addRow(m_pCodeLabel, "Item Code:", m_pCode, &m_pCodeNote,
           "Item Codes are created in the RomanCart Product Manager. If you specify an Item Code, the "
           "description, price and other settings for the object set in the Product Manager will override the "
           "values you enter here.");
    m_pName = ECommWizardText::MakeHistoryBox(this, kSection, kNameHistory, CString());
    addRow(m_pNameLabel, "Item Name:", m_pName, nullptr, nullptr);
    m_pPrice = ECommWizardText::MakeHistoryBox(this, kSection, kPriceHistory, CString());
    addRow(m_pPriceLabel, "Price:", m_pPrice, nullptr, nullptr);
    m_pTaxRate = ECommWizardText::MakeHistoryBox(this, kSection, kTaxRateHistory, CString());
    addRow(m_pTaxRateLabel, "Tax Rate:", m_pTaxRate, &m_pTaxRateNote, "% (optional - not for use with Advanced Tax)");
    m_pTaxBand = new QComboBox(this);
    // The empty entry at index 0 means no band, and ShowItem() falls back to it.
    for (const char* band : {"", "A", "B", "C", "D", "E", "F"})
        m_pTaxBand->addItem(QString::fromUtf8(band));
    addRow(m_pTaxBandLabel, "Tax band:", m_pTaxBand, &m_pTaxBandNote, "(for use with Advanced Tax)");
    layout->addLayout(grid);

    m_pBasketLabel = new QLabel(QStringLiteral("Basket:"), this);
    m_pDisplayBasket = new QCheckBox(QStringLiteral("Display the shopping basket after adding items"), this);
    m_pClearBasket = new QCheckBox(QStringLiteral("Clear the basket before adding items"), this);
    m_pDisplayBasket->setChecked(m_Wizard.GetFields().m_Basket.display);
    m_pClearBasket->setChecked(m_Wizard.GetFields().m_Basket.clear);
    layout->addWidget(m_pBasketLabel);
    layout->addWidget(m_pDisplayBasket);
    layout->addWidget(m_pClearBasket);
    layout->addStretch(1);
    const std::pair<QWidget*, UINT> ids[] = {
        {m_pAdditional, IDC_ADDITIONAL}, {m_pCode, IDC_CODE}, {m_pName, IDC_NAME}, {m_pPrice, IDC_PRICE}};
    for (const auto& [control, id] : ids)
        control->setObjectName(QString::number(id));

    // Connected last, when all the controls that Enable() touches exist. This box also decides
    // which page follows, hence UpdateButtons().
    connect(m_pAdditional, &QCheckBox::toggled, this, [this] {
        Enable();
        UpdateButtons();
    });
    connect(m_pAlways, &QRadioButton::toggled, this, [this] { Enable(); });
    connect(m_pIfSelected, &QRadioButton::toggled, this, [this] { Enable(); });
    return answer;
}

void RomanButtonWizItem::ShowItem()
{
    RomanItem& item = m_Wizard.GetItem();
    const int index = m_Wizard.GetCurrentItem();
    // An item that Check() has not yet accepted starts from the remembered values. The flag is not
    // set here, so showing the item again before it is accepted fills it afresh.
    if (!item.m_bInitialised) {
        const RomanItem& remembered = W::Remembered().item;
        if (index == 0)
            item.m_bInUse = true;
        // Adding by checkbox is open to form kinds only, so a remembered true becomes false for
        // the others.
        item.m_bAddedIfSelected = m_Wizard.IsFormKind() && remembered.m_bAddedIfSelected;
        item.m_bInitiallySelected = remembered.m_bInitiallySelected;
        item.m_strCode = remembered.m_strCode;
        item.m_strName = remembered.m_strName;
        item.m_strPrice = remembered.m_strPrice;
        item.m_strTaxRate = remembered.m_strTaxRate;
        item.m_strTaxBand = remembered.m_strTaxBand;
        item.m_bQuantityEditBox = false;
        item.m_nDefaultQuantity = 1;
    }
    {
        // Without the blocker, the toggled signal would run Enable() and UpdateButtons() while the
        // other controls still show the previous item.
        const QSignalBlocker blockAdditional(m_pAdditional);
        m_pAdditional->setChecked(item.m_bInUse);
    }
    if (!m_Wizard.IsDatabaseItem()) {
        (item.m_bAddedIfSelected ? m_pIfSelected : m_pAlways)->setChecked(true);
        m_pInitiallySelected->setChecked(item.m_bInitiallySelected);
    }
    m_pCode->setCurrentText(item.m_strCode.ToQString());
    m_pName->setCurrentText(item.m_strName.ToQString());
    m_pPrice->setCurrentText(item.m_strPrice.ToQString());
    m_pTaxRate->setCurrentText(item.m_strTaxRate.ToQString());
    // "C" is found at 3; a band that is not in the list gives -1, which selects the empty entry.
    const int band = m_pTaxBand->findText(item.m_strTaxBand.ToQString());
    m_pTaxBand->setCurrentIndex(band < 0 ? 0 : band);
    Enable();
}

bool RomanButtonWizItem::IsInUseOnPage() const
{
    // Answers from the controls, before Check() has stored anything. When the wizard is not
    // creating, item 0 goes by its hidden check box, which ShowItem() set from m_bInUse.
    return m_Wizard.IsDatabaseItem() || (m_Wizard.IsCreating() && m_Wizard.GetCurrentItem() == 0) ||
           m_pAdditional->isChecked();
}

void RomanButtonWizItem::Enable()
{
    const int index = m_Wizard.GetCurrentItem();
    const bool record = m_Wizard.IsDatabaseItem();
    m_pAdditional->setVisible(index > 0);
    // Item 0 is editable whatever the hidden check box holds. For item 2 with the box unticked,
    // the fields stay visible but grey.
    const bool editable = index == 0 || m_pAdditional->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{m_pAlways, m_pIfSelected, m_pInitiallySelected})
        control->setVisible(!record);
    m_pAlways->setEnabled(editable);
    m_pIfSelected->setEnabled(editable && m_Wizard.IsFormKind());
    m_pInitiallySelected->setEnabled(editable && m_pIfSelected->isChecked());
    for (QWidget* control : std::initializer_list<QWidget*>{m_pCodeLabel, m_pCode, m_pCodeNote, m_pNameLabel,
                                                             m_pName, m_pPriceLabel, m_pPrice})
        control->setEnabled(editable);
    // Tax band and tax rate are alternatives: one group is shown and the other hidden.
    const bool advanced = m_Wizard.IsAdvancedTax();
    for (QWidget* control : std::initializer_list<QWidget*>{m_pTaxBandLabel, m_pTaxBand, m_pTaxBandNote}) {
        control->setVisible(advanced);
        control->setEnabled(editable);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{m_pTaxRateLabel, m_pTaxRate, m_pTaxRateNote}) {
        control->setVisible(!advanced);
        control->setEnabled(editable);
    }
    // The basket settings belong to the whole button, so they appear with item 0 alone.
    const bool basket = !record && index == 0;
    for (QWidget* control : std::initializer_list<QWidget*>{m_pBasketLabel, m_pDisplayBasket, m_pClearBasket})
        control->setVisible(basket);
    m_pBasketLabel->setEnabled(editable);
}

// Stores the page in the current item, and returns false with a message at the box for the first
// input it cannot accept. An item not in use skips these checks and keeps its old fields.
bool RomanButtonWizItem::Check()
{
    RomanItem& item = m_Wizard.GetItem();
    const bool record = m_Wizard.IsDatabaseItem();
    item.m_bInUse = IsInUseOnPage();
    if (item.m_bInUse) {
        if (!record) {
            item.m_bAddedIfSelected = m_pIfSelected->isChecked();
            item.m_bInitiallySelected = m_pInitiallySelected->isChecked();
        }
        item.m_strCode = CString(m_pCode->currentText().trimmed());
        VUIDlgUtils::SaveHistory(item.m_strCode, kSection, kCodeHistory, VUIDlgUtils::kMaxHistory, m_pCode);
        item.m_strName = CString(m_pName->currentText().trimmed());
        VUIDlgUtils::SaveHistory(item.m_strName, kSection, kNameHistory, VUIDlgUtils::kMaxHistory, m_pName);
        // Either one is enough: an empty code with the name "Mug" passes, both empty fail. The
        // texts were trimmed above, so blanks count as empty.
        if (item.m_strCode.IsEmpty() && item.m_strName.IsEmpty()) {
            VUIDlgUtils::InvalidInput(m_pCode, IDS_IDENTIFY_ITEM);
            return false;
        }
        if (!RomanItemFields::ReadPrice(m_pPrice->currentText(), item.m_strPrice)) {
            VUIDlgUtils::InvalidInput(m_pPrice, IDS_ENTER_PRICE);
            return false;
        }
        // Shows the price as ReadPrice() stored it, so that box and item agree.
        m_pPrice->setCurrentText(item.m_strPrice.ToQString());
        VUIDlgUtils::SaveHistory(item.m_strPrice, kSection, kPriceHistory, VUIDlgUtils::kMaxHistory, m_pPrice);
        // Only the tax field on show is read; the other keeps the value it had.
        if (m_Wizard.IsAdvancedTax()) {
            item.m_strTaxBand = CString(m_pTaxBand->currentText());
        } else {
            item.m_strTaxRate = CString(m_pTaxRate->currentText());
            VUIDlgUtils::SaveHistory(item.m_strTaxRate, kSection, kTaxRateHistory, VUIDlgUtils::kMaxHistory,
                                     m_pTaxRate);
        }
        RomanItem& remembered = W::Remembered().item;
        // A database record does not show these two choices, so it leaves the remembered ones
        // alone.
        if (!record) {
            remembered.m_bAddedIfSelected = item.m_bAddedIfSelected;
            remembered.m_bInitiallySelected = item.m_bInitiallySelected;
        }
        remembered.m_strCode = item.m_strCode;
        remembered.m_strName = item.m_strName;
        remembered.m_strPrice = item.m_strPrice;
        remembered.m_strTaxRate = item.m_strTaxRate;
        remembered.m_strTaxBand = item.m_strTaxBand;
        // Set once every check has passed; from then on ShowItem() shows the item's own values.
        item.m_bInitialised = true;
    }
    // Stands outside the test for use, so the settings are kept even if item 0 is not in use.
    if (!record && m_Wizard.GetCurrentItem() == 0) {
        RomanItemFields::Basket& basket = m_Wizard.GetFields().m_Basket;
        basket.clear = m_pClearBasket->isChecked();
        basket.display = m_pDisplayBasket->isChecked();
        if (VCRegistry* user = VCAppRegistry::User()) {
            user->Set(kSection, kClearBasket, basket.clear ? 1 : 0);
            user->Set(kSection, kDisplayCart, basket.display ? 1 : 0);
        }
    }
    return true;
}

UINT RomanButtonWizItem::PeekNextPage() const
{
    if (IsInUseOnPage())
        return m_Wizard.IsFormKind() || m_Wizard.IsDatabaseItem() ? W::DescriptionPage : W::QuantityPage;
    // Asks for the next item's index without making it current, as NextPage() does.
    return m_Wizard.NextItemIndex(false) >= 0 ? W::ItemPage : W::ExtraPage;
}

UINT RomanButtonWizItem::NextPage()
{
    // Goes by the stored flag, so Check() has to run first. After AdvanceItem(), ItemPage is this
    // page again with another item.
    const RomanItem& item = m_Wizard.GetItem();
    if (item.m_bInUse)
        return m_Wizard.IsFormKind() || m_Wizard.IsDatabaseItem() ? W::DescriptionPage : W::QuantityPage;
    return m_Wizard.AdvanceItem() ? W::ItemPage : W::ExtraPage;
}

UINT RomanButtonWizItem::PeekBackPage() const
{
    if (m_Wizard.IsDatabaseItem())
        return 0;
    const int index = m_Wizard.GetCurrentItem();
    // From item 2, Back leads to ShippingPage if item 1 is in use, otherwise to this page for item
    // 1.
    if (index >= 1)
        return m_Wizard.GetFields().m_Items.InUse(index - 1) ? W::ShippingPage : W::ItemPage;
    return m_Wizard.IsLinkOnly() ? W::StartPage : W::ImagePage;
}

UINT RomanButtonWizItem::BackPage()
{
    if (m_Wizard.IsDatabaseItem())
        return 0;
    // PreviousItem() has already moved the wizard, so the current index is the earlier item's and
    // needs no "- 1" as in PeekBackPage().
    if (m_Wizard.PreviousItem())
        return m_Wizard.GetFields().m_Items.InUse(m_Wizard.GetCurrentItem()) ? W::ShippingPage : W::ItemPage;
    return m_Wizard.IsLinkOnly() ? W::StartPage : W::ImagePage;
}

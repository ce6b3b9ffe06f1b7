/*
 * Edits one item of the Mal's button at a time, and the currency along with the first. ShowItem
 * loads the wizard's current item into the controls, Enable greys out what does not apply, and
 * Check reads the controls back, refusing bad input. The same page serves each item in turn:
 * NextPage and BackPage move the wizard to another item, while PeekNextPage and PeekBackPage
 * answer the same question without moving. Accepted values are also remembered to start off the
 * next new item.
 */
#include "web/ecommerce/ui/mals/MalsButtonWizItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/mals/MalsItemFields.h"
#include "web/ecommerce/ui/ECommWizardText.h"
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"

namespace {

using W = MalsButtonWizard;

const char16_t kSection[] = u"Web";
const char16_t kNameHistory[] = u"MalsItemName%d";
const char16_t kStockCodeHistory[] = u"MalsStockCode%d";
const char16_t kPriceHistory[] = u"MalsPrice%d";
const char16_t kUnitsHistory[] = u"MalsShippingUnits%d";
const char16_t kTaxRateHistory[] = u"MalsTaxRate%d";
const char16_t kSymbolHistory[] = u"MalsCurrencySymbol%d";
const char16_t kCurrencyCode[] = u"MalsCurrencyCode";
const char16_t kCurrencySymbol[] = u"MalsCurrencySymbol";

} // namespace

MalsButtonWizItem::MalsButtonWizItem(MalsButtonWizard& wizard) : MalsButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("MalsButtonWizItem"));
    setWindowTitle(QStringLiteral("Item Details"));
    // Puts the currency last used into the fields before OnInitDialog shows it.
    ReadCurrency(wizard.GetFields().m_strCurrency, wizard.GetFields().m_strCurrencySymbol);
}

// Without a user registry the code is empty and the symbol "$"; the symbol also falls back to "$"
// when none is stored.
void MalsButtonWizItem::ReadCurrency(CString& code, CString& symbol)
{
    const VCRegistry* user = VCAppRegistry::User();
    code = user ? user->GetString(kSection, kCurrencyCode) : CString();
    symbol = user ? user->GetString(kSection, kCurrencySymbol, u"$") : CString(u"$");
}

// Reads both boxes, saves them for ReadCurrency and returns the code. The code is rebuilt from its
// number, so "03" becomes "3", and text that is no whole number becomes empty instead of being
// refused. The symbol is kept as typed, spaces included.
CString MalsButtonWizItem::StoreCurrency(QComboBox* code, QComboBox* symbol, CString& symbolText)
{
    bool number = false;
    const int value = code->currentText().trimmed().toInt(&number);
    const CString codeText = number ? CString(QString::number(value)) : CString();
    code->setCurrentText(codeText.ToQString());
    symbolText = CString(symbol->currentText());
    VUIDlgUtils::SaveHistory(symbolText, kSection, kSymbolHistory, VUIDlgUtils::kMaxHistory, symbol);
    if (VCRegistry* user = VCAppRegistry::User()) {
        user->Set(kSection, kCurrencyCode, codeText);
        user->Set(kSection, kCurrencySymbol, symbolText);
    }
    return codeText;
}

BOOL MalsButtonWizItem::OnInitDialog()
{
    const BOOL answer = MalsButtonWizPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    m_pAdditional = new QCheckBox(QStringLiteral("Add an additional item"), this);
    layout->addWidget(m_pAdditional);
    auto* grid = new QGridLayout;
    int row = 0;
    // Adds one row to the grid and puts its label, box and note into the given group, so that
    // Enable can switch the whole row at once. The row counter is shared by reference and moves on
    // with each call.
    const auto addRow = [&](const char* text, QComboBox* box, const char* note,
                            std::vector<QWidget*>& group) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        group.push_back(label);
        group.push_back(box);
        if (note) {
            auto* noteLabel = new QLabel(QString::fromUtf8(note), this);
            grid->addWidget(noteLabel, row, 2);
            group.push_back(noteLabel);
        }
        ++row;
    };
    // The item boxes start empty because ShowItem fills them for whichever item is current.
    m_pName = ECommWizardText::MakeHistoryBox(this, kSection, kNameHistory, CString());
    addRow("Item Name:", m_pName, nullptr, m_ItemControls);
    m_pStockCode = ECommWizardText::MakeHistoryBox(this, kSection, kStockCodeHistory, CString());
    addRow("Stock Code:", m_pStockCode, "(optional)", m_ItemControls);
    m_pPrice = ECommWizardText::MakeHistoryBox(this, kSection, kPriceHistory, CString());
    addRow("Price:", m_pPrice, nullptr, m_ItemControls);
    m_pCurrencyCode = new QComboBox(this);
    // The list offers 0 to 5 and is not editable, so a stored code outside that range finds no row
    // and leaves the box unselected.
    for (int code = 0; code <= 5; ++code)
        m_pCurrencyCode->addItem(QString::number(code));
    addRow("Currency code:", m_pCurrencyCode, "(if you have configured multiple currencies)", m_CodeControls);
    m_pCurrencySymbol = ECommWizardText::MakeHistoryBox(this, kSection, kSymbolHistory, CString());
    addRow("Currency symbol:", m_pCurrencySymbol, "(used when showing price on the form)", m_SymbolControls);
    m_pShippingUnits = ECommWizardText::MakeHistoryBox(this, kSection, kUnitsHistory, CString());
    addRow("Shipping Units:", m_pShippingUnits, "(if using unit-based shipping costs)", m_ItemControls);
    m_pTaxRate = ECommWizardText::MakeHistoryBox(this, kSection, kTaxRateHistory, CString());
    addRow("Tax Rate:", m_pTaxRate, "% (optional)", m_ItemControls);
    layout->addLayout(grid);
    layout->addStretch(1);
    // The currency belongs to the button and not to an item, so it is shown once here and not in
    // ShowItem. A database item shows no code.
    if (!m_Wizard.IsDatabaseItem()) {
        const MalsButtonFields& fields = m_Wizard.GetFields();
        m_pCurrencyCode->setCurrentIndex(m_pCurrencyCode->findText(fields.m_strCurrency.ToQString()));
        m_pCurrencySymbol->setCurrentText(fields.m_strCurrencySymbol.ToQString());
    } else {
        m_pCurrencyCode->setCurrentIndex(-1);
    }
    // Ticking the box changes both which controls can be edited and which page comes next, so both
    // are brought up to date.
    connect(m_pAdditional, &QCheckBox::toggled, this, [this] {
        Enable();
        UpdateButtons();
    });
    return answer;
}

// Shows the wizard's current item. One that Check has not yet accepted is first filled from the
// remembered values, so after "Mug" at 5.00 is accepted, a new second item opens with the same
// name and price.
void MalsButtonWizItem::ShowItem()
{
    MalsItem& item = m_Wizard.GetItem();
    if (!item.m_bDefined) {
        // Later new items keep the flag they have, since only the first is in use without being
        // asked for.
        if (m_Wizard.GetCurrentItem() == 0)
            item.m_bInUse = true;
        const MalsItem& remembered = W::Remembered().item;
        item.m_strName = remembered.m_strName;
        item.m_strStockCode = remembered.m_strStockCode;
        item.m_strPrice = remembered.m_strPrice;
        item.m_strShippingUnits = remembered.m_strShippingUnits;
        item.m_strTaxRate = remembered.m_strTaxRate;
    }
    {
        // Without the blocker, setChecked would run the toggled handler while the text boxes still
        // show the previous item. Enable is called below instead, once they are filled.
        const QSignalBlocker block(m_pAdditional);
        m_pAdditional->setChecked(item.m_bInUse);
    }
    m_pName->setCurrentText(item.m_strName.ToQString());
    m_pStockCode->setCurrentText(item.m_strStockCode.ToQString());
    m_pPrice->setCurrentText(item.m_strPrice.ToQString());
    m_pShippingUnits->setCurrentText(item.m_strShippingUnits.ToQString());
    m_pTaxRate->setCurrentText(item.m_strTaxRate.ToQString());
    Enable();
}

// Answers from the check box as it stands now, which can differ from the item's m_bInUse until
// Check stores it.
bool MalsButtonWizItem::IsInUseOnPage() const
{
    // The first item is always in use.
    return m_Wizard.IsDatabaseItem() || m_Wizard.GetCurrentItem() == 0 || m_pAdditional->isChecked();
}

// Depends on the current item, the check box and the button kind, so it has to run after a change
// to any of them.
void MalsButtonWizItem::Enable()
{
    const int index = m_Wizard.GetCurrentItem();
    m_pAdditional->setVisible(index > 0);
    const bool editable = index == 0 || m_pAdditional->isChecked();
    for (QWidget* control : m_ItemControls)
        control->setEnabled(editable);
    // The currency code is one setting for the whole button, so it can be changed only with the
    // first item and not for a database item.
    for (QWidget* control : m_CodeControls)
        control->setEnabled(index == 0 && !m_Wizard.IsDatabaseItem());
    // The symbol is used when a form shows the price, so other kinds cannot edit it.
    for (QWidget* control : m_SymbolControls)
        control->setEnabled(index == 0 && editable && m_Wizard.IsFormKind());
}

// Stores the page in the current item, value by value, and stops at the first one refused. Values
// before the refused one are already in the item and the history by then, but the remembered
// values and m_bDefined change only when all have passed.
bool MalsButtonWizItem::Check()
{
    MalsButtonFields& fields = m_Wizard.GetFields();
    MalsItem& item = m_Wizard.GetItem();
    // Later items show the currency controls disabled, so only the first item stores them.
    if (m_Wizard.GetCurrentItem() == 0)
        fields.m_strCurrency = StoreCurrency(m_pCurrencyCode, m_pCurrencySymbol, fields.m_strCurrencySymbol);
    // Stored before the early return, so an item that is switched off is recorded as such. Its
    // texts are neither checked nor changed.
    item.m_bInUse = IsInUseOnPage();
    if (!item.m_bInUse)
        return true;
    item.m_strName = CString(m_pName->currentText().trimmed());
    // A form or a database item may leave the name empty; other kinds must have one.
    if (item.m_strName.IsEmpty() && !m_Wizard.IsFormKind() && !m_Wizard.IsDatabaseItem()) {
        VUIDlgUtils::InvalidInput(m_pName, IDS_ENTER_NAME);
        return false;
    }
    VUIDlgUtils::SaveHistory(item.m_strName, kSection, kNameHistory, VUIDlgUtils::kMaxHistory, m_pName);
    item.m_strStockCode = CString(m_pStockCode->currentText().trimmed());
    VUIDlgUtils::SaveHistory(item.m_strStockCode, kSection, kStockCodeHistory, VUIDlgUtils::kMaxHistory,
                             m_pStockCode);
    if (!MalsItemFields::ReadPrice(m_pPrice->currentText(), item.m_strPrice)) {
        VUIDlgUtils::InvalidInput(m_pPrice, IDS_ENTER_PRICE);
        return false;
    }
    // Shows the price as ReadPrice wrote it, so the box and the history hold the same text as the
    // item.
    m_pPrice->setCurrentText(item.m_strPrice.ToQString());
    VUIDlgUtils::SaveHistory(item.m_strPrice, kSection, kPriceHistory, VUIDlgUtils::kMaxHistory, m_pPrice);
    // Units that are no number would leave the cart without them: the
    // page stays until they are mended or emptied.
    if (!MalsItemFields::ReadShippingUnits(m_pShippingUnits->currentText(), item.m_strShippingUnits)) {
        VUIDlgUtils::InvalidInput(m_pShippingUnits, IDS_ENTER_NUMBER);
        return false;
    }
    VUIDlgUtils::SaveHistory(item.m_strShippingUnits, kSection, kUnitsHistory, VUIDlgUtils::kMaxHistory,
                             m_pShippingUnits);
    item.m_strTaxRate = CString(m_pTaxRate->currentText().trimmed());
    VUIDlgUtils::SaveHistory(item.m_strTaxRate, kSection, kTaxRateHistory, VUIDlgUtils::kMaxHistory,
                             m_pTaxRate);
    // Only the five texts are remembered; whether an item is in use is decided anew for each one.
    MalsItem& remembered = W::Remembered().item;
    remembered.m_strName = item.m_strName;
    remembered.m_strStockCode = item.m_strStockCode;
    remembered.m_strPrice = item.m_strPrice;
    remembered.m_strShippingUnits = item.m_strShippingUnits;
    remembered.m_strTaxRate = item.m_strTaxRate;
    // From now on ShowItem shows the item's own values; without this flag, coming back to the page
    // would replace them with the remembered ones.
    item.m_bDefined = true;
    return true;
}

// Follows the live check box and leaves the current item alone, so it can be asked at any time to
// set the wizard buttons. An item in use goes on to its description or quantity page; one not in
// use leads to the next item or, if there is none, to the extra settings.
UINT MalsButtonWizItem::PeekNextPage() const
{
    if (IsInUseOnPage())
        return m_Wizard.IsFormKind() || m_Wizard.IsDatabaseItem() ? W::DescriptionPage : W::QuantityPage;
    return m_Wizard.NextItemIndex(false) >= 0 ? W::ItemPage : W::ExtraPage;
}

// Makes the real move. It relies on the m_bInUse that Check stored, so Check has to run first, and
// NextItem may change the current item: call it once per step.
UINT MalsButtonWizItem::NextPage()
{
    if (m_Wizard.GetItem().m_bInUse)
        return m_Wizard.IsFormKind() || m_Wizard.IsDatabaseItem() ? W::DescriptionPage : W::QuantityPage;
    return m_Wizard.NextItem() ? W::ItemPage : W::ExtraPage;
}

UINT MalsButtonWizItem::PeekBackPage() const
{
    // A database item has no page before this one, so 0 is returned.
    if (m_Wizard.IsDatabaseItem())
        return 0;
    const int index = m_Wizard.GetCurrentItem();
    // Looks at the item before without going there. From item 2, Back leads to the quantity page
    // if item 1 is in use, or to this page again, showing item 1, if it is not.
    if (index >= 1)
        return m_Wizard.GetFields().m_Items.InUse(index - 1) ? W::QuantityPage : W::ItemPage;
    // Before the first item comes the button image, which a plain link does not have.
    return m_Wizard.IsLinkOnly() ? W::StartPage : W::ImagePage;
}

UINT MalsButtonWizItem::BackPage()
{
    if (m_Wizard.IsDatabaseItem())
        return 0;
    // PreviousItem has already changed the current item, so its index is used here without the - 1
    // of PeekBackPage. Both must give the same page, or the buttons would promise a different step
    // from the one taken.
    if (m_Wizard.PreviousItem())
        return m_Wizard.GetFields().m_Items.InUse(m_Wizard.GetCurrentItem()) ? W::QuantityPage : W::ItemPage;
    return m_Wizard.IsLinkOnly() ? W::StartPage : W::ImagePage;
}

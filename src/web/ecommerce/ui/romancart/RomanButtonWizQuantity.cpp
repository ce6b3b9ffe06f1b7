/*
 * Edits the quantity settings and price breaks of the wizard's current item. ShowItem copies the
 * item into the controls, and Check validates the controls and writes them back to the item, then
 * to the settings remembered for the next new item. Named price break sets live in the document's
 * e-commerce configuration: Get puts one on the page and Save stores the page's rows under a name,
 * neither touching the item. EnableBreaks keeps the price break controls in step with the check
 * box and the list of saved sets.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizQuantity.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/ui/ECommSavedSetList.h"
#include "web/ecommerce/ui/ECommWizardText.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"
#include "web/ecommerce/ui/romancart/RomanSavePriceBreakInfoDlg.h"

namespace {

using W = RomanButtonWizard;

const char16_t kSection[] = u"Web";
const char16_t kMinimumHistory[] = u"RomanQuantityMin%d";
const char16_t kMaximumHistory[] = u"RomanQuantityMax%d";
const char16_t kGroupHistory[] = u"RomanQuantityGroup%d";

// An emptied box takes the limit away; other text that is not a whole
// number above 0 leaves the one stored, which the page shows again.
void StoreLimit(QComboBox* box, CString& limit, const char16_t* history)
{
    const QString text = box->currentText().trimmed();
    if (text.isEmpty()) {
        limit.Empty();
        return;
    }
    int value = 0;
    // Both 0 and text such as "abc" fail here, so the stored limit and the history stay as they
    // were.
    if (ECommNumberText::ReadUnsigned(text, value) && value > 0) {
        // The limit is kept as formatted from the number read, not as typed, and the history gets
        // the same text.
        limit = ECommNumberText::FormatCount(value);
        VUIDlgUtils::SaveHistory(limit, kSection, history, VUIDlgUtils::kMaxHistory, box);
    }
}

// Null when the wizard has no document or the document has no e-commerce configuration, so callers
// test the result. The pointer leads into the configuration, which keeps ownership.
RomanPriceBreakMemory* MemoryOf(const RomanButtonWizard& wizard)
{
    ECommConfigInfo* config = wizard.GetDocument() ? wizard.GetDocument()->GetECommConfig() : nullptr;
    return config ? &config->m_RomanPriceBreakMemory : nullptr;
}

} // namespace

RomanButtonWizQuantity::RomanButtonWizQuantity(RomanButtonWizard& wizard) : RomanButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("RomanButtonWizQuantity"));
    setWindowTitle(QStringLiteral("Quantity"));
}

BOOL RomanButtonWizQuantity::OnInitDialog()
{
    const BOOL answer = RomanButtonWizPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_pQuantity = new QLineEdit(this);
    grid->addWidget(new QLabel(QStringLiteral("Default Quantity:"), this), 0, 0);
    grid->addWidget(m_pQuantity, 0, 1);
    m_pEditBox = new QCheckBox(QStringLiteral("Add Edit Box for user to specify quantity on page"), this);
    m_pChange = new QCheckBox(QStringLiteral("Allow customer to change the quantity at checkout"), this);
    grid->addWidget(m_pEditBox, 1, 0, 1, 2);
    grid->addWidget(m_pChange, 2, 0, 1, 2);
    m_pMinimum = ECommWizardText::MakeHistoryBox(this, kSection, kMinimumHistory, CString());
    m_pMaximum = ECommWizardText::MakeHistoryBox(this, kSection, kMaximumHistory, CString());
    grid->addWidget(new QLabel(QStringLiteral("Minimum quantity:"), this), 3, 0);
    grid->addWidget(m_pMinimum, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Maximum quantity:"), this), 4, 0);
    grid->addWidget(m_pMaximum, 4, 1);
    layout->addLayout(grid);

    auto* breaksGroup = new QGroupBox(QStringLiteral("Price Breaks"), this);
    auto* breaksLayout = new QVBoxLayout(breaksGroup);
    auto* defaults = new QGroupBox(QStringLiteral("Defaults"), breaksGroup);
    auto* defaultsLayout = new QHBoxLayout(defaults);
    m_pSets = new QComboBox(defaults);
    m_pGet = new QPushButton(QStringLiteral("Get"), defaults);
    m_pSave = new QPushButton(QStringLiteral("Save..."), defaults);
    defaultsLayout->addWidget(m_pSets, 1);
    defaultsLayout->addWidget(m_pGet);
    defaultsLayout->addWidget(m_pSave);
    breaksLayout->addWidget(defaults);
    m_pUseBreaks = new QCheckBox(QStringLiteral("Use price breaks"), breaksGroup);
    breaksLayout->addWidget(m_pUseBreaks);
    auto* rows = new QGridLayout;
    m_RowCaptions[0] = new QLabel(QStringLiteral("Quantities more than:"), breaksGroup);
    m_RowCaptions[1] = new QLabel(QStringLiteral("Use this price:"), breaksGroup);
    rows->addWidget(m_RowCaptions[0], 0, 0);
    rows->addWidget(m_RowCaptions[1], 0, 1);
    for (int row = 0; row < RomanPriceBreakInfo::kRows; ++row) {
        const std::size_t at = static_cast<std::size_t>(row);
        m_Breaks[at] = new QLineEdit(breaksGroup);
        m_Prices[at] = new QLineEdit(breaksGroup);
        // Grid row 0 holds the two captions, so break 0 goes into grid row 1, break 1 into grid
        // row 2, and so on.
        rows->addWidget(m_Breaks[at], row + 1, 0);
        rows->addWidget(m_Prices[at], row + 1, 1);
    }
    breaksLayout->addLayout(rows);
    auto* groupRow = new QHBoxLayout;
    m_pGroupLabel = new QLabel(QStringLiteral("Discount Group:"), breaksGroup);
    m_pGroup = ECommWizardText::MakeHistoryBox(breaksGroup, kSection, kGroupHistory, CString());
    groupRow->addWidget(m_pGroupLabel);
    groupRow->addWidget(m_pGroup, 1);
    breaksLayout->addLayout(groupRow);
    layout->addWidget(breaksGroup);
    layout->addStretch(1);

    // Without a configuration the list stays empty, and EnableBreaks then keeps the list and the
    // Get button off.
    if (const RomanPriceBreakMemory* memory = MemoryOf(m_Wizard))
        ECommSavedSetList::Fill(m_pSets, *memory, W::Remembered().priceBreakSetName);
    // Connected once the controls exist, because EnableBreaks reaches into the captions, rows,
    // group and buttons.
    connect(m_pUseBreaks, &QCheckBox::toggled, this, [this] { EnableBreaks(); });
    connect(m_pGet, &QPushButton::clicked, this, [this] { OnGet(); });
    connect(m_pSave, &QPushButton::clicked, this, [this] { OnSave(); });
    return answer;
}

// For a new item the settings last accepted by Check are copied into the item first and then
// shown. An item being edited keeps its own values.
void RomanButtonWizQuantity::ShowItem()
{
    RomanItem& item = m_Wizard.GetItem();
    if (m_Wizard.IsCreating()) {
        const RomanItem& remembered = W::Remembered().item;
        // The edit box belongs to a form. A remembered tick is dropped for other kinds, where the
        // check box is disabled and could not be cleared by the user.
        item.m_bQuantityEditBox = m_Wizard.IsFormKind() && remembered.m_bQuantityEditBox;
        item.m_nDefaultQuantity = remembered.m_nDefaultQuantity;
        item.m_bCustomerMayChangeQuantity = remembered.m_bCustomerMayChangeQuantity;
        item.m_strMinQuantity = remembered.m_strMinQuantity;
        item.m_strMaxQuantity = remembered.m_strMaxQuantity;
        item.m_PriceBreaks = remembered.m_PriceBreaks;
    }
    m_pEditBox->setEnabled(m_Wizard.IsFormKind());
    m_pEditBox->setChecked(item.m_bQuantityEditBox);
    m_pQuantity->setText(QString::number(static_cast<unsigned>(item.m_nDefaultQuantity)));
    m_pChange->setChecked(item.m_bCustomerMayChangeQuantity);
    m_pMinimum->setCurrentText(item.m_strMinQuantity.ToQString());
    m_pMaximum->setCurrentText(item.m_strMaxQuantity.ToQString());
    ShowBreaks(item.m_PriceBreaks);
}

// Used for the item's own breaks and for a saved set fetched with Get. Only the controls change;
// the item follows when Check runs.
void RomanButtonWizQuantity::ShowBreaks(const RomanPriceBreakInfo& breaks)
{
    {
        // Without the blocker a changed tick would run EnableBreaks while the rows still show the
        // former set. It is called once below, when the controls are filled, and that call is also
        // needed when the tick did not change.
        const QSignalBlocker block(m_pUseBreaks);
        m_pUseBreaks->setChecked(breaks.m_bUsePriceBreaks);
    }
    for (int row = 0; row < RomanPriceBreakInfo::kRows; ++row) {
        const std::size_t at = static_cast<std::size_t>(row);
        // A set that is switched off shows blank rows, even if it still carries figures.
        m_Breaks[at]->setText(breaks.m_bUsePriceBreaks ? breaks.m_QuantityBreaks[at].ToQString() : QString());
        m_Prices[at]->setText(breaks.m_bUsePriceBreaks ? breaks.m_QuantityPrices[at].ToQString() : QString());
    }
    m_pGroup->setCurrentText(breaks.m_bUsePriceBreaks ? breaks.m_strQuantityGroup.ToQString() : QString());
    EnableBreaks();
}

void RomanButtonWizQuantity::EnableBreaks()
{
    const bool use = m_pUseBreaks->isChecked();
    for (QLabel* caption : m_RowCaptions)
        caption->setEnabled(use);
    for (int row = 0; row < RomanPriceBreakInfo::kRows; ++row) {
        m_Breaks[static_cast<std::size_t>(row)]->setEnabled(use);
        m_Prices[static_cast<std::size_t>(row)]->setEnabled(use);
    }
    m_pGroupLabel->setEnabled(use);
    m_pGroup->setEnabled(use);
    // The list and Get need both the tick and at least one saved set. Save needs the tick alone,
    // so a first set can be made while the list is empty.
    m_pSets->setEnabled(use && m_pSets->count() > 0);
    m_pGet->setEnabled(use && m_pSets->count() > 0);
    m_pSave->setEnabled(use);
}

void RomanButtonWizQuantity::OnGet()
{
    const RomanPriceBreakMemory* memory = MemoryOf(m_Wizard);
    // A missing configuration and a name that is not found both end as a negative index, and the
    // page is left alone.
    const int index = memory ? memory->Find(CString(m_pSets->currentText())) : -1;
    if (index >= 0)
        ShowBreaks(memory->GetAt(index));
}

void RomanButtonWizQuantity::OnSave()
{
    RomanPriceBreakMemory* memory = MemoryOf(m_Wizard);
    if (!memory)
        return;
    // The name is asked for before the rows are read, so a bad price is reported after the name
    // dialog has closed, and nothing is stored in that case.
    RomanSavePriceBreakInfoDlg dialog(*memory, this, W::Remembered().priceBreakSetName);
    if (dialog.DoModal() != IDOK)
        return;
    RomanPriceBreakInfo breaks;
    // ShowBreaks blanks the rows of a set whose flag is off, so a saved set must carry the flag to
    // be of use when fetched.
    breaks.m_bUsePriceBreaks = true;
    if (!ReadBreaks(breaks))
        return;
    ECommSavedSetList::Store(m_pSets, *memory, breaks, dialog.GetName());
    // OnInitDialog hands this name to Fill the next time the page is built.
    W::Remembered().priceBreakSetName = dialog.GetName();
    // The first set saved makes the list non-empty, which is what turns the list and Get on.
    EnableBreaks();
}

// Reads row by row into the caller's set. A row with break "10" and price "5" is stored, a row
// with an unreadable break is emptied whatever its price, and break "10" with price "abc" gives
// the message and false. On false the rows above the bad one have already been written and the
// group has not.
bool RomanButtonWizQuantity::ReadBreaks(RomanPriceBreakInfo& breaks)
{
    for (int row = 0; row < RomanPriceBreakInfo::kRows; ++row) {
        const std::size_t at = static_cast<std::size_t>(row);
        int quantity = 0;
        if (!ECommNumberText::ReadUnsigned(m_Breaks[at]->text(), quantity)) {
            // Without a break the row's price means nothing.
            breaks.m_QuantityBreaks[at].Empty();
            breaks.m_QuantityPrices[at].Empty();
            continue;
        }
        double price = 0;
        if (!ECommNumberText::ReadNumber(m_Prices[at]->text(), price)) {
            VUIDlgUtils::InvalidInput(m_Prices[at], IDS_ENTER_PRICE);
            return false;
        }
        // Written only when both numbers of the row have been read, so a break is not stored
        // without its price.
        breaks.m_QuantityBreaks[at] = ECommNumberText::FormatCount(quantity);
        breaks.m_QuantityPrices[at] = ECommNumberText::FormatMoney(price);
    }
    breaks.m_strQuantityGroup = CString(m_pGroup->currentText());
    // Reached when the rows have passed, so a refused page adds nothing to the group history.
    VUIDlgUtils::SaveHistory(breaks.m_strQuantityGroup, kSection, kGroupHistory, VUIDlgUtils::kMaxHistory, m_pGroup);
    return true;
}

// Takes the page into the current item from top to bottom and stops at the first bad field. The
// settings for the next new item are updated at the end, so a refused page does not change them.
bool RomanButtonWizQuantity::Check()
{
    RomanItem& item = m_Wizard.GetItem();
    item.m_bQuantityEditBox = m_pEditBox->isChecked();
    int quantity = 0;
    // The default must be a whole number of at least 1: "1" passes, while "0" and "abc" bring the
    // message at the box.
    if (!ECommNumberText::ReadUnsigned(m_pQuantity->text(), quantity) || quantity < 1) {
        VUIDlgUtils::InvalidInput(m_pQuantity, IDS_ENTER_QUANTITY);
        return false;
    }
    item.m_nDefaultQuantity = quantity;
    item.m_bCustomerMayChangeQuantity = m_pChange->isChecked();
    StoreLimit(m_pMinimum, item.m_strMinQuantity, kMinimumHistory);
    StoreLimit(m_pMaximum, item.m_strMaxQuantity, kMaximumHistory);
    // A reference into the item, so ReadBreaks below fills the item directly.
    RomanPriceBreakInfo& breaks = item.m_PriceBreaks;
    breaks.m_bUsePriceBreaks = m_pUseBreaks->isChecked();
    if (breaks.m_bUsePriceBreaks) {
        if (!ReadBreaks(breaks))
            return false;
    } else {
        // With the breaks switched off, the figures and group are emptied too, so the item keeps
        // no leftovers from an earlier set.
        for (int row = 0; row < RomanPriceBreakInfo::kRows; ++row) {
            breaks.m_QuantityBreaks[static_cast<std::size_t>(row)].Empty();
            breaks.m_QuantityPrices[static_cast<std::size_t>(row)].Empty();
        }
        breaks.m_strQuantityGroup.Empty();
    }
    // Only this page's fields are copied. The remembered item is shared with other pages, such as
    // shipping, which keep their own fields in it.
    RomanItem& remembered = W::Remembered().item;
    remembered.m_bQuantityEditBox = item.m_bQuantityEditBox;
    remembered.m_nDefaultQuantity = item.m_nDefaultQuantity;
    remembered.m_bCustomerMayChangeQuantity = item.m_bCustomerMayChangeQuantity;
    remembered.m_strMinQuantity = item.m_strMinQuantity;
    remembered.m_strMaxQuantity = item.m_strMaxQuantity;
    remembered.m_PriceBreaks = item.m_PriceBreaks;
    return true;
}

UINT RomanButtonWizQuantity::PeekNextPage() const
{
    return W::ShippingPage;
}

UINT RomanButtonWizQuantity::PeekBackPage() const
{
    // The || binds before the ?:, so a form or a database item goes back to the options page and
    // other kinds go back to the item page.
    return m_Wizard.IsFormKind() || m_Wizard.IsDatabaseItem() ? W::OptionsPage : W::ItemPage;
}

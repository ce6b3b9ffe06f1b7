/*
 * Edits the quantity settings and price breaks of the wizard's current item. OnInitDialog builds
 * the controls, ShowItem loads them from the item, and Check validates and writes them back. Price
 * breaks are edited as m_Rows, parsed from the item's band text and turned back into text by
 * BuildBands, with the list widget redrawn from the rows after each change. Named sets of breaks
 * live in the document's configuration, while the last accepted settings are also kept in the
 * wizard's remembered item, which seeds items being created.
 */
#include "web/ecommerce/ui/mals/MalsButtonWizQuantity.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/ui/ECommSavedSetList.h"
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"
#include "web/ecommerce/ui/mals/MalsSavePriceBreakInfoDlg.h"

namespace {

using W = MalsButtonWizard;

const char16_t kSection[] = u"Web";
const char16_t kPriceHistory[] = u"MalsPrice%d";

// The option list's entries: fixed, edit box, and on forms the check box.
enum Entry
{
    // These values are positions in the quantity option list, so they must match the order in
    // which OnInitDialog adds its texts.
    FixedEntry = 0,
    EditBoxEntry = 1,
    CheckBoxEntry = 2,
};

// Points into the document's configuration, which keeps ownership. The answer is null without a
// document or without a configuration, so callers test it before use.
MalsPriceBreakMemory* MemoryOf(const MalsButtonWizard& wizard)
{
    ECommConfigInfo* config = wizard.GetDocument() ? wizard.GetDocument()->GetECommConfig() : nullptr;
    return config ? &config->m_MalsPriceBreakMemory : nullptr;
}

} // namespace

MalsButtonWizQuantity::MalsButtonWizQuantity(MalsButtonWizard& wizard) : MalsButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("MalsButtonWizQuantity"));
    setWindowTitle(QStringLiteral("Quantity"));
}

BOOL MalsButtonWizQuantity::OnInitDialog()
{
    const BOOL answer = MalsButtonWizPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_pQuantity = new QLineEdit(this);
    grid->addWidget(new QLabel(QStringLiteral("Default Quantity:"), this), 0, 0);
    grid->addWidget(m_pQuantity, 0, 1);
    m_pOption = new QComboBox(this);
    m_pOption->addItem(QStringLiteral("Quantity is fixed on the form"));
    m_pOption->addItem(QStringLiteral("Add an edit box for customer to enter quantity"));
    // The list has three entries for form kinds and two otherwise, which is why ShowItem compares
    // its entry with the count before selecting it.
    if (m_Wizard.IsFormKind())
        m_pOption->addItem(QStringLiteral("Add a checkbox for customer to select item"));
    grid->addWidget(new QLabel(QStringLiteral("Quantity Option:"), this), 1, 0);
    grid->addWidget(m_pOption, 1, 1);
    m_pInitiallySelected = new QCheckBox(QStringLiteral("Initially selected"), this);
    grid->addWidget(m_pInitiallySelected, 2, 1);
    m_pHandling = new QComboBox(this);
    m_pHandling->addItem(QStringLiteral("Customer can change quantity in checkout"));
    m_pHandling->addItem(QStringLiteral("Quantity is fixed in the checkout"));
    m_pHandling->addItem(QStringLiteral("Quantity is not displayed in the checkout"));
    grid->addWidget(new QLabel(QStringLiteral("Quantity handling in the cart:"), this), 3, 0);
    grid->addWidget(m_pHandling, 3, 1);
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
    m_pList = new QTreeWidget(breaksGroup);
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setHeaderLabels({QStringLiteral("Quantities up to"), QStringLiteral("Price each")});
    m_pList->header()->resizeSection(0, 100);
    m_pList->header()->resizeSection(1, 90);
    breaksLayout->addWidget(m_pList);
    auto* setRow = new QGridLayout;
    m_pUpToLabel = new QLabel(QStringLiteral("Quantities up to:"), breaksGroup);
    m_pUpTo = new QLineEdit(breaksGroup);
    m_pBreakPriceLabel = new QLabel(QStringLiteral("Have a price of:"), breaksGroup);
    m_pBreakPrice = new QComboBox(breaksGroup);
    m_pBreakPrice->setEditable(true);
    VUIDlgUtils::FillHistory(m_pBreakPrice, kSection, kPriceHistory, VUIDlgUtils::kMaxHistory);
    m_pSet = new QPushButton(QStringLiteral("Set"), breaksGroup);
    m_pDelete = new QPushButton(QStringLiteral("Delete"), breaksGroup);
    setRow->addWidget(m_pUpToLabel, 0, 0);
    setRow->addWidget(m_pUpTo, 0, 1);
    setRow->addWidget(m_pSet, 0, 2);
    setRow->addWidget(m_pBreakPriceLabel, 1, 0);
    setRow->addWidget(m_pBreakPrice, 1, 1);
    setRow->addWidget(m_pDelete, 1, 2);
    breaksLayout->addLayout(setRow);
    layout->addWidget(breaksGroup);
    layout->addStretch(1);

    if (const MalsPriceBreakMemory* memory = MemoryOf(m_Wizard))
        ECommSavedSetList::Fill(m_pSets, *memory, W::Remembered().priceBreakSetName);
    // A click on the check box writes the flag to the item at once, without waiting for Check.
    // Turning breaks on also offers the item's own price as the starting price for a new row.
    connect(m_pUseBreaks, &QCheckBox::toggled, this, [this](bool on) {
        m_Wizard.GetItem().m_PriceBreaks.m_bUsePriceBreaks = on;
        if (on)
            m_pBreakPrice->setCurrentText(m_Wizard.GetItem().m_strPrice.ToQString());
        EnableBreaks();
    });
    connect(m_pOption, &QComboBox::currentIndexChanged, this,
            [this] { m_pInitiallySelected->setEnabled(m_pOption->currentIndex() == CheckBoxEntry); });
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { EnableBreaks(); });
    connect(m_pSet, &QPushButton::clicked, this, [this] { OnSet(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_pGet, &QPushButton::clicked, this, [this] { OnGet(); });
    connect(m_pSave, &QPushButton::clicked, this, [this] { OnSave(); });
    return answer;
}

void MalsButtonWizQuantity::ShowItem()
{
    MalsItem& item = m_Wizard.GetItem();
    // While creating, the settings last accepted by Check replace the item's own before anything
    // is shown. The adjustments below come afterwards because the remembered option may not suit
    // the present kind of button.
    if (m_Wizard.IsCreating()) {
        const MalsItem& remembered = W::Remembered().item;
        item.m_nDefaultQuantity = remembered.m_nDefaultQuantity;
        item.m_nQuantityOption = remembered.m_nQuantityOption;
        item.m_nQuantityHandling = remembered.m_nQuantityHandling;
        item.m_PriceBreaks = remembered.m_PriceBreaks;
    }
    const bool record = m_Wizard.IsDatabaseItem();
    // Neither a form nor a database item: the quantity option is forced to fixed, and the list is
    // disabled further down.
    if (!m_Wizard.IsFormKind() && !record)
        item.m_nQuantityOption = MalsItem::FixedOnForm;
    // A database item can have a fixed quantity or an edit box but no check box, so both check box
    // values fall back to fixed.
    if (record && (item.m_nQuantityOption == MalsItem::CheckBoxSelected ||
                   item.m_nQuantityOption == MalsItem::CheckBoxNotSelected))
        item.m_nQuantityOption = MalsItem::FixedOnForm;
    m_pOption->setEnabled(m_Wizard.IsFormKind() || record);
    // Two stored values share the check box entry, and the "Initially selected" box tells them
    // apart. CheckBoxNotSelected gives entry 2; in a two-entry list 2 < 2 fails, so the fixed
    // entry is selected instead.
    const int entry = item.m_nQuantityOption == MalsItem::EditBox       ? EditBoxEntry
                      : item.m_nQuantityOption == MalsItem::FixedOnForm ? FixedEntry
                                                                        : CheckBoxEntry;
    m_pOption->setCurrentIndex(entry < m_pOption->count() ? entry : FixedEntry);
    m_pInitiallySelected->setChecked(item.m_nQuantityOption == MalsItem::CheckBoxSelected);
    m_pInitiallySelected->setEnabled(m_pOption->currentIndex() == CheckBoxEntry);
    m_pHandling->setCurrentIndex(item.m_nQuantityHandling);
    m_pQuantity->setText(QString::number(static_cast<unsigned>(item.m_nDefaultQuantity)));
    ShowBreaks(item.m_PriceBreaks);
}

void MalsButtonWizQuantity::ShowBreaks(const MalsPriceBreakInfo& breaks)
{
    {
        // Without the blocker the toggled handler would write the flag into the item. Showing a
        // saved set through OnGet must change the page alone; the item takes the set over in
        // Check.
        const QSignalBlocker block(m_pUseBreaks);
        m_pUseBreaks->setChecked(breaks.m_bUsePriceBreaks);
    }
    // m_Rows is the page's working copy. Edits to it reach the item's band text only when
    // BuildBands runs in Check.
    m_Rows = MalsPriceBands::Parse(breaks.m_strPriceBands);
    ShowRows();
    if (breaks.m_bUsePriceBreaks)
        m_pBreakPrice->setCurrentText(m_Wizard.GetItem().m_strPrice.ToQString());
    EnableBreaks();
}

void MalsButtonWizQuantity::ShowRows()
{
    // List line i has to show m_Rows[i], since OnDelete uses the line number as an index into the
    // rows.
    m_pList->clear();
    for (const MalsPriceBands::Row& row : m_Rows)
        m_pList->addTopLevelItem(new QTreeWidgetItem({QString::number(row.upTo), row.price.ToQString()}));
}

void MalsButtonWizQuantity::EnableBreaks()
{
    // With breaks off, the controls in this group are disabled apart from the check box that turns
    // them on. Delete also needs a selected line, and the set list and Get need at least one saved
    // set.
    const bool use = m_pUseBreaks->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{m_pUpToLabel, m_pUpTo, m_pBreakPriceLabel,
                                                            m_pBreakPrice, m_pSet, m_pList})
        control->setEnabled(use);
    m_pDelete->setEnabled(use && !m_pList->selectedItems().isEmpty());
    m_pSets->setEnabled(use && m_pSets->count() > 0);
    m_pGet->setEnabled(use && m_pSets->count() > 0);
    // Without a document there is no site to save the set in.
    m_pSave->setEnabled(use && MemoryOf(m_Wizard) != nullptr);
}

void MalsButtonWizQuantity::OnSet()
{
    // When Set returns false, the list, the price history and the focus stay as they are.
    if (!MalsPriceBands::Set(m_Rows, CString(m_pUpTo->text()), CString(m_pBreakPrice->currentText())))
        return;
    ShowRows();
    // The price as the row keeps it.
    for (const MalsPriceBands::Row& row : m_Rows)
        if (QString::number(row.upTo) == m_pUpTo->text().trimmed())
            VUIDlgUtils::SaveHistory(row.price, kSection, kPriceHistory, VUIDlgUtils::kMaxHistory,
                                     m_pBreakPrice);
    // Focus and selection return to the price so that the next one can be typed straight over it.
    m_pBreakPrice->setFocus();
    if (QLineEdit* edit = m_pBreakPrice->lineEdit())
        edit->selectAll();
    EnableBreaks();
}

void MalsButtonWizQuantity::OnDelete()
{
    std::vector<MalsPriceBands::Row> kept;
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        if (!m_pList->topLevelItem(i)->isSelected())
            kept.push_back(m_Rows[static_cast<std::size_t>(i)]);
    m_Rows = kept;
    ShowRows();
    EnableBreaks();
}

void MalsButtonWizQuantity::OnGet()
{
    const MalsPriceBreakMemory* memory = MemoryOf(m_Wizard);
    // A missing memory gives -1 as well, so the one test on the index also keeps the null pointer
    // from being used.
    const int index = memory ? memory->Find(CString(m_pSets->currentText())) : -1;
    if (index >= 0)
        ShowBreaks(memory->GetAt(index));
}

void MalsButtonWizQuantity::OnSave()
{
    MalsPriceBreakMemory* memory = MemoryOf(m_Wizard);
    if (!memory)
        return;
    MalsSavePriceBreakInfoDlg dialog(*memory, this, W::Remembered().priceBreakSetName);
    if (dialog.DoModal() != IDOK)
        return;
    // The set is built from the check box and m_Rows, not from the item, so edits that Check has
    // not yet taken are saved too.
    MalsPriceBreakInfo breaks;
    breaks.m_bUsePriceBreaks = m_pUseBreaks->isChecked();
    BuildBands(breaks);
    ECommSavedSetList::Store(m_pSets, *memory, breaks, dialog.GetName());
    // The name is kept outside the page, so it is offered again in the save dialog and in the set
    // list when the page is next built.
    W::Remembered().priceBreakSetName = dialog.GetName();
    EnableBreaks();
}

void MalsButtonWizQuantity::BuildBands(MalsPriceBreakInfo& breaks) const
{
    // With breaks off the text is left untouched, so an item keeps its earlier bands and they
    // return if breaks are turned on again.
    if (breaks.m_bUsePriceBreaks)
        breaks.m_strPriceBands = MalsPriceBands::Build(m_Rows);
}

bool MalsButtonWizQuantity::Check()
{
    MalsItem& item = m_Wizard.GetItem();
    switch (m_pOption->currentIndex()) {
    case EditBoxEntry:
        item.m_nQuantityOption = MalsItem::EditBox;
        break;
    case CheckBoxEntry:
        item.m_nQuantityOption =
            m_pInitiallySelected->isChecked() ? MalsItem::CheckBoxSelected : MalsItem::CheckBoxNotSelected;
        break;
    // Also taken when the list has no selection and the index is -1.
    default:
        item.m_nQuantityOption = MalsItem::FixedOnForm;
        break;
    }
    // The list position is itself the stored value; -1 for no selection becomes 0, the first
    // entry.
    item.m_nQuantityHandling = std::max(0, m_pHandling->currentIndex());
    int quantity = 0;
    const bool whole = ECommNumberText::ReadUnsigned(m_pQuantity->text(), quantity);
    // A fixed or check box quantity must be a whole number of at least 1, so 0 is refused. With an
    // edit box the customer enters the quantity, so the default may be 0 or unreadable; unreadable
    // text leaves the item's previous default in place.
    if (item.m_nQuantityOption != MalsItem::EditBox && (!whole || quantity < 1)) {
        VUIDlgUtils::InvalidInput(m_pQuantity, IDS_ENTER_QUANTITY);
        return false;
    }
    if (whole)
        item.m_nDefaultQuantity = quantity;
    item.m_PriceBreaks.m_bUsePriceBreaks = m_pUseBreaks->isChecked();
    BuildBands(item.m_PriceBreaks);
    // Reached only after the quantity passed, so a refused entry never becomes a default. These
    // are the same four settings that ShowItem copies back while creating; a setting added to one
    // place belongs in the other.
    MalsItem& remembered = W::Remembered().item;
    remembered.m_nDefaultQuantity = item.m_nDefaultQuantity;
    remembered.m_nQuantityOption = item.m_nQuantityOption;
    remembered.m_nQuantityHandling = item.m_nQuantityHandling;
    remembered.m_PriceBreaks = item.m_PriceBreaks;
    return true;
}

UINT MalsButtonWizQuantity::PeekNextPage() const
{
    // Must choose the same page as NextPage. 0 means there is no next page: a database item ends
    // here.
    if (m_Wizard.IsDatabaseItem())
        return 0;
    return m_Wizard.NextItemIndex(true) >= 0 ? W::ItemPage : W::ExtraPage;
}

UINT MalsButtonWizQuantity::NextPage()
{
    if (m_Wizard.IsDatabaseItem())
        return 0;
    // NextItem is called here, where PeekNextPage merely looks up an index. Another item leads
    // back to the item page for a further round; when none is left, the extra settings follow.
    return m_Wizard.NextItem() ? W::ItemPage : W::ExtraPage;
}

UINT MalsButtonWizQuantity::PeekBackPage() const
{
    // Buttons that are neither forms nor database items have no options page before this one, so
    // Back goes directly to the item page.
    return m_Wizard.IsFormKind() || m_Wizard.IsDatabaseItem() ? W::OptionsPage : W::ItemPage;
}

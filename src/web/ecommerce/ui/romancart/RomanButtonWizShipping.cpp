/*
 * Edits the shipping settings of the wizard's current item and decides whether the item loop goes
 * round again. The methods are held as text rows in m_Rows while the page is open; the tree is
 * only a picture of them, rebuilt by ShowRows after each change. ShowItem turns the item's entries
 * into rows, and ReadMethods turns rows back into entries for Check and for saving a named set.
 * Named sets live in the document's e-commerce configuration, and Get replaces the rows with one
 * of them.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizShipping.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ECommFieldNames.h"
#include "web/ecommerce/romancart/RomanShippingFields.h"
#include "web/ecommerce/ui/ECommSaveShippingMethodDlg.h"
#include "web/ecommerce/ui/ECommSavedSetList.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

namespace {

using W = RomanButtonWizard;

const char16_t kSection[] = u"Web";
const char16_t kWeightHistory[] = u"RomanShippingWeight%d";
const char16_t kGroupHistory[] = u"RomanShippingGroup%d";

// Null without a document or without its e-commerce configuration, so callers test it. The
// configuration keeps ownership of the memory.
RomanShippingMethodMemory* MemoryOf(const RomanButtonWizard& wizard)
{
    ECommConfigInfo* config = wizard.GetDocument() ? wizard.GetDocument()->GetECommConfig() : nullptr;
    return config ? &config->m_RomanShippingMethodMemory : nullptr;
}

// Turns an entry into the five texts of a row, in column order. Method 3 becomes "shipping3" in
// row[0], and ReadMethods reads the number back from that text, so the two must agree on the name
// and on the order of the costs.
RomanShippingDlg::Row RowOf(const RomanShippingMethodEntry& entry)
{
    return {ECommFieldNames::Numbered(u"shipping%d", entry.m_nMethod), entry.m_strFirst, entry.m_strSecond,
            entry.m_strOthers, entry.m_strMax};
}

} // namespace

RomanButtonWizShipping::RomanButtonWizShipping(RomanButtonWizard& wizard) : RomanButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("RomanButtonWizShipping"));
    setWindowTitle(QStringLiteral("Shipping"));
}

BOOL RomanButtonWizShipping::OnInitDialog()
{
    const BOOL answer = RomanButtonWizPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pTangible = new QComboBox(this);
    // The blank first entry, index 0, stands for a choice not made.
    m_pTangible->addItem(QString());
    m_pTangible->addItem(LoadResString(IDS_YES).ToQString());
    m_pTangible->addItem(LoadResString(IDS_NO).ToQString());
    fields->addRow(QStringLiteral("Tangible Item?:"), m_pTangible);
    fields->addRow(QString(),
                   new QLabel(QStringLiteral("(Controls whether downloadable or password products incur shipping costs)"), this));
    m_pWeight = new QComboBox(this);
    m_pWeight->setEditable(true);
    VUIDlgUtils::FillHistory(m_pWeight, kSection, kWeightHistory, VUIDlgUtils::kMaxHistory);
    fields->addRow(QStringLiteral("Weight:"), m_pWeight);
    fields->addRow(QString(), new QLabel(QStringLiteral("(For weight-based shipping methods)"), this));
    layout->addLayout(fields);
    layout->addWidget(new QLabel(QStringLiteral("Set the shipping costs for each basic shipping method:"), this));

    auto* defaults = new QGroupBox(QStringLiteral("Defaults"), this);
    auto* defaultsLayout = new QHBoxLayout(defaults);
    m_pSets = new QComboBox(defaults);
    m_pGet = new QPushButton(QStringLiteral("Get"), defaults);
    m_pSave = new QPushButton(QStringLiteral("Save..."), defaults);
    defaultsLayout->addWidget(m_pSets, 1);
    defaultsLayout->addWidget(m_pGet);
    defaultsLayout->addWidget(m_pSave);
    layout->addWidget(defaults);

    m_pMethods = new QTreeWidget(this);
    m_pMethods->setRootIsDecorated(false);
    m_pMethods->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pMethods->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pMethods->setHeaderLabels({QStringLiteral("Method"), QStringLiteral("First"), QStringLiteral("Second"),
                                 QStringLiteral("Subsequent"), QStringLiteral("Max")});
    // The widths are those Check stored when the page was last accepted.
    for (int column = 0; column < 5; ++column)
        m_pMethods->setColumnWidth(column, W::Remembered().columnWidths[static_cast<std::size_t>(column)]);
    layout->addWidget(m_pMethods);
    auto* buttons = new QHBoxLayout;
    m_pAdd = new QPushButton(QStringLiteral("Add Method"), this);
    m_pEdit = new QPushButton(QStringLiteral("Edit Method"), this);
    m_pDelete = new QPushButton(QStringLiteral("Delete"), this);
    buttons->addWidget(m_pAdd);
    buttons->addWidget(m_pEdit);
    buttons->addWidget(m_pDelete);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(
        QStringLiteral("If this item shares shipping costs with other items, enter the shipping group name below:"),
        this));
    m_pGroup = new QComboBox(this);
    m_pGroup->setEditable(true);
    VUIDlgUtils::FillHistory(m_pGroup, kSection, kGroupHistory, VUIDlgUtils::kMaxHistory);
    m_pGroup->setCurrentText(W::Remembered().item.m_strShippingGroup.ToQString());
    auto* groupRow = new QFormLayout;
    groupRow->addRow(QStringLiteral("Shipping group:"), m_pGroup);
    layout->addLayout(groupRow);

    if (const RomanShippingMethodMemory* memory = MemoryOf(m_Wizard))
        ECommSavedSetList::Fill(m_pSets, *memory, W::Remembered().shippingSetName);
    // These two depend on the list alone, and OnSave turns them on again once it has stored a set.
    m_pSets->setEnabled(m_pSets->count() > 0);
    m_pGet->setEnabled(m_pSets->count() > 0);

    connect(m_pMethods, &QTreeWidget::itemSelectionChanged, this, [this] { EnableButtons(); });
    connect(m_pMethods, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The list allows several selected rows, and OnEdit does nothing unless exactly one is
        // selected. Reducing the selection to the row clicked makes the double click work in each
        // case.
        m_pMethods->clearSelection();
        item->setSelected(true);
        OnEdit();
    });
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_pGet, &QPushButton::clicked, this, [this] { OnGet(); });
    connect(m_pSave, &QPushButton::clicked, this, [this] { OnSave(); });
    return answer;
}

void RomanButtonWizShipping::ShowItem()
{
    RomanItem& item = m_Wizard.GetItem();
    // A new item starts from the settings last accepted by Check; an item being edited keeps its
    // own.
    if (m_Wizard.IsCreating()) {
        const RomanItem& remembered = W::Remembered().item;
        item.m_strTangible = remembered.m_strTangible;
        item.m_strWeight = remembered.m_strWeight;
        item.m_ShippingMethods = remembered.m_ShippingMethods;
        item.m_strShippingGroup = remembered.m_strShippingGroup;
    }
    // An empty value selects the blank entry. Text that is not in the list makes findText return
    // -1, which the next line also turns into the blank entry.
    const int tangible = item.m_strTangible.IsEmpty() ? 0 : m_pTangible->findText(item.m_strTangible.ToQString());
    m_pTangible->setCurrentIndex(tangible < 0 ? 0 : tangible);
    m_pWeight->setCurrentText(item.m_strWeight.ToQString());
    ShowMethods(item.m_ShippingMethods);
    m_pGroup->setCurrentText(item.m_strShippingGroup.ToQString());
}

// Replaces the rows on the page, whether they come from the item or from a saved set. Rows not yet
// stored by Check or Save are lost.
void RomanButtonWizShipping::ShowMethods(const RomanShippingMethodInfo& methods)
{
    m_Rows.clear();
    for (const RomanShippingMethodEntry& entry : methods)
        m_Rows.push_back(RowOf(entry));
    ShowRows();
}

// Rebuilds the tree so that line i shows m_Rows[i]. OnEdit and OnDelete use the line number as an
// index into m_Rows, so the tree must not be sorted or filtered on its own.
void RomanButtonWizShipping::ShowRows()
{
    m_pMethods->clear();
    for (const RomanShippingDlg::Row& row : m_Rows) {
        QStringList texts;
        for (const CString& text : row)
            texts << text.ToQString();
        m_pMethods->addTopLevelItem(new QTreeWidgetItem(texts));
    }
    // Clearing the tree dropped the selection, so Edit and Delete have to be switched off again.
    EnableButtons();
}

void RomanButtonWizShipping::EnableButtons()
{
    const int selected = static_cast<int>(m_pMethods->selectedItems().size());
    // With no row selected both buttons are off, with one both are on, and with three only Delete
    // is on.
    m_pEdit->setEnabled(selected == 1);
    m_pDelete->setEnabled(selected >= 1);
}

void RomanButtonWizShipping::OnAdd()
{
    // The -1 stands where OnEdit passes the index of an existing row. The tree is rebuilt from
    // m_Rows after OK.
    RomanShippingDlg dialog(m_Rows, -1, this);
    if (dialog.DoModal() == IDOK)
        ShowRows();
}

void RomanButtonWizShipping::OnEdit()
{
    const QList<QTreeWidgetItem*> selected = m_pMethods->selectedItems();
    // Tested here as well as in EnableButtons, because front() on an empty selection would be
    // invalid.
    if (selected.size() != 1)
        return;
    RomanShippingDlg dialog(m_Rows, m_pMethods->indexOfTopLevelItem(selected.front()), this);
    if (dialog.DoModal() == IDOK)
        ShowRows();
}

void RomanButtonWizShipping::OnDelete()
{
    // Collects the rows to keep rather than erasing one by one, so the indexes stay matched to the
    // tree during the loop. With rows 0, 1 and 2 and row 1 selected, rows 0 and 2 are kept in
    // their order.
    std::vector<RomanShippingDlg::Row> kept;
    for (int i = 0; i < m_pMethods->topLevelItemCount(); ++i)
        if (!m_pMethods->topLevelItem(i)->isSelected())
            kept.push_back(m_Rows[static_cast<std::size_t>(i)]);
    m_Rows = kept;
    ShowRows();
}

void RomanButtonWizShipping::OnGet()
{
    const RomanShippingMethodMemory* memory = MemoryOf(m_Wizard);
    const int index = memory ? memory->Find(CString(m_pSets->currentText())) : -1;
    // A negative index, for a missing configuration or an unknown name, leaves the rows as they
    // are.
    if (index >= 0)
        ShowMethods(memory->GetAt(index));
}

// A saved set holds the method rows alone; the weight, the tangible choice and the shipping group
// are not part of it.
void RomanButtonWizShipping::OnSave()
{
    RomanShippingMethodMemory* memory = MemoryOf(m_Wizard);
    if (!memory)
        return;
    ECommSaveShippingMethodDlg dialog(*memory, this, W::Remembered().shippingSetName);
    if (dialog.DoModal() != IDOK)
        return;
    ECommSavedSetList::Store(m_pSets, *memory, ReadMethods(), dialog.GetName());
    m_pSets->setEnabled(true);
    m_pGet->setEnabled(true);
    W::Remembered().shippingSetName = dialog.GetName();
}

RomanShippingMethodInfo RomanButtonWizShipping::ReadMethods() const
{
    RomanShippingMethodInfo methods;
    for (const RomanShippingDlg::Row& row : m_Rows) {
        RomanShippingMethodEntry entry;
        // A row whose first text does not read as a method name has no number to store and is left
        // out of the result.
        if (!RomanShippingFields::ReadMethodName(row[0], entry.m_nMethod))
            continue;
        entry.m_strFirst = row[1];
        entry.m_strSecond = row[2];
        entry.m_strOthers = row[3];
        entry.m_strMax = row[4];
        methods.push_back(entry);
    }
    return methods;
}

// Takes the page as it stands: no field is refused and the result is true. The values go to the
// item first and from there to the remembered item that ShowItem uses for new items.
bool RomanButtonWizShipping::Check()
{
    RomanItem& item = m_Wizard.GetItem();
    // The text of the choice is stored, not its index, which is why ShowItem looks it up with
    // findText. The blank entry gives an empty string.
    item.m_strTangible = CString(m_pTangible->currentText());
    item.m_strWeight = CString(m_pWeight->currentText());
    VUIDlgUtils::SaveHistory(item.m_strWeight, kSection, kWeightHistory, VUIDlgUtils::kMaxHistory, m_pWeight);
    item.m_ShippingMethods = ReadMethods();
    item.m_strShippingGroup = CString(m_pGroup->currentText());
    RomanItem& remembered = W::Remembered().item;
    remembered.m_strTangible = item.m_strTangible;
    remembered.m_strWeight = item.m_strWeight;
    remembered.m_ShippingMethods = item.m_ShippingMethods;
    remembered.m_strShippingGroup = item.m_strShippingGroup;
    for (int column = 0; column < 5; ++column)
        W::Remembered().columnWidths[static_cast<std::size_t>(column)] = m_pMethods->columnWidth(column);
    return true;
}

// Answers where Next would lead without moving: NextItemIndex looks for a further item, while
// NextPage calls AdvanceItem to go there. The two tests must agree, or the page announced would
// differ from the page opened.
UINT RomanButtonWizShipping::PeekNextPage() const
{
    return m_Wizard.CanAdvanceItem() && m_Wizard.NextItemIndex(true) >= 0 ? W::ItemPage : W::ExtraPage;
}

UINT RomanButtonWizShipping::NextPage()
{
    // AdvanceItem has a side effect: when it succeeds the wizard's current item has changed, and
    // the item page opens for the new one. When the wizard cannot advance, the && skips the call
    // and the extra information page follows.
    return m_Wizard.CanAdvanceItem() && m_Wizard.AdvanceItem() ? W::ItemPage : W::ExtraPage;
}

UINT RomanButtonWizShipping::PeekBackPage() const
{
    return W::QuantityPage;
}

UINT RomanButtonWizShipping::BackPage()
{
    return W::QuantityPage;
}

/*
 * Edits the options of one item as a working copy and exchanges single options with the defaults
 * kept in the document's cart configuration. OnSetActive reads the present slots of the current
 * item into m_Rows, the editing methods work on those rows, and StoreOptions writes them back to
 * the slots. FillList rebuilds the tree from m_Rows after a change, so a row's position in the
 * tree is also its index in the vector. StoreOptions has to run before the page is activated
 * again, because activation discards the rows and reads the slots anew.
 */
#include "web/ecommerce/ui/ECommButtonWizOptions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"
#include "web/ecommerce/ui/ECommSaveOptionsDlg.h"

namespace {

// Gives null without a document or without its cart configuration, so a caller holding a non-null
// result also knows that the document exists. The memory is a member of the configuration and must
// not be deleted by the caller.
ECommOptionMemory* MemoryOf(DornelDoc* document)
{
    ECommConfigInfo* config = document ? document->GetECommConfig() : nullptr;
    return config ? &config->m_OptionMemory : nullptr;
}

// The column widths the user last gave, while the program runs.
std::vector<int>& ColumnWidths()
{
    // One width for each column of the list; the resize handler uses the column number as the
    // index, so another column would need another entry here.
    static std::vector<int> widths{120, 120, 240};
    return widths;
}

} // namespace

std::map<int, CString>& ECommButtonWizOptions::RememberedNames()
{
    // The key is the item number alone, so pages opened for different documents share these
    // entries.
    static std::map<int, CString> names;
    return names;
}

ECommButtonWizOptions::ECommButtonWizOptions(ECommButtonWizard& sheet, UINT templateId)
    : CPropertyPage(templateId), m_Sheet(sheet)
{
    setObjectName(QStringLiteral("ECommButtonWizOptions"));
    setWindowTitle(QStringLiteral("Item Options"));
}

ECommButtonWizOptions::~ECommButtonWizOptions() = default;

// Looks the id up without operator[], which would insert a null button for an unknown id. Such an
// entry would also defeat the empty check in UpdateEnabling.
QPushButton* ECommButtonWizOptions::GetButton(UINT id) const
{
    const auto found = m_Buttons.find(id);
    return found == m_Buttons.end() ? nullptr : found->second;
}

BOOL ECommButtonWizOptions::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setHeaderLabels({QStringLiteral("Prompt"), QStringLiteral("Type"), QStringLiteral("Description")});
    for (int column = 0; column < 3; ++column)
        m_pList->setColumnWidth(column, ColumnWidths()[std::size_t(column)]);
    // Connected after the stored widths are applied, so applying them does not write them back.
    connect(m_pList->header(), &QHeaderView::sectionResized, this,
            [](int column, int, int width) { ColumnWidths()[std::size_t(column)] = width; });
    row->addWidget(m_pList, 1);
    auto* side = new QVBoxLayout;
    const std::pair<UINT, QString> actions[] = {
        {IDC_ADD_EDIT, QStringLiteral("Add Edit Box Option...")},
        {IDC_ADD_MULTIPLE, QStringLiteral("Add Multiple Option...")},
        {IDC_ADD_FIXED, QStringLiteral("Add Fixed Option...")},
        {IDC_EDIT, QStringLiteral("Edit...")},
        {IDC_COPY, QStringLiteral("Copy")},
        {IDC_DELETE, QStringLiteral("Delete")},
        {IDC_MOVE_UP, QStringLiteral("Move Up")},
        {IDC_MOVE_DOWN, QStringLiteral("Move Down")},
    };
    // UpdateEnabling reaches the buttons through operator[] and uses the result at once, so each
    // id it names must be entered in m_Buttons here or in the loop for the defaults below.
    for (const auto& [id, text] : actions) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::number(id));
        m_Buttons[id] = button;
        side->addWidget(button);
    }
    m_Buttons[IDC_MOVE_UP]->setFlat(true);
    m_Buttons[IDC_MOVE_DOWN]->setFlat(true);
    side->addStretch(1);
    row->addLayout(side);
    layout->addLayout(row, 1);
    auto* group = new QGroupBox(QStringLiteral("Defaults"), this);
    auto* defaults = new QHBoxLayout(group);
    m_pDefaults = new QComboBox(group);
    m_pDefaults->setObjectName(QString::number(IDC_DEFAULTS));
    defaults->addWidget(m_pDefaults, 1);
    for (const auto& [id, text] : std::initializer_list<std::pair<UINT, QString>>{
             {IDC_GET, QStringLiteral("Get")}, {IDC_SAVE, QStringLiteral("Save...")},
             {IDC_DELETE_DEFAULT, QStringLiteral("Delete")}}) {
        auto* button = new QPushButton(text, group);
        button->setObjectName(QString::number(id));
        m_Buttons[id] = button;
        defaults->addWidget(button);
    }
    layout->addWidget(group);
    connect(m_Buttons[IDC_ADD_EDIT], &QPushButton::clicked, this, [this] { AddOption(ECommOptionInfo::Edit); });
    connect(m_Buttons[IDC_ADD_MULTIPLE], &QPushButton::clicked, this, [this] { AddOption(ECommOptionInfo::Combo); });
    connect(m_Buttons[IDC_ADD_FIXED], &QPushButton::clicked, this, [this] { AddOption(ECommOptionInfo::Fixed); });
    connect(m_Buttons[IDC_EDIT], &QPushButton::clicked, this, [this] { EditSelected(); });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });
    connect(m_Buttons[IDC_COPY], &QPushButton::clicked, this, [this] { CopySelected(); });
    connect(m_Buttons[IDC_DELETE], &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(m_Buttons[IDC_MOVE_UP], &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(m_Buttons[IDC_MOVE_DOWN], &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(m_Buttons[IDC_GET], &QPushButton::clicked, this, [this] { GetDefault(); });
    connect(m_Buttons[IDC_SAVE], &QPushButton::clicked, this, [this] { SaveDefault(); });
    connect(m_Buttons[IDC_DELETE_DEFAULT], &QPushButton::clicked, this, [this] { DeleteDefault(); });
    // Connected last, when the controls that UpdateEnabling reads have been created.
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateEnabling(); });
    return answer;
}

// Loads the present slots without their gaps: with slots 0 and 2 present, the rows are 0 and 1,
// and a later StoreOptions fills slots 0 and 1 and marks slot 2 absent.
BOOL ECommButtonWizOptions::OnSetActive()
{
    const int item = m_Sheet.GetCurrentItem();
    m_Rows.clear();
    for (int slot = 0; slot < GetMaxOptions(); ++slot)
        if (IsPresent(item, slot))
            m_Rows.push_back(GetOption(item, slot));
    FillList(m_Rows.empty() ? -1 : 0);
    const auto remembered = RememberedNames().find(item);
    FillDefaults(remembered == RememberedNames().end() ? CString() : remembered->second);
    return TRUE;
}

BOOL ECommButtonWizOptions::OnKillActive()
{
    // The item keeps what StoreOptions wrote; the rows live with the page.
    return TRUE;
}

// Writes to the item that is current at the time of the call, so it must run before the wizard
// steps to another item. Slots past the last row are marked absent: with 2 rows and a limit of 10,
// these are slots 2 to 9. Rows that were never loaded count as no rows, which marks the whole item
// empty.
void ECommButtonWizOptions::StoreOptions()
{
    const int item = m_Sheet.GetCurrentItem();
    for (int slot = 0; slot < GetMaxOptions(); ++slot) {
        const bool present = slot < int(m_Rows.size());
        if (present)
            GetOption(item, slot) = m_Rows[std::size_t(slot)];
        SetPresent(item, slot, present);
    }
}

// Rebuilds the tree and selects the given row; -1 or an index past the end leaves nothing
// selected.
void ECommButtonWizOptions::FillList(int select)
{
    m_pList->clear();
    for (const ECommOptionInfo& option : m_Rows)
        m_pList->addTopLevelItem(new QTreeWidgetItem(
            {option.m_strPrompt.ToQString(), option.GetTypeDescription().ToQString(),
             option.GetValueDescription().ToQString()}));
    if (select >= 0 && select < int(m_Rows.size()))
        m_pList->setCurrentItem(m_pList->topLevelItem(select));
    // Needed even if the selection did not change, since the number of rows also decides which
    // buttons are enabled.
    UpdateEnabling();
}

// Lists the defaults in the order of the memory, because GetDefault and DeleteDefault use the
// index in the box as the index in the memory. A name that is not found, such as a remembered one
// deleted since, falls back to the first entry, and an empty box gets -1.
void ECommButtonWizOptions::FillDefaults(const CString& select)
{
    m_pDefaults->clear();
    if (const ECommOptionMemory* memory = MemoryOf(m_Sheet.GetDocument()))
        for (const ECommOptionInfo& option : memory->GetSets())
            m_pDefaults->addItem(option.GetSaveName().ToQString());
    const int found = m_pDefaults->findText(select.ToQString());
    m_pDefaults->setCurrentIndex(found >= 0 ? found : (m_pDefaults->count() > 0 ? 0 : -1));
    UpdateEnabling();
}

// Answers -1 both for no selection and for more than one selected row, so callers need only test
// for a negative value.
int ECommButtonWizOptions::Selected() const
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    return selected.size() == 1 ? m_pList->indexOfTopLevelItem(selected.first()) : -1;
}

void ECommButtonWizOptions::UpdateEnabling()
{
    // Without this check, a call before OnInitDialog would use controls that do not exist yet.
    if (m_Buttons.empty())
        return;
    const int rows = int(m_Rows.size());
    const bool room = rows < GetMaxOptions();
    const int selected = Selected();
    const int selectedCount = int(m_pList->selectedItems().size());
    const bool defaults = m_pDefaults->count() > 0;
    for (UINT id : {IDC_ADD_EDIT, IDC_ADD_MULTIPLE, IDC_ADD_FIXED})
        m_Buttons[id]->setEnabled(room);
    m_Buttons[IDC_EDIT]->setEnabled(selectedCount == 1);
    m_Buttons[IDC_COPY]->setEnabled(selectedCount == 1 && room);
    m_Buttons[IDC_DELETE]->setEnabled(selectedCount > 0);
    m_Buttons[IDC_MOVE_UP]->setEnabled(selected > 0);
    // With 3 rows, row 2 fails the test 2 < 2 and cannot move down; the check for -1 keeps the
    // button off when nothing is selected.
    m_Buttons[IDC_MOVE_DOWN]->setEnabled(selected >= 0 && selected < rows - 1);
    m_pDefaults->setEnabled(defaults);
    m_Buttons[IDC_DELETE_DEFAULT]->setEnabled(defaults);
    m_Buttons[IDC_GET]->setEnabled(defaults && room);
    m_Buttons[IDC_SAVE]->setEnabled(selectedCount > 0 && m_Sheet.GetDocument() != nullptr);
}

// Edits the option in place through the dialog for its type; a type other than Fixed or Edit goes
// to the multiple option dialog.
bool ECommButtonWizOptions::RunDialog(ECommOptionInfo& option)
{
    switch (option.m_nType) {
    case ECommOptionInfo::Fixed:
        return EditFixedOption(option);
    case ECommOptionInfo::Edit:
        return EditEditBoxOption(option);
    default:
        return EditMultipleOption(option);
    }
}

void ECommButtonWizOptions::AddOption(int type)
{
    // The limit is tested here as well as in UpdateEnabling, because this method is public and can
    // be called without the button.
    if (int(m_Rows.size()) >= GetMaxOptions())
        return;
    ECommOptionInfo option;
    option.m_nType = type;
    if (!RunDialog(option))
        return;
    m_Rows.push_back(option);
    FillList(int(m_Rows.size()) - 1);
}

void ECommButtonWizOptions::EditSelected()
{
    const int selected = Selected();
    if (selected < 0)
        return;
    // The dialog works on a copy, so cancelling leaves the row as it was.
    ECommOptionInfo option = m_Rows[std::size_t(selected)];
    if (!RunDialog(option))
        return;
    m_Rows[std::size_t(selected)] = option;
    FillList(selected);
}

void ECommButtonWizOptions::CopySelected()
{
    const int selected = Selected();
    if (selected < 0 || int(m_Rows.size()) >= GetMaxOptions())
        return;
    // The standard lets push_back take an element of the same vector even when it must reallocate.
    // The copy goes to the end, not beside its source.
    m_Rows.push_back(m_Rows[std::size_t(selected)]);
    FillList(int(m_Rows.size()) - 1);
}

void ECommButtonWizOptions::DeleteSelected()
{
    const int selected = Selected();
    if (selected < 0)
        return;
    m_Rows.erase(m_Rows.begin() + selected);
    // Selects the row that moved up into the gap, or the new last one: deleting row 2 of 3 gives
    // min(2, 1) = 1. Deleting the only row gives -1, no selection.
    FillList(std::min(selected, int(m_Rows.size()) - 1));
}

void ECommButtonWizOptions::MoveSelected(int by)
{
    const int selected = Selected();
    // Without a selection, a move by 1 would give 0, a valid target, so the selected index is
    // tested as well as the target.
    const int to = selected + by;
    if (selected < 0 || to < 0 || to >= int(m_Rows.size()))
        return;
    std::swap(m_Rows[std::size_t(selected)], m_Rows[std::size_t(to)]);
    FillList(to);
}

// Appends the chosen default as a new row and remembers its name, so the box shows it again when
// the page returns to this item.
void ECommButtonWizOptions::GetDefault()
{
    const ECommOptionMemory* memory = MemoryOf(m_Sheet.GetDocument());
    const int index = m_pDefaults->currentIndex();
    if (!memory || index < 0 || index >= memory->GetCount() || int(m_Rows.size()) >= GetMaxOptions())
        return;
    m_Rows.push_back(memory->GetAt(index));
    RememberedNames()[m_Sheet.GetCurrentItem()] = memory->GetAt(index).GetSaveName();
    FillList(int(m_Rows.size()) - 1);
}

void ECommButtonWizOptions::SaveDefault()
{
    ECommOptionMemory* memory = MemoryOf(m_Sheet.GetDocument());
    const int selected = Selected();
    if (!memory || selected < 0)
        return;
    // A reference, so the name given in the dialog stays on the row as well as on the saved
    // default.
    ECommOptionInfo& row = m_Rows[std::size_t(selected)];
    ECommSaveOptionsDlg dialog(*memory, this, row.GetSaveName());
    if (dialog.DoModal() != IDOK)
        return;
    // The name must be set before the row is stored, since FillDefaults lists the defaults by
    // their save names.
    row.SetSaveName(dialog.GetName());
    // A default that already has this name is replaced at its own index, which keeps the order of
    // the others; a new name goes to the end.
    const int existing = memory->Find(dialog.GetName());
    if (existing >= 0)
        memory->Replace(existing, row);
    else
        memory->Append(row);
    // The site's saved options changed: the document must be saved again.
    m_Sheet.GetDocument()->SetModifiedFlag(true);
    RememberedNames()[m_Sheet.GetCurrentItem()] = dialog.GetName();
    FillDefaults(dialog.GetName());
}

void ECommButtonWizOptions::DeleteDefault()
{
    ECommOptionMemory* memory = MemoryOf(m_Sheet.GetDocument());
    const int index = m_pDefaults->currentIndex();
    if (!memory || index < 0 || index >= memory->GetCount())
        return;
    if (MessageBoxService::ShowText(IDS_DELETE_DEFAULT, memory->GetAt(index).GetSaveName(),
                                    MB_OKCANCEL | MB_ICONWARNING, this) != IDOK)
        return;
    memory->Remove(index);
    m_Sheet.GetDocument()->SetModifiedFlag(true);
    FillDefaults(CString());
    // Selects the neighbour in place of the entry chosen by FillDefaults: after deleting index 2
    // of 3, min(2, 1) gives 1, and an emptied box gives -1. The enabling depends only on the
    // count, so it needs no further update.
    m_pDefaults->setCurrentIndex(std::min(index, m_pDefaults->count() - 1));
}

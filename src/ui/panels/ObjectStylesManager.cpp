/*
 * Builds the dialog that edits two levels of object-style categories and the order of the styles
 * below them. Selection runs downwards: a main row refills the sub-categories, and a sub row
 * refills the grid of style cells. The list entries hold an id as text, not a category pointer, so
 * an action turns the id into a chain and looks the category up afresh. While code changes a list
 * it sets m_bFilling to silence the row handlers, and must then call OnMainSelected or
 * OnSubSelected itself where the levels below have to follow.
 */
#include "ui/panels/ObjectStylesManager.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/styles/ObjectStyleSheetCmd.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "ui/panels/ObjectStyleCatNameDlg.h"
#include "ui/panels/ObjectStyleCell.h"

namespace {

constexpr int kCellSide = 50;
constexpr int kCellStyle = 1;
constexpr int kIdRole = Qt::UserRole;

// Ids are kept in the list items as text, which a QVariant holds without a registered type; IdOf
// is the way back.
QString IdText(const VCCryptoID& id)
{
    return id.AsString().ToQString();
}

// Without an item the id stays as constructed, which ChosenChain tests before it looks for a
// chain.
VCCryptoID IdOf(const QListWidgetItem* item)
{
    VCCryptoID id;
    if (item)
        id.FromString(CString(item->data(kIdRole).toString()));
    return id;
}

} // namespace

ObjectStylesManager::ObjectStylesManager(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pMain(new QListWidget(this)),
      m_pSub(new QListWidget(this)), m_pGrid(new VorelUiGdi::CGridCategoryCtrl(this))
{
    setObjectName(QStringLiteral("ObjectStylesManager"));
    setWindowTitle(QStringLiteral("Object Styles Manager"));
    m_pMain->setObjectName(QString::number(IDC_MAIN));
    m_pSub->setObjectName(QString::number(IDC_SUB));
    m_pGrid->Create(this, QRect(), IDC_GRID);
    // Leaves room for at least four cells across and three down, 200 by 150.
    m_pGrid->setMinimumSize(4 * kCellSide, 3 * kCellSide);

    struct Button
    {
        UINT id;
        const char16_t* text;
        const char16_t* tip;
    };
    // The decimal id becomes the button's object name, for example "25473" for IDC_MAIN_ADD.
    // GetButton searches by that name, so the two must keep the same format.
    const auto makeButtons = [this](QWidget* box, std::initializer_list<Button> buttons) {
        auto* row = new QHBoxLayout;
        for (const Button& button : buttons) {
            auto* pushButton = new QPushButton(QString::fromUtf16(button.text), box);
            pushButton->setObjectName(QString::number(button.id));
            pushButton->setToolTip(QString::fromUtf16(button.tip));
            row->addWidget(pushButton);
        }
        return row;
    };
    const auto group = [&](const char16_t* title, QWidget* list, std::initializer_list<Button> buttons) {
        auto* box = new QGroupBox(QString::fromUtf16(title), this);
        auto* layout = new QVBoxLayout(box);
        // The list was created as a child of the dialog and now belongs to the group box. It is
        // still deleted with the dialog, since the box is the dialog's child.
        list->setParent(box);
        layout->addWidget(list, 1);
        layout->addLayout(makeButtons(box, buttons));
        return box;
    };
    auto* lists = new QHBoxLayout;
    lists->addWidget(group(u"Main Category", m_pMain,
                           {{IDC_MAIN_ADD, u"Add", u"Add Category"},
                            {IDC_MAIN_REMOVE, u"Remove", u"Delete Category"},
                            {IDC_MAIN_UP, u"Up", u"Move Up"},
                            {IDC_MAIN_DOWN, u"Down", u"Move Down"},
                            {IDC_MAIN_RENAME, u"Rename", u"Rename Category"}}));
    lists->addWidget(group(u"Sub Category", m_pSub,
                           {{IDC_SUB_ADD, u"Add", u"Add Category"},
                            {IDC_SUB_REMOVE, u"Remove", u"Delete Category"},
                            {IDC_SUB_UP, u"Up", u"Move Up"},
                            {IDC_SUB_DOWN, u"Down", u"Move Down"},
                            {IDC_SUB_RENAME, u"Rename", u"Rename Category"}}));
    lists->addWidget(group(u"Styles", m_pGrid,
                           {{IDC_STYLE_UP, u"Up", u"Move Up"}, {IDC_STYLE_DOWN, u"Down", u"Move Down"}}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("1"));
    close->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    const struct
    {
        UINT id;
        std::function<void()> run;
    } actions[] = {
        {IDC_MAIN_ADD, [this] { AddCategory(false); }},     {IDC_SUB_ADD, [this] { AddCategory(true); }},
        {IDC_MAIN_RENAME, [this] { RenameCategory(false); }}, {IDC_SUB_RENAME, [this] { RenameCategory(true); }},
        {IDC_MAIN_REMOVE, [this] { RemoveCategory(false); }}, {IDC_SUB_REMOVE, [this] { RemoveCategory(true); }},
        {IDC_MAIN_UP, [this] { MoveCategory(false, -1); }},   {IDC_MAIN_DOWN, [this] { MoveCategory(false, 1); }},
        {IDC_SUB_UP, [this] { MoveCategory(true, -1); }},     {IDC_SUB_DOWN, [this] { MoveCategory(true, 1); }},
        {IDC_STYLE_UP, [this] { MoveStyle(-1); }},            {IDC_STYLE_DOWN, [this] { MoveStyle(1); }},
    };
    // This has to run after the groups are built, because GetButton finds only buttons that exist.
    // connect copies the function object, so the local table may go away when the constructor
    // returns.
    for (const auto& action : actions)
        if (QPushButton* button = GetButton(action.id))
            connect(button, &QPushButton::clicked, this, action.run);
    // Clearing, filling and reselecting a list also change the current row. The flag keeps those
    // changes from refreshing the lower levels halfway through, when the list is incomplete.
    connect(m_pMain, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_bFilling)
            OnMainSelected();
    });
    connect(m_pSub, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_bFilling)
            OnSubSelected();
    });
}

ObjectStylesManager::~ObjectStylesManager()
{
    // Empties the grid while the dialog's own members still exist; Qt deletes the grid widget
    // itself later, with the other children.
    m_pGrid->RemoveAll();
}

QPushButton* ObjectStylesManager::GetButton(UINT id) const
{
    // findChild searches the whole tree below the dialog, so it reaches the buttons inside the
    // group boxes. Null when no button has the id.
    return findChild<QPushButton*>(QString::number(id));
}

ObStyleSheet* ObjectStylesManager::DocumentSheet() const
{
    return ObjectStyleHelper::GetDocumentSheet(m_pDocument);
}

ObjectStyleCell* ObjectStylesManager::CellAt(int index) const
{
    // The styles are in section 0, the one section OnSubSelected adds. There is none after
    // OnMainSelected finds no sub-category, and the answer is then null.
    return m_pGrid->GetSectionCount() > 0 ? dynamic_cast<ObjectStyleCell*>(m_pGrid->GetCell(0, index)) : nullptr;
}

BOOL ObjectStylesManager::OnInitDialog()
{
    FillMainList();
    if (m_pMain->count() > 0) {
        // The row is set silently so that OnMainSelected below runs once. That call is made for an
        // empty list too, where it leaves the sub-list and the grid empty.
        m_bFilling = true;
        m_pMain->setCurrentRow(0);
        m_bFilling = false;
    }
    OnMainSelected();
    return TRUE;
}

// Leaves no particular row chosen: the caller picks one and then refreshes the levels below.
void ObjectStylesManager::FillMainList()
{
    m_bFilling = true;
    m_pMain->clear();
    for (const Category& category : ListCategories(DocumentSheet())) {
        auto* item = new QListWidgetItem(category.name.ToQString(), m_pMain);
        item->setData(kIdRole, IdText(category.id));
    }
    m_bFilling = false;
}

void ObjectStylesManager::FillSubList()
{
    m_bFilling = true;
    m_pSub->clear();
    // The chain is read from the main list, so the main row must be set before this call. With no
    // main category chosen the sub-list just stays empty.
    const QVector<VCCryptoID> chain = ChosenChain(false);
    if (!chain.isEmpty())
        for (const Category& sub : ListSubCategories(DocumentSheet(), chain)) {
            auto* item = new QListWidgetItem(sub.name.ToQString(), m_pSub);
            item->setData(kIdRole, IdText(sub.id));
        }
    m_bFilling = false;
}

QVector<VCCryptoID> ObjectStylesManager::ChosenChain(bool sub) const
{
    // The chain is looked up on each call, so it follows the sheets as they are now. For a
    // sub-category it holds the main id and then its own, for a main category a single id.
    QVector<VCCryptoID> chain;
    const VCCryptoID id = IdOf(List(sub)->currentItem());
    if (id)
        GetCategoryChain(DocumentSheet(), id, chain);
    return chain;
}

QVector<VCCryptoID> ObjectStylesManager::ChosenStylesChain() const
{
    return ChosenChain(true);
}

// Empties the grid first, since its cells belong to the sub-category chosen before. If the new
// main category has sub-categories the first is chosen and its styles are shown; if not, the grid
// stays without a section.
void ObjectStylesManager::OnMainSelected()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pGrid->RemoveAll();
    FillSubList();
    QApplication::restoreOverrideCursor();
    if (m_pSub->count() > 0) {
        m_bFilling = true;
        m_pSub->setCurrentRow(0);
        m_bFilling = false;
        OnSubSelected();
    }
}

// Rebuilds the grid from the merged styles of the chosen sub-category. With none chosen it still
// adds the section, but without cells.
void ObjectStylesManager::OnSubSelected()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QVector<VCCryptoID> chain = ChosenStylesChain();
    const ObStyleSheetMerge::StyleList styles =
        chain.isEmpty() ? ObStyleSheetMerge::StyleList() : ListStyles(DocumentSheet(), chain);
    m_pGrid->RemoveAll();
    // The grid has just been emptied, so this is its first section, which CellAt and MoveStyle
    // address as 0.
    const int section = m_pGrid->AddSection(QString());
    m_pGrid->SetCellSize(kCellSide, kCellSide);
    m_pGrid->SetSectionStyle(section, kCellStyle);
    m_pGrid->SetSectionState(section, VorelUiGdi::CGridCategoryCtrl::kExpanded);
    for (const ObStyleSheetMerge::StyleEntry& entry : styles)
        if (entry.style)
            m_pGrid->AddCell(section, new ObjectStyleCell(entry.sheet, entry.style.get()));
    if (m_pGrid->GetCellCount(section) > 0)
        m_pGrid->SelectCell(section, 0);
    QApplication::restoreOverrideCursor();
}

// For actions made of a single command. RemoveCategory may need two in one step and therefore
// opens its own transaction.
void ObjectStylesManager::RunStep(DocumentCmd* command)
{
    CmdTransaction transaction(m_pDocument, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}

// The new category goes into the document's sheet. A sub-category needs a parent there too, so
// ResolveChain is asked for the document's copy of the main category; this waits until the name is
// confirmed, so that a cancel makes no copy.
void ObjectStylesManager::AddCategory(bool sub)
{
    ObStyleSheet* own = DocumentSheet();
    const QVector<VCCryptoID> mainChain = ChosenChain(false);
    if (!own || (sub && mainChain.isEmpty()))
        return;
    ObjectStyleCatNameDlg ask(m_pDocument, CString(), sub ? mainChain : QVector<VCCryptoID>(), this);
    if (ask.DoModal() != IDOK)
        return;
    ObStyleCategory* parent = sub ? ResolveChain(own, mainChain) : nullptr;
    if (sub && !parent)
        return;
    const ObStyleCategoryPtr category(new ObStyleCategory(ask.GetName(), own->NewId(), true));
    // Places it behind the entries listed now: with three entries, at rows 0 to 2, it gets order
    // 3.
    category->SetOrder(List(sub)->count());
    RunStep(new ObjectStyleSheetCmd(category.get(), ObjectStyleSheetCmd::AddCategory, m_pDocument, parent));
    // The new category is the last entry.
    if (sub)
        FillSubList();
    else
        FillMainList();
    QListWidget* list = List(sub);
    // The refill made new items, so the category is found again by its id before its row is
    // chosen.
    for (int i = 0; i < list->count(); ++i)
        if (IdOf(list->item(i)) == category->GetId()) {
            m_bFilling = true;
            list->setCurrentRow(i);
            m_bFilling = false;
        }
    if (sub)
        OnSubSelected();
    else
        OnMainSelected();
}

void ObjectStylesManager::RenameCategory(bool sub)
{
    ObStyleSheet* own = DocumentSheet();
    QListWidgetItem* item = List(sub)->currentItem();
    const QVector<VCCryptoID> chain = ChosenChain(sub);
    if (!own || !item || chain.isEmpty())
        return;
    ObjectStyleCatNameDlg ask(m_pDocument, CString(item->text()), chain, this);
    if (ask.DoModal() != IDOK)
        return;
    // An application category gets a document copy with its id and order.
    ObStyleCategory* category = ResolveChain(own, chain);
    if (!category)
        return;
    RunStep(new ObjectStyleSheetCmd(category, m_pDocument, ask.GetName()));
    // Changing the text in place keeps the row chosen, so neither list nor the grid has to be
    // refilled.
    item->setText(ask.GetName().ToQString());
}

// What is removed depends on where the category lives. One that only the application has is hidden
// for the document, one that only the document has is deleted, and one that both have is hidden
// and deleted, as deleting the document's copy does not touch the application's.
void ObjectStylesManager::RemoveCategory(bool sub)
{
    ObStyleSheet* own = DocumentSheet();
    QListWidget* list = List(sub);
    // Must be read before the item is taken out of the list below, because it starts from the
    // current item's id.
    const QVector<VCCryptoID> chain = ChosenChain(sub);
    if (!own || !list->currentItem() || chain.isEmpty() || (sub && !m_pMain->currentItem()))
        return;
    m_bFilling = true;
    delete list->takeItem(list->currentRow());
    m_bFilling = false;
    ObStyleSheet* application = ObStyleSheet::GetApplicationSheet();
    // A sheet that serves as both the document's and the application's is treated as the
    // document's, so its category is deleted and not hidden.
    const bool inApplication = application && application != own && application->FindCategory(chain);
    const ObStyleCategoryPtr ownCategory(own->FindCategory(chain));
    {
        // One transaction spans both commands, so that hiding and deleting form a single step.
        CmdTransaction transaction(m_pDocument, CString());
        if (inApplication)
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                new ObjectStyleSheetCmd(ObjectStyleSheetCmd::HideCategory, m_pDocument, chain.back())));
        if (ownCategory)
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ObjectStyleSheetCmd(
                ownCategory.get(), ObjectStyleSheetCmd::DeleteCategory, m_pDocument, nullptr)));
    }
    // The first remaining row is chosen. For an emptied list the refresh below still runs and
    // clears what the removed category showed.
    if (list->count() > 0) {
        m_bFilling = true;
        list->setCurrentRow(0);
        m_bFilling = false;
    }
    if (sub)
        OnSubSelected();
    else
        OnMainSelected();
}

void ObjectStylesManager::MoveCategory(bool sub, int step)
{
    QListWidget* list = List(sub);
    const int from = list->currentRow();
    const int to = from + step;
    // Covers a list without a current row (-1) as well as a move beyond the first or last row.
    if (from < 0 || to < 0 || to >= list->count())
        return;
    m_bFilling = true;
    // Taking the item out shifts the rows after it, and inserting at the target row is right in
    // both directions. Moving row 1 down in A, B, C gives A, C after the take and A, C, B after
    // the insert at 2.
    QListWidgetItem* item = list->takeItem(from);
    list->insertItem(to, item);
    list->setCurrentRow(to);
    m_bFilling = false;
    // The orders are written into the categories as they stand, without a
    // step: the document's copy when it has one, else the application's.
    const VCCryptoID mainId = IdOf(m_pMain->currentItem());
    // The path is the entry's id alone for a main category, and the main id followed by the
    // entry's id for a sub-category.
    const auto setOrder = [&](const QListWidgetItem* entry, int order) {
        QVector<VCCryptoID> path;
        if (sub)
            path << mainId;
        path << IdOf(entry);
        ObStyleCategory* category = DocumentSheet() ? DocumentSheet()->FindCategory(path) : nullptr;
        if (!category)
            if (ObStyleSheet* application = ObStyleSheet::GetApplicationSheet())
                category = application->FindCategory(path);
        if (category)
            category->SetOrder(order);
    };
    // Only these two rows changed places: the neighbour that was at the target now stands at the
    // old row. Each gets its row number as its order.
    setOrder(list->item(to), to);
    setOrder(list->item(from), from);
}

// Swaps the first selected style with its neighbour, both in their orders and in their cells,
// without refilling the grid. A step past either end changes nothing.
void ObjectStylesManager::MoveStyle(int step)
{
    VorelUiGdi::CGridCtrl* grid = m_pGrid->GetSectionCount() > 0 ? m_pGrid->GetSectionGrid(0) : nullptr;
    ObStyleSheet* own = DocumentSheet();
    if (!grid || !own || grid->GetSelectedCount() == 0)
        return;
    const int from = grid->GetSelectedItems().front();
    const int to = from + step;
    ObjectStyleCell* moved = CellAt(from);
    ObjectStyleCell* other = CellAt(to);
    if (!moved || !moved->GetStyle() || to < 0 || to >= m_pGrid->GetCellCount(0) || !other || !other->GetStyle())
        return;
    // Both styles are held here because the first own_copy below already replaces what the
    // neighbour's cell shows, while the second still needs the neighbour's style.
    const ObStylePtr movedStyle(moved->GetStyle());
    const ObStylePtr otherStyle(other->GetStyle());
    // The orders are exchanged, not renumbered: styles with orders 4 and 7 end with 7 and 4, and
    // the rest of the category is untouched. This comes before the import so that the styles go
    // into the document's sheet with their new orders.
    const int movedOrder = movedStyle->GetOrder();
    movedStyle->SetOrder(otherStyle->GetOrder());
    otherStyle->SetOrder(movedOrder);
    // Both go into the document's sheet, so that the order stays with it.
    const QVector<VCCryptoID> chain = ChosenStylesChain();
    const auto own_copy = [&](const ObStylePtr& style, ObjectStyleCell& cell) {
        const ObStylePtr held = own->ImportStyle(chain, *style);
        if (held)
            cell.SetStyle(own, held.get(), true);
        else
            cell.SetStyle(cell.GetOwner(), style.get(), true);
    };
    // The cells are crossed on purpose: the moved style is shown in the neighbour's cell and the
    // neighbour in the cell it left. The selection then follows the moved style, so a repeated
    // click moves it on.
    own_copy(movedStyle, *other);
    own_copy(otherStyle, *moved);
    m_pGrid->SelectCell(0, to);
}

/*
 * Edits a form's combo box: its name, flags and a list of options and groups. Load fills the
 * members, and OnInitDialog builds the controls and hands the items to a WebFormComboboxListCtrl,
 * which does the adding, editing, moving and nesting. The side buttons call into that list, and
 * its signals lead back to UpdateControlStates, which enables what the list allows. OK writes the
 * list back to m_Items for BuildControl. Geometry and column widths sit in statics, so the next
 * dialog opens as the last one was left.
 */
#include "web/forms/ui/WebFormComboboxEditDlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

#include "web/forms/EditWebFormCmd.h"
#include "web/forms/ui/WebFormComboboxListCtrl.h"

// Shared by all instances for the run of the program. A default QRect is invalid, which
// OnInitDialog takes as "nothing remembered yet".
QRect WebFormComboboxEditDlg::s_Rect;
// Starting widths of the list's four columns, replaced by Remember when a dialog closes.
std::array<int, 4> WebFormComboboxEditDlg::s_Widths = {172, 122, 60, 62};

WebFormComboboxEditDlg::WebFormComboboxEditDlg(bool insideForm, QWidget* parent)
    : WebFormControlEditDlg(IDD, insideForm, parent)
{
    setObjectName(QStringLiteral("WebFormComboboxEditDlg"));
    setWindowTitle(QStringLiteral("Form Combo Box"));
    setSizeGripEnabled(true);
}

WebFormComboboxEditDlg::~WebFormComboboxEditDlg() = default;

void WebFormComboboxEditDlg::Load(const WebFormComboboxObject& combo)
{
    LoadCommon(combo);
    m_pSource = &combo;
    m_bMultiple = combo.GetMultiple();
    // The list control works from these items, and OnOK brings its changes back here; until then
    // the members hold what was loaded.
    m_Items = combo.GetItems();
}

// A button with a tip is one of the flat arrow buttons, which have an icon and no text. Each
// button is also recorded under its id for GetButton; the pointers there don't own it, as Qt
// deletes it with its parent.
QPushButton* WebFormComboboxEditDlg::MakeButton(UINT id, const QString& text, const QString& tip)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::number(id));
    if (!tip.isEmpty()) {
        button->setToolTip(tip);
        button->setFlat(true);
    }
    m_Buttons.emplace_back(id, button);
    return button;
}

QPushButton* WebFormComboboxEditDlg::GetButton(UINT id) const
{
    // A linear search is enough for eight buttons. An unknown id gives null, and the callers in
    // this class use the result unchecked, so ids in their tables need a MakeButton call first.
    for (const auto& [buttonId, button] : m_Buttons)
        if (buttonId == id)
            return button;
    return nullptr;
}

BOOL WebFormComboboxEditDlg::OnInitDialog()
{
    auto* outer = new QVBoxLayout(this);
    auto* general = new QGroupBox(QStringLiteral("General Options"), this);
    general->setObjectName(QString::number(IDC_GENERAL));
    auto* fields = new QFormLayout(general);
    fields->addRow(QStringLiteral("Name:"), MakeNameEdit());
    m_pMultiple = new QCheckBox(QStringLiteral("Allow &Multiple Selections"), general);
    m_pMultiple->setObjectName(QString::number(IDC_MULTIPLE));
    m_pMultiple->setChecked(m_bMultiple);
    fields->addRow(m_pMultiple);
    fields->addRow(MakeDisabledBox());
    fields->addRow(QStringLiteral("Access key:"), MakeAccessKeyEdit());
    outer->addWidget(general);

    auto* items = new QGroupBox(QStringLiteral("List Items"), this);
    items->setObjectName(QString::number(IDC_ITEMS_FRAME));
    auto* grid = new QHBoxLayout(items);
    m_pList = new WebFormComboboxListCtrl(items);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->InitColumns(s_Widths);
    m_pList->Fill(m_Items);
    grid->addWidget(m_pList, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(MakeButton(IDC_ADD_OPTION, QStringLiteral("Add Option...")));
    side->addWidget(MakeButton(IDC_ADD_GROUP, QStringLiteral("Add Group...")));
    side->addWidget(MakeButton(IDC_EDIT, QStringLiteral("Edit...")));
    side->addWidget(MakeButton(IDC_DELETE, QStringLiteral("Delete")));
    auto* arrows = new QGridLayout;
    QPushButton* up = MakeButton(IDC_MOVE_UP, QString(), QStringLiteral("Move Up"));
    up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    QPushButton* down = MakeButton(IDC_MOVE_DOWN, QString(), QStringLiteral("Move Down"));
    down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    QPushButton* top = MakeButton(IDC_MAKE_TOP_LEVEL, QString(), QStringLiteral("Make Top Level"));
    top->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    QPushButton* child = MakeButton(IDC_MAKE_CHILD, QString(), QStringLiteral("Make Child"));
    child->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    arrows->addWidget(up, 0, 0);
    arrows->addWidget(down, 0, 1);
    arrows->addWidget(top, 1, 0);
    arrows->addWidget(child, 1, 1);
    side->addLayout(arrows);
    side->addStretch(1);
    grid->addLayout(side);
    outer->addWidget(items, 1);
    outer->addWidget(MakeNoTranslationBox("Treat label and value as script (Do not translate to HTML)"));
    AddValidationGroup(outer, "Required: User must select an item with a non-empty value");
    EndLayout(outer);

    // One table ties each side button to its list operation; a new button needs a row here and, if
    // it depends on the selection, one in UpdateControlStates.
    const std::pair<UINT, std::function<void(WebFormComboboxListCtrl&)>> actions[] = {
        {IDC_ADD_OPTION, [](WebFormComboboxListCtrl& list) { list.AddOption(); }},
        {IDC_ADD_GROUP, [](WebFormComboboxListCtrl& list) { list.AddGroup(); }},
        {IDC_EDIT, [](WebFormComboboxListCtrl& list) { list.EditSelected(); }},
        {IDC_DELETE, [](WebFormComboboxListCtrl& list) { list.DeleteSelected(); }},
        {IDC_MOVE_UP, [](WebFormComboboxListCtrl& list) { list.MoveUp(); }},
        {IDC_MOVE_DOWN, [](WebFormComboboxListCtrl& list) { list.MoveDown(); }},
        {IDC_MAKE_TOP_LEVEL, [](WebFormComboboxListCtrl& list) { list.MakeTopLevel(); }},
        {IDC_MAKE_CHILD, [](WebFormComboboxListCtrl& list) { list.MakeChild(); }},
    };
    for (const auto& entry : actions) {
        // Copied out of the table and captured by value, because the array is gone when
        // OnInitDialog returns and the clicks come later.
        std::function<void(WebFormComboboxListCtrl&)> action = entry.second;
        QObject::connect(GetButton(entry.first), &QPushButton::clicked, this, [this, action] {
            action(*m_pList);
            // Refreshes the buttons even if the operation emitted no signal, for example after a
            // move that changes which arrows apply.
            UpdateControlStates();
        });
    }
    QObject::connect(m_pList, &WebFormComboboxListCtrl::ItemsChanged, this, [this] { UpdateControlStates(); });
    // Which buttons apply depends on the selected row, so a new selection has to refresh them too.
    QObject::connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateControlStates(); });
    // The base may have no required box to offer, so it is tested before connecting.
    if (GetRequiredBox())
        QObject::connect(GetRequiredBox(), &QCheckBox::clicked, this, [this] { UpdateControlStates(); });
    // On the first opening the rectangle is invalid and the layout's own size stands.
    if (s_Rect.isValid())
        setGeometry(s_Rect);
    UpdateControlStates();
    return TRUE;
}

void WebFormComboboxEditDlg::UpdateControlStates()
{
    // The rest needs the list and the buttons, which don't exist before OnInitDialog.
    if (!m_pList)
        return;
    UpdateValidationGroup();
    const auto states = m_pList->GetButtonStates();
    // Pairs each button with the list's flag for it. The two add buttons are absent, so they stay
    // enabled whatever is selected.
    const std::pair<UINT, int> follow[] = {
        {IDC_EDIT, WebFormComboboxListCtrl::CanEdit},
        {IDC_DELETE, WebFormComboboxListCtrl::CanDelete},
        {IDC_MOVE_UP, WebFormComboboxListCtrl::CanMoveUp},
        {IDC_MOVE_DOWN, WebFormComboboxListCtrl::CanMoveDown},
        {IDC_MAKE_TOP_LEVEL, WebFormComboboxListCtrl::CanMakeTopLevel},
        {IDC_MAKE_CHILD, WebFormComboboxListCtrl::CanMakeChild},
    };
    for (const auto& [id, state] : follow)
        GetButton(id)->setEnabled(states[static_cast<size_t>(state)]);
    // In option mode the multiple-selection box can't be changed.
    m_pMultiple->setEnabled(!m_bOptionMode);
}

void WebFormComboboxEditDlg::OnOK()
{
    // If the name is refused, neither the items nor the remembered geometry is touched and the
    // dialog stays open.
    if (!ReadCommon(GetNameEdit()->text(), GetNameEdit()))
        return;
    m_bMultiple = m_pMultiple->isChecked();
    m_pList->ApplyTo(m_Items);
    Remember();
    WebFormControlEditDlg::OnOK();
}

void WebFormComboboxEditDlg::OnCancel()
{
    // Size and column widths are kept on cancel too, but the list isn't applied, so edits to the
    // items are dropped.
    Remember();
    WebFormControlEditDlg::OnCancel();
}

void WebFormComboboxEditDlg::Remember()
{
    // Without a list the dialog was never laid out, and storing its geometry would overwrite a
    // useful one.
    if (!m_pList)
        return;
    s_Rect = geometry();
    // Updates the same array that InitColumns reads when the next dialog opens.
    m_pList->SaveColumnWidths(s_Widths);
}

std::unique_ptr<WebFormComboboxObject> WebFormComboboxEditDlg::BuildControl() const
{
    // The edits go into a copy, so the loaded combo box keeps its state until the caller uses the
    // result.
    auto combo = CopyOf(m_pSource);
    ApplyCommon(*combo, !m_bOptionMode);
    combo->SetMultiple(m_bMultiple);
    combo->SetItems(m_Items);
    return combo;
}

// Returns null outside option mode, so the caller has to test the result.
EditWebFormCmd* WebFormComboboxEditDlg::BuildHiddenValueCmd() const
{
    // Only the e-commerce option lists, not in the program yet, edit an
    // option name held in the form.
    return m_bOptionMode ? m_Option.BuildHiddenValueCmd(m_strName) : nullptr;
}

/*
 * Edits a clone of an option tree, one group at a time. The shown group's options are cloned into
 * m_Rows, the option commands change those rows, and CommitList writes them back to the group
 * before another is shown or the tree is checked. Commands that change the groups' structure end
 * in FillTree, which rebuilds the tree view and shows a group again. Group items carry raw
 * pointers to the groups, so a deleted group must not be reached through its item before that
 * rebuild. m_pShownGroup and m_Rows go together: ClearRows resets both.
 */
#pragma once

#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "document/DornelDocModelContext.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/options/ScriptNavBarExportMethod.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionGroupDrag.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionRowDrag.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionTypeMenu.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardGroupDlg.h"

// The seven column widths of the designer's option list, for the run.
std::array<int, 7>& ScriptNavBarOptionTreeWizardColumnWidths();

// The option-tree designer: a working copy of a tree whose groups are
// shown in a tree view and whose shown group's options are working rows
// of a list. Nothing reaches the given tree: callers copy GetTree after OK.
template <class Base> class ScriptNavBarOptionTreeWizardDlg : public Base
{
public:
    // Each id, written as a decimal string, is the object name of its control:
    // GetButton(IDC_GROUP_ADD) looks for a button named "25085".
    enum : UINT
    {
        IDC_GROUPS = 25096,
        IDC_OPTIONS = 25912,
        IDC_SIMPLE = 26683,
        IDC_INLINE_CSS = 25276,
        IDC_GROUP_ADD = 25085,
        IDC_GROUP_COPY = 25088,
        IDC_GROUP_EDIT = 25091,
        IDC_GROUP_DELETE = 25089,
        IDC_GROUP_UP = 25097,
        IDC_GROUP_DOWN = 25090,
        IDC_OPTION_ADD = 25906,
        IDC_OPTION_COPY = 25907,
        IDC_OPTION_DELETE = 25908,
        IDC_OPTION_EDIT = 25910,
        IDC_OPTION_UP = 25913,
        IDC_OPTION_DOWN = 25909,
    };

    // A null root starts an empty tree. The remaining arguments go to Base unchanged, so each Base
    // keeps its own constructor signature. The document is only pointed to and must stay alive
    // while definitions are edited.
    template <class... Args>
    ScriptNavBarOptionTreeWizardDlg(DornelDoc* document, const ScriptNavBarOptionTreeRoot* root, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pDocument(document),
          m_pRoot(root ? static_cast<ScriptNavBarOptionTreeRoot*>(root->Clone()) : new ScriptNavBarOptionTreeRoot)
    {
    }
    // The list is still alive in this body, as QWidget deletes its children later, in its own
    // destructor. It is null when OnInitDialog never ran, and the stored widths then stay as they
    // were.
    ~ScriptNavBarOptionTreeWizardDlg() override
    {
        // Closing keeps the widths; the rows die without being committed.
        if (m_pList)
            for (int column = 0; column < 7; ++column)
                ScriptNavBarOptionTreeWizardColumnWidths()[size_t(column)] = m_pList->columnWidth(column);
    }

    ScriptNavBarOptionTreeRoot* GetTree() const { return m_pRoot.get(); }
    QTreeWidget* GetGroupTree() const { return m_pGroups; }
    QTreeWidget* GetOptionList() const { return m_pList; }
    QCheckBox* GetSimpleCheck() const { return m_pSimple; }
    QPushButton* GetButton(UINT id) const { return this->template findChild<QPushButton*>(QString::number(id)); }
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    ScriptNavBarOption* GetRowOption(int row) const { return m_Rows.at(size_t(row)).get(); }
    // A row counts only while it is both current and selected, since Qt can keep a current item
    // after its selection is gone. The result indexes m_Rows too, because RefreshRows adds one
    // top-level item per row in the same order; -1 means no row.
    int GetSelectedRow() const
    {
        QTreeWidgetItem* current = m_pList->currentItem();
        return current && current->isSelected() ? m_pList->indexOfTopLevelItem(current) : -1;
    }
    ScriptNavBarOptionTree* GetSelectedGroup() const
    {
        const QTreeWidgetItem* item = m_pGroups->currentItem();
        return item ? GroupOf(item) : nullptr;
    }

    // The designer's checks; false keeps the dialog open.
    virtual bool Validate()
    {
        // The checks read the groups' lists, so the shown rows' edits have to be there first.
        // Afterwards no group is shown and the rows are empty.
        CommitList();
        if (!m_pRoot->IsSimple() && m_pRoot->GetOptionList().HasOptions(false) &&
            MessageBoxService::ShowText(0,
                                        CString(u"You have options at the root level that are not marked as "
                                                u"hidden.\r\nThese options will not be visible to the user.\r\n"
                                                u"Are you sure you want to continue?"),
                                        MB_ICONWARNING | MB_OKCANCEL, this) != IDOK)
            return false;
        CString messages;
        if (!m_pRoot->CheckExportConflicts(messages) &&
            MessageBoxService::ShowText(0,
                                        CString(u"One or more errors were found in the option tree:\r\n\r\n") +
                                            messages + CString(u"\r\nAre you sure you want to continue?"),
                                        MB_ICONWARNING | MB_OKCANCEL, this) != IDOK)
            return false;
        m_pRoot->SetInlineCss(m_pInlineCss->isChecked());
        return true;
    }

    // Group commands.
    void OnGroupAdd()
    {
        if (m_pRoot->IsSimple())
            return;
        ScriptNavBarOptionTree* parent = GetSelectedGroup();
        if (!parent)
            return;
        // Cancelling lets the unique_ptr delete the new group. Only after OK is it released to the
        // parent, and the FillTree that follows also stores the shown rows before showing the new
        // group.
        auto group = std::make_unique<ScriptNavBarOptionTree>();
        ScriptNavBarOptionWizardGroupDlg dialog(*group, this);
        if (dialog.DoModal() != IDOK)
            return;
        ScriptNavBarOptionTree* added = group.release();
        parent->AppendChild(added);
        FillTree(added);
    }
    void OnGroupCopy()
    {
        ScriptNavBarOptionTree* group = GetSelectedGroup();
        if (m_pRoot->IsSimple() || !group || group == m_pRoot.get())
            return;
        // The copy takes the shown rows' edits too.
        CommitList();
        std::unique_ptr<ScriptNavBarOptionTree> copy(group->Clone());
        ScriptNavBarOptionWizardGroupDlg dialog(*copy, this);
        if (dialog.DoModal() != IDOK) {
            // CommitList emptied the rows, so a cancelled copy has to show the group again.
            FillTree(group);
            return;
        }
        ScriptNavBarOptionTree* added = copy.release();
        group->GetParent()->AppendChild(added);
        FillTree(added);
    }
    void OnGroupEdit()
    {
        ScriptNavBarOptionTree* group = GetSelectedGroup();
        if (m_pRoot->IsSimple() || !group || group == m_pRoot.get())
            return;
        // The dialog edits the group in place. Its position in the tree stays the same, so a new
        // label is enough and the shown rows are left uncommitted.
        ScriptNavBarOptionWizardGroupDlg dialog(*group, this);
        if (dialog.DoModal() == IDOK)
            m_pGroups->currentItem()->setText(0, GroupLabel(*group));
    }
    void OnGroupDelete()
    {
        ScriptNavBarOptionTree* group = GetSelectedGroup();
        if (m_pRoot->IsSimple() || !group || group == m_pRoot.get())
            return;
        if ((group->GetFirstChild() || group->GetOptionList().GetCount() > 0) &&
            MessageBoxService::ShowText(0,
                                        CString(u"Deleting this group will delete all its options and child "
                                                u"groups.\r\nAre you sure you want to continue?"),
                                        MB_ICONWARNING | MB_OKCANCEL, this) != IDOK)
            return;
        auto* parent = static_cast<ScriptNavBarOptionTree*>(group->GetParent());
        // The rows are dropped, not committed, and m_pShownGroup is reset while the group still
        // exists; otherwise the CommitList inside FillTree would write into a deleted group.
        ClearRows();
        group->DisconnectAndDelete();
        FillTree(parent);
    }
    void OnGroupUp()
    {
        ScriptNavBarOptionTree* group = GetSelectedGroup();
        if (!group || !group->GetPreviousSibling())
            return;
        CommitList();
        Tree* previous = group->GetPreviousSibling();
        group->InsertAfter(previous);
        FillTree(group);
    }
    void OnGroupDown()
    {
        ScriptNavBarOptionTree* group = GetSelectedGroup();
        if (!group || !group->GetNextSibling() || !group->GetParent())
            return;
        CommitList();
        Tree* next = group->GetNextSibling();
        next->InsertAfter(group);
        FillTree(group);
    }

    // Drops. A group goes last under another group, never under itself,
    // one of its own sub-groups or where it already is. A row's option
    // goes to the end of another group's list, copied or moved.
    ScriptNavBarOptionGroupDrag* GetGroupDrag() const { return m_pGroupDrag; }
    ScriptNavBarOptionRowDrag* GetRowDrag() const { return m_pRowDrag; }
    bool DropGroup(ScriptNavBarOptionTree* group, ScriptNavBarOptionTree* target)
    {
        // Take a root with groups A and B, where C lies in A. A onto C would make a loop and is
        // refused, A onto the root is refused as it is already there, and C onto the root is
        // accepted and puts C after B.
        if (m_pRoot->IsSimple() || !group || !target || group == m_pRoot.get() || target == group ||
            target->HasAncestor(group) || group->GetParent() == target)
            return false;
        CommitList();
        // Unlinked first: placing refuses a node that is already anywhere
        // below the receiver, and a group may go up past its parent.
        group->Unlink();
        target->AppendChild(group);
        FillTree(group);
        return true;
    }
    bool DropRow(int row, ScriptNavBarOptionTree* target, bool copy)
    {
        // The shown group is no valid target: its options live in m_Rows, and the next CommitList
        // would clear its list and lose a clone appended there directly.
        if (m_pRoot->IsSimple() || row < 0 || row >= GetRowCount() || !target || target == m_pShownGroup)
            return false;
        target->GetOptionList().AppendClone(*m_Rows[size_t(row)]);
        if (!copy) {
            // Only the row goes; the source group's own list still has the option until the next
            // CommitList rewrites it from the rows.
            m_Rows.erase(m_Rows.begin() + row);
            RefreshRows(-1);
        }
        return true;
    }

    // Option commands: the popup's choice gets its definition first.
    void OnOptionAdd() { AddChosenOption(ChooseOptionType(this, QCursor::pos())); }
    void AddChosenOption(ScriptNavBarOption* chosen)
    {
        // Takes ownership before any test, so the option is deleted on every early return. A null
        // choice is accepted and adds nothing.
        std::unique_ptr<ScriptNavBarOption> option(chosen);
        if (!option || !m_pShownGroup)
            return;
        if (!option->EditDefinition(DocumentContext(), nullptr))
            return;
        m_Rows.push_back(std::move(option));
        RefreshRows(GetRowCount() - 1);
    }
    void OnOptionCopy()
    {
        const int row = GetSelectedRow();
        if (row < 0)
            return;
        // The clone is edited before it becomes a row, so declining the definition leaves the list
        // untouched.
        std::unique_ptr<ScriptNavBarOption> copy(m_Rows[size_t(row)]->Clone());
        if (!copy->EditDefinition(DocumentContext(), nullptr))
            return;
        m_Rows.push_back(std::move(copy));
        RefreshRows(GetRowCount() - 1);
    }
    void OnOptionEdit()
    {
        const int row = GetSelectedRow();
        if (row >= 0 && m_Rows[size_t(row)]->EditDefinition(DocumentContext(), nullptr))
            RefreshRows(row);
    }
    void OnOptionDelete()
    {
        const int row = GetSelectedRow();
        if (row < 0)
            return;
        m_Rows.erase(m_Rows.begin() + row);
        // The selection stays at the same index or goes to the new last row: from three rows,
        // deleting row 0 selects 0, and deleting row 2 selects min(2, 1) = 1.
        RefreshRows(m_Rows.empty() ? -1 : std::min(row, GetRowCount() - 1));
    }
    void OnOptionUp()
    {
        const int row = GetSelectedRow();
        if (row <= 0)
            return;
        std::swap(m_Rows[size_t(row)], m_Rows[size_t(row - 1)]);
        RefreshRows(row - 1);
    }
    void OnOptionDown()
    {
        const int row = GetSelectedRow();
        if (row < 0 || row >= GetRowCount() - 1)
            return;
        std::swap(m_Rows[size_t(row)], m_Rows[size_t(row + 1)]);
        RefreshRows(row + 1);
    }

    // "Simple List": flat drops every group, grouped adds "main".
    void OnSimpleChanged()
    {
        // The clicked signal arrives after the box has changed, so isChecked is the new choice and
        // a refusal has to set it back.
        const bool flat = m_pSimple->isChecked();
        if (flat && m_pRoot->GetFirstChild() &&
            MessageBoxService::ShowText(0,
                                        CString(u"Warning: changing to a simple list means that all groups and their "
                                                u"options will be lost.\r\nAre you sure you want to continue?"),
                                        MB_ICONWARNING | MB_OKCANCEL, this) != IDOK) {
            const QSignalBlocker quiet(m_pSimple);
            m_pSimple->setChecked(false);
            return;
        }
        // Comes before the groups are deleted: the shown group may be one of them, and
        // m_pShownGroup must not be left pointing at it.
        CommitList();
        if (flat) {
            // Each deletion unlinks the first child, so the next one takes its place until none is
            // left. The root's own options are not touched and become the simple list.
            while (Tree* child = m_pRoot->GetFirstChild())
                child->DisconnectAndDelete();
        } else {
            // Options of the former simple list stay at the root; Validate asks about those not
            // hidden.
            auto* main = new ScriptNavBarOptionTree;
            main->SetName(CString(u"main"));
            main->SetDescription(CString(u"Main"));
            m_pRoot->AppendChild(main);
        }
        m_pRoot->SetSimple(flat);
        FillTree(nullptr);
    }

    // Derives each button's state from the tree's mode, the current group and the selected row. Up
    // and Down for groups need no test for the root, which has no siblings. With three rows and
    // row 2 selected, moving up is enabled (2 > 0) and moving down is not (2 < 2 fails).
    void UpdateButtons()
    {
        const bool grouped = !m_pRoot->IsSimple();
        ScriptNavBarOptionTree* group = GetSelectedGroup();
        const bool child = group && group != m_pRoot.get();
        const auto set = [this](UINT id, bool on) {
            if (QPushButton* button = GetButton(id))
                button->setEnabled(on);
        };
        set(IDC_GROUP_ADD, grouped);
        set(IDC_GROUP_COPY, grouped && child);
        set(IDC_GROUP_EDIT, grouped && child);
        set(IDC_GROUP_DELETE, grouped && child);
        set(IDC_GROUP_UP, grouped && group && group->GetPreviousSibling());
        set(IDC_GROUP_DOWN, grouped && group && group->GetNextSibling());
        const int row = GetSelectedRow();
        set(IDC_OPTION_ADD, !grouped || group);
        set(IDC_OPTION_COPY, row >= 0);
        set(IDC_OPTION_DELETE, row >= 0);
        set(IDC_OPTION_EDIT, row >= 0);
        set(IDC_OPTION_UP, row > 0);
        set(IDC_OPTION_DOWN, row >= 0 && row < GetRowCount() - 1);
    }

protected:
    BOOL OnInitDialog() override
    {
        const BOOL answer = Base::OnInitDialog();
        // Over the definition base the base's controls and buttons stand
        // already: the designer goes between them.
        m_pMainLayout = qobject_cast<QVBoxLayout*>(this->layout());
        const bool nested = m_pMainLayout != nullptr;
        if (!nested)
            m_pMainLayout = new QVBoxLayout(this);
        // In a layout that already exists, count() - 1 puts each part before the last item: with
        // two items the first part goes to index 1 and the second to index 2, so the parts keep
        // their order and the last item stays last.
        const auto place = [this, nested](QLayout* part, int stretch) {
            if (nested)
                m_pMainLayout->insertLayout(m_pMainLayout->count() - 1, part, stretch);
            else
                m_pMainLayout->addLayout(part, stretch);
        };
        m_pSimple = new QCheckBox(QStringLiteral("Simple List"), this);
        m_pSimple->setObjectName(QString::number(IDC_SIMPLE));
        m_pSimple->setChecked(m_pRoot->IsSimple());
        m_pInlineCss = new QCheckBox(QStringLiteral("Inline CSS"), this);
        m_pInlineCss->setObjectName(QString::number(IDC_INLINE_CSS));
        m_pInlineCss->setChecked(m_pRoot->IsInlineCss());
        auto* checks = new QHBoxLayout;
        checks->addWidget(m_pSimple);
        checks->addWidget(m_pInlineCss);
        checks->addStretch(1);
        place(checks, 0);
        m_pGroups = new QTreeWidget(this);
        m_pGroups->setObjectName(QString::number(IDC_GROUPS));
        m_pGroups->setHeaderHidden(true);
        m_pList = new QTreeWidget(this);
        m_pList->setObjectName(QString::number(IDC_OPTIONS));
        m_pList->setRootIsDecorated(false);
        m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_pList->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("Type"),
                                  QStringLiteral("Default"), QStringLiteral("Hidden"), QStringLiteral("Exported"),
                                  QStringLiteral("Export Method")});
        for (int column = 0; column < 7; ++column)
            m_pList->setColumnWidth(column, ScriptNavBarOptionTreeWizardColumnWidths()[size_t(column)]);
        auto* panes = new QHBoxLayout;
        panes->addLayout(Column(m_pGroups,
                                {{IDC_GROUP_ADD, "Add...", &ScriptNavBarOptionTreeWizardDlg::OnGroupAdd},
                                 {IDC_GROUP_COPY, "Copy", &ScriptNavBarOptionTreeWizardDlg::OnGroupCopy},
                                 {IDC_GROUP_EDIT, "Ed&it", &ScriptNavBarOptionTreeWizardDlg::OnGroupEdit},
                                 {IDC_GROUP_DELETE, "Delete", &ScriptNavBarOptionTreeWizardDlg::OnGroupDelete},
                                 {IDC_GROUP_UP, "&Up", &ScriptNavBarOptionTreeWizardDlg::OnGroupUp},
                                 {IDC_GROUP_DOWN, "D&own", &ScriptNavBarOptionTreeWizardDlg::OnGroupDown}}),
                         2);
        panes->addLayout(Column(m_pList,
                                {{IDC_OPTION_ADD, "Add...", &ScriptNavBarOptionTreeWizardDlg::OnOptionAdd},
                                 {IDC_OPTION_COPY, "Copy", &ScriptNavBarOptionTreeWizardDlg::OnOptionCopy},
                                 {IDC_OPTION_DELETE, "Dele&te", &ScriptNavBarOptionTreeWizardDlg::OnOptionDelete},
                                 {IDC_OPTION_EDIT, "Ed&it", &ScriptNavBarOptionTreeWizardDlg::OnOptionEdit},
                                 {IDC_OPTION_UP, "&Up", &ScriptNavBarOptionTreeWizardDlg::OnOptionUp},
                                 {IDC_OPTION_DOWN, "D&own", &ScriptNavBarOptionTreeWizardDlg::OnOptionDown}}),
                         3);
        place(panes, 1);
        QObject::connect(m_pSimple, &QCheckBox::clicked, this, [this] { OnSimpleChanged(); });
        QObject::connect(m_pGroups, &QTreeWidget::currentItemChanged, this,
                         [this](QTreeWidgetItem* current) { ShowGroup(current ? GroupOf(current) : nullptr); });
        QObject::connect(m_pGroups, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
            if (item != m_pGroups->topLevelItem(0))
                OnGroupEdit();
        });
        QObject::connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
        QObject::connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnOptionEdit(); });
        // Reads the mode at the time of the call, not at construction, so a change of the Simple
        // List box takes effect without wiring the drags again.
        const auto flat = [this] { return m_pRoot->IsSimple(); };
        m_pGroupDrag = new ScriptNavBarOptionGroupDrag(
            *m_pGroups, flat, [this](QTreeWidgetItem* dragged, QTreeWidgetItem* target) {
                DropGroup(GroupOf(dragged), GroupOf(target));
                UpdateButtons();
            });
        m_pRowDrag = new ScriptNavBarOptionRowDrag(*m_pList, *m_pGroups, flat,
                                                   [this](int row, QTreeWidgetItem* target, bool copy) {
                                                       DropRow(row, GroupOf(target), copy);
                                                       UpdateButtons();
                                                   });
        // With null, FillTree opens on the group marked as selected in the tree, or on the root.
        // It comes last because it fills both views and updates the buttons.
        FillTree(nullptr);
        return answer;
    }

    void OnOK() override
    {
        // Marks the current group in the tree, which is what FillTree(nullptr) looks for when a
        // designer opens on it. With no current item the root is marked.
        m_pRoot->SetSelectedGroup(GetSelectedGroup() ? GetSelectedGroup() : m_pRoot.get());
        if (Validate()) {
            Base::OnOK();
            return;
        }
        m_pGroups->setCurrentItem(m_pGroups->topLevelItem(0));
    }

    // Enter neither closes the designer nor reaches a control.
    void keyPressEvent(QKeyEvent* event) override
    {
        // A QDialog answers Enter by clicking its default button; accepting the event without
        // passing it on prevents that.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            return;
        }
        Base::keyPressEvent(event);
    }

    QVBoxLayout* GetMainLayout() const { return m_pMainLayout; }
    IDornelDoc* DocumentContext() const { return ModelContext(m_pDocument); }

private:
    using Handler = void (ScriptNavBarOptionTreeWizardDlg::*)();
    struct ButtonSpec
    {
        UINT id;
        const char* text;
        Handler handler;
    };

    // Stacks the view over a row of its buttons; the stretch of 1 gives the view the spare height.
    // The layout has no parent until the caller adds it to another.
    QVBoxLayout* Column(QWidget* view, std::initializer_list<ButtonSpec> specs)
    {
        auto* column = new QVBoxLayout;
        column->addWidget(view, 1);
        auto* row = new QHBoxLayout;
        for (const ButtonSpec& spec : specs) {
            auto* button = new QPushButton(QString::fromLatin1(spec.text), this);
            button->setObjectName(QString::number(spec.id));
            // Push buttons in a QDialog are auto-default and could otherwise be taken as its
            // default button.
            button->setAutoDefault(false);
            // A copy, as spec refers into the argument list, which is gone by the time the button
            // is clicked.
            const Handler handler = spec.handler;
            QObject::connect(button, &QPushButton::clicked, this, [this, handler] {
                (this->*handler)();
                UpdateButtons();
            });
            row->addWidget(button);
        }
        column->addLayout(row);
        return column;
    }

    // The item holds the group's address as a quintptr in the user role of column 0. The address
    // is good only as long as the group exists, so the items must be rebuilt after a group is
    // deleted.
    static ScriptNavBarOptionTree* GroupOf(const QTreeWidgetItem* item)
    {
        return reinterpret_cast<ScriptNavBarOptionTree*>(item->data(0, Qt::UserRole).value<quintptr>());
    }
    static QString GroupLabel(const ScriptNavBarOptionTree& group)
    {
        // Both texts are filled in one pass, so a %2 typed in a description stays as it is. Name
        // "main" with description "Main" reads "Main (main)".
        return QStringLiteral("%1 (%2)").arg(group.GetDescription().ToQString(), group.GetName().ToQString());
    }

    // Fills the group tree; selects the item of the group, or the marked
    // group's, or the root's.
    void FillTree(const ScriptNavBarOptionTree* select)
    {
        // Comes first, since the rows belong to the group shown so far and the rebuild ends by
        // showing one afresh.
        CommitList();
        // Without the blocker, clear and setCurrentItem would fire currentItemChanged and call
        // ShowGroup in the middle of the rebuild; it is called once by hand at the end.
        const QSignalBlocker quiet(m_pGroups);
        m_pGroups->clear();
        auto* root = new QTreeWidgetItem(m_pGroups, {QStringLiteral("(root)")});
        root->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(m_pRoot.get())));
        QTreeWidgetItem* chosen = nullptr;
        AddGroups(root, m_pRoot.get(), select, chosen);
        root->setExpanded(true);
        // Also the case when select is the root, as AddGroups compares child groups only.
        if (!chosen)
            chosen = root;
        m_pGroups->setCurrentItem(chosen);
        ShowGroup(GroupOf(chosen));
    }
    void AddGroups(QTreeWidgetItem* parent, ScriptNavBarOptionTree* group, const ScriptNavBarOptionTree* select,
                   QTreeWidgetItem*& chosen)
    {
        for (int i = 0; i < group->GetGroupCount(); ++i) {
            ScriptNavBarOptionTree* child = group->GetGroupAt(i);
            auto* item = new QTreeWidgetItem(parent, {GroupLabel(*child)});
            item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(child)));
            item->setExpanded(true);
            // An explicit select wins wherever it lies. Without one, the first marked group in
            // top-down order is kept, since chosen is then no longer null.
            if (child == select || (!select && !chosen && child->IsSelected()))
                chosen = item;
            AddGroups(item, child, select, chosen);
        }
    }

    void ShowGroup(ScriptNavBarOptionTree* group)
    {
        // Storing the old rows first is what keeps the edits when another group is picked. The new
        // rows are clones, so the group's own options stay unchanged until the next commit. A null
        // group leaves the list empty.
        CommitList();
        m_pShownGroup = group;
        if (group)
            for (int i = 0; i < group->GetOptionList().GetCount(); ++i)
                m_Rows.emplace_back(group->GetOptionList().GetAt(i)->Clone());
        RefreshRows(-1);
    }
    // The shown group takes the rows; then no group is shown.
    void CommitList()
    {
        // With no shown group the rows belong to nobody and no list is touched, so a second call
        // in a row changes nothing. With one, its list is replaced as a whole: two rows left of
        // three leave two options, and no rows leave it empty.
        if (m_pShownGroup) {
            ScriptNavBarOptionList& list = m_pShownGroup->GetOptionList();
            list.Clear();
            for (const auto& option : m_Rows)
                list.AppendClone(*option);
        }
        ClearRows();
    }
    void ClearRows()
    {
        m_Rows.clear();
        // Reset together with the rows; a shown group left beside empty rows would have its list
        // cleared by the next CommitList.
        m_pShownGroup = nullptr;
        if (m_pList)
            m_pList->clear();
    }
    void RefreshRows(int select)
    {
        // Keeps the rebuild from sending selection changes; UpdateButtons at the end makes up for
        // them.
        const QSignalBlocker quiet(m_pList);
        m_pList->clear();
        for (const auto& option : m_Rows) {
            const bool exported = option->IsExported();
            new QTreeWidgetItem(m_pList, {option->GetName().ToQString(), option->GetDescription().ToQString(),
                                          option->GetTypeName().ToQString(), option->GetValueText().ToQString(),
                                          option->IsHidden() ? QStringLiteral("Yes") : QStringLiteral("No"),
                                          exported ? QStringLiteral("Yes") : QStringLiteral("No"),
                                          exported ? GetExportMethodText(static_cast<int>(option->GetExportMethod()))
                                                         .ToQString()
                                                   : QString()});
        }
        if (QTreeWidgetItem* item = select >= 0 ? m_pList->topLevelItem(select) : nullptr) {
            m_pList->setCurrentItem(item);
            item->setSelected(true);
            m_pList->scrollToItem(item);
        }
        UpdateButtons();
    }

    DornelDoc* m_pDocument;
    // The working copy; it owns the groups that the tree items and m_pShownGroup point to.
    std::unique_ptr<ScriptNavBarOptionTreeRoot> m_pRoot;
    ScriptNavBarOptionTree* m_pShownGroup = nullptr;
    std::vector<std::unique_ptr<ScriptNavBarOption>> m_Rows;
    QVBoxLayout* m_pMainLayout = nullptr;
    QCheckBox* m_pSimple = nullptr;
    QCheckBox* m_pInlineCss = nullptr;
    QTreeWidget* m_pGroups = nullptr;
    QTreeWidget* m_pList = nullptr;
    ScriptNavBarOptionGroupDrag* m_pGroupDrag = nullptr;
    ScriptNavBarOptionRowDrag* m_pRowDrag = nullptr;
};

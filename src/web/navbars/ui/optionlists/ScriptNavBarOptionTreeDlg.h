#pragma once

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>
#include <utility>

#include "document/IDocumentHost.h"
#include "platform/mfc/Types.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionListCtrl.h"

class DornelDoc;

// Whether the option-tree dialogs show hidden groups and options: one
// switch for the whole run, wizard mode's answer until the user flips it.
bool& ScriptNavBarShowHiddenItems();

// A tree of option groups beside the option list that edits the shown
// group's options in place. Flat trees show the root's options alone; in
// grouped trees the root's own options are never shown. Over a dialog it
// is the style dialog's base, over a property page the sheet's options and
// style pages'. The dialog's layout holds the group tree and the list;
// derived dialogs add their controls around them.
template <class Base> class ScriptNavBarOptionTreeDlg : public Base
{
public:
    enum : UINT
    {
        IDC_GROUPS = 25096,
        IDC_OPTIONS = 25912,
        IDC_SHOW_HIDDEN = 27904,
    };

    template <class... Args>
    explicit ScriptNavBarOptionTreeDlg(DornelDoc* document, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pDocument(document)
    {
    }
    ~ScriptNavBarOptionTreeDlg() override = default;

    // The root to show, or none.
    virtual ScriptNavBarOptionTree* GetOptionTree() const = 0;
    // The two remembered column widths of the list for the layout.
    virtual int* GetColumnWidths(bool flat) = 0;

    // Commits the list's edits; derived dialogs add their checks.
    virtual bool Validate()
    {
        Commit();
        return true;
    }
    // Marks the shown group for the next dialog, validates and empties the
    // list; false keeps the dialog open.
    bool AcceptTree()
    {
        RememberSelection();
        if (!Validate())
            return false;
        ClearList();
        return true;
    }

    bool IsFlat() const
    {
        const auto* root = dynamic_cast<const ScriptNavBarOptionTreeRoot*>(GetOptionTree());
        return !GetOptionTree() || !root || root->IsSimple();
    }

    DornelDoc* GetDocument() const { return m_pDocument; }
    // Before the dialog opens (its controls take the document then).
    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    QTreeWidget* GetGroupTree() const { return m_pGroups; }
    ScriptNavBarOptionListCtrl* GetOptionListCtrl() const { return m_pList; }
    QCheckBox* GetShowHiddenButton() const { return m_pShowHidden; }
    ScriptNavBarOptionTree* GetShownGroup() const { return m_pShownGroup; }
    bool IsShown() const { return m_bShown; }
    // Where derived dialogs put their controls, above and below the tree.
    QVBoxLayout* GetMainLayout() const { return m_pMainLayout; }

    // Refills the tree and the list from the tree, keeping the shown group.
    virtual void FillControls()
    {
        RememberSelection();
        ClearControls();
        m_bFlatWhenFilled = IsFlat();
        const int* widths = GetColumnWidths(m_bFlatWhenFilled);
        m_pList->setColumnWidth(0, widths[0]);
        m_pList->setColumnWidth(1, widths[1]);
        m_pSelectItem = nullptr;
        ScriptNavBarOptionTree* root = GetOptionTree();
        if (m_bFlatWhenFilled) {
            ShowGroup(root);
            m_pGroups->hide();
        } else {
            const QSignalBlocker quiet(m_pGroups);
            AddGroupItems(nullptr, root);
            m_pGroups->show();
        }
        m_bShown = true;
        UpdateControls();
        if (m_pSelectItem)
            m_pGroups->setCurrentItem(m_pSelectItem);
    }
    virtual void UpdateControls() { EnableControls(true); }
    void EnableControls(bool enable)
    {
        const bool tree = GetOptionTree() != nullptr;
        m_pGroups->setEnabled(enable && tree && !IsFlat());
        m_pList->setEnabled(enable && tree);
    }

protected:
    BOOL OnInitDialog() override
    {
        const BOOL answer = Base::OnInitDialog();
        std::optional<bool>& firstTime = ShowHiddenInitialised();
        if (!firstTime) {
            ScriptNavBarShowHiddenItems() = IDocumentHost::WizardMode();
            firstTime = true;
        }
        m_pMainLayout = new QVBoxLayout(this);
        m_pShowHidden = new QCheckBox(QStringLiteral("Show hidden items"), this);
        m_pShowHidden->setObjectName(QString::number(IDC_SHOW_HIDDEN));
        m_pShowHidden->setChecked(ScriptNavBarShowHiddenItems());
        m_pShowHidden->setVisible(IDocumentHost::WizardMode());
        m_pGroups = new QTreeWidget(this);
        m_pGroups->setObjectName(QString::number(IDC_GROUPS));
        m_pGroups->setHeaderHidden(true);
        m_pList = new ScriptNavBarOptionListCtrl(m_pDocument, false, 1, false, this);
        m_pList->setObjectName(QString::number(IDC_OPTIONS));
        auto* row = new QHBoxLayout;
        row->addWidget(m_pGroups, 2);
        row->addWidget(m_pList, 3);
        m_pMainLayout->addLayout(row, 1);
        m_pMainLayout->addWidget(m_pShowHidden);
        QObject::connect(m_pGroups, &QTreeWidget::currentItemChanged, this,
                         [this](QTreeWidgetItem* current) { OnGroupChanged(current); });
        QObject::connect(m_pList, &EditableListCtrl::Notify, this, [this](int code, int) {
            if (code == EditableListCtrl::kNotifyChanged)
                OnOptionEdited();
        });
        QObject::connect(m_pShowHidden, &QCheckBox::clicked, this, [this](bool checked) {
            if (!IDocumentHost::WizardMode())
                return;
            ScriptNavBarShowHiddenItems() = checked;
            FillControls();
        });
        FillControls();
        UpdateControls();
        return answer;
    }

    void OnOK() override
    {
        if (AcceptTree())
            Base::OnOK();
    }

    // Hooks: a group's options were put into the list; a row was edited.
    virtual void OnGroupShown(bool /*flag*/) {}
    virtual void OnOptionEdited() {}

    // Stores the column widths of the layout of the filling.
    void StoreColumnWidths()
    {
        if (!m_bShown)
            return;
        int* widths = GetColumnWidths(m_bFlatWhenFilled);
        widths[0] = m_pList->columnWidth(0);
        widths[1] = m_pList->columnWidth(1);
    }
    // Run as the window goes: the widths are kept for the next dialog.
    virtual void HandleDestroy()
    {
        StoreColumnWidths();
        m_pList->Clear();
        m_pShownGroup = nullptr;
    }

    void RememberSelection()
    {
        if (!m_bShown)
            return;
        if (ScriptNavBarOptionTree* root = GetOptionTree())
            root->SetSelectedGroup(m_pShownGroup);
        Commit();
    }
    void ClearControls()
    {
        if (!m_bShown)
            return;
        ClearList();
        const QSignalBlocker quiet(m_pGroups);
        m_pGroups->clear();
        StoreColumnWidths();
        m_bShown = false;
        UpdateControls();
    }
    void Commit()
    {
        if (m_bShown && m_pShownGroup)
            m_pList->ApplyAll();
    }
    void ClearList()
    {
        m_pList->Clear();
        m_pShownGroup = nullptr;
    }

private:
    static std::optional<bool>& ShowHiddenInitialised()
    {
        static std::optional<bool> done;
        return done;
    }

    void AddGroupItems(QTreeWidgetItem* parent, ScriptNavBarOptionTree* group)
    {
        if (!group)
            return;
        const bool showHidden = IDocumentHost::WizardMode() && ScriptNavBarShowHiddenItems();
        for (int i = 0; i < group->GetGroupCount(); ++i) {
            ScriptNavBarOptionTree* child = group->GetGroupAt(i);
            if (child->IsHidden() && !showHidden)
                continue;
            QString label = child->GetDescription().ToQString();
            if (child->IsHidden())
                label += QStringLiteral(" (**HIDDEN**)");
            auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_pGroups);
            item->setText(0, label);
            item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(child)));
            item->setExpanded(true);
            if (child->IsSelected())
                m_pSelectItem = item;
            AddGroupItems(item, child);
        }
    }

    void ShowGroup(ScriptNavBarOptionTree* group)
    {
        Commit();
        ClearList();
        // In the grouped layout the root itself is never shown.
        if (!group || (!m_bFlatWhenFilled && group == GetOptionTree()))
            return;
        m_pShownGroup = group;
        m_pList->Populate(group->GetOptionList(), ScriptNavBarShowHiddenItems());
        OnGroupShown(false);
    }

    void OnGroupChanged(QTreeWidgetItem* current)
    {
        if (m_bFlatWhenFilled)
            return;
        m_pGroups->setFocus(Qt::OtherFocusReason);
        Commit();
        ClearList();
        auto* group = current ? reinterpret_cast<ScriptNavBarOptionTree*>(current->data(0, Qt::UserRole).value<quintptr>())
                              : nullptr;
        ShowGroup(group);
        UpdateControls();
    }

    DornelDoc* m_pDocument;
    QVBoxLayout* m_pMainLayout = nullptr;
    QTreeWidget* m_pGroups = nullptr;
    ScriptNavBarOptionListCtrl* m_pList = nullptr;
    QCheckBox* m_pShowHidden = nullptr;
    ScriptNavBarOptionTree* m_pShownGroup = nullptr;
    QTreeWidgetItem* m_pSelectItem = nullptr;
    bool m_bShown = false;
    bool m_bFlatWhenFilled = true;
};

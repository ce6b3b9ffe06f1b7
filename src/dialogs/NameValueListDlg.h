/*
 * Provides the editable name and value list as a template over its base window class. OnInitDialog
 * turns the pairs of m_List into tree rows, the Add, Edit and Delete handlers change only those
 * rows, and OnOK rebuilds m_List from them. The owner therefore fills the list through GetList()
 * before the window is initialised and reads it after OK. The handlers use the tree directly and
 * need OnInitDialog to have run.
 */
#pragma once

#include <QHeaderView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

#include "dialogs/NameValueDlg.h"
#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"

// Shows a whole name and value list with Add, Edit and Delete, as a dialog
// (Base = VCResourceDialog) or as a property page (Base = CPropertyPage).
// The rows are the working copy: OK writes them back into the owned list
// in row order; Cancel leaves it as the owner filled it.
template <class Base> class NameValueListDlg : public Base
{
public:
    enum : UINT
    {
        IDC_LIST = 25657,
        IDC_ADD = 25654,
        IDC_DELETE = 25655,
        IDC_EDIT = 25656,
        IDS_NAME = 3865,
        IDS_VALUE = 3866,
    };
    static constexpr int kColumnWidth = 100;

    // The list caption, when given, must outlive the dialog.
    explicit NameValueListDlg(UINT templateId, const CString* listCaption = nullptr)
        : Base(templateId), m_pListCaption(listCaption)
    {
    }

    // Pairs put in after OnInitDialog do not appear as rows and are lost when OnOK rebuilds the
    // list.
    NameValueList& GetList() { return m_List; }
    const NameValueList& GetList() const { return m_List; }
    // The caption of every pair dialog the list opens.
    void SetItemCaption(const CString& caption) { m_strItemCaption = caption; }

    QTreeWidget* GetListControl() const { return m_pList; }
    QPushButton* GetAddButton() const { return m_pAdd; }
    QPushButton* GetEditButton() const { return m_pEdit; }
    QPushButton* GetDeleteButton() const { return m_pDelete; }

    void OnAdd()
    {
        NameValueDlg dialog(m_strItemCaption, this);
        if (dialog.DoModal() != IDOK)
            return;
        // No search for an equal name is made, so adding "a" twice gives two rows.
        AddRow(dialog.GetName(), dialog.GetValue());
        UpdateButtons();
    }
    void OnEdit()
    {
        const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
        // A double click also lands here without going through the Edit button, so the count is
        // checked again rather than left to the button's enabled state.
        if (selected.size() != 1)
            return;
        QTreeWidgetItem* row = selected.front();
        NameValueDlg dialog(CString(row->text(0)), CString(row->text(1)), m_strItemCaption, this);
        if (dialog.DoModal() != IDOK)
            return;
        // The row is rewritten in place, so it keeps its position and with it the pair's place in
        // the list.
        row->setText(0, dialog.GetName().ToQString());
        row->setText(1, dialog.GetValue().ToQString());
    }
    void OnDelete()
    {
        // Deleting a tree item also takes it out of its tree. selectedItems() returns a separate
        // list, so the loop is not disturbed as the rows go.
        qDeleteAll(m_pList->selectedItems());
        UpdateButtons();
    }

protected:
    BOOL OnInitDialog() override
    {
        const BOOL answer = Base::OnInitDialog();
        if (m_pListCaption)
            this->setWindowTitle(m_pListCaption->ToQString());
        auto* layout = new QVBoxLayout(this);
        m_pList = new QTreeWidget(this);
        m_pList->setObjectName(QString::number(IDC_LIST));
        m_pList->setRootIsDecorated(false);
        m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Sorting and header clicks are off because row order is the order in which OnOK writes
        // the pairs back.
        m_pList->setSortingEnabled(false);
        m_pList->setHeaderLabels({LoadResString(IDS_NAME).ToQString(), LoadResString(IDS_VALUE).ToQString()});
        m_pList->header()->setSectionsClickable(false);
        m_pList->setColumnWidth(0, kColumnWidth);
        m_pList->setColumnWidth(1, kColumnWidth);
        for (const NameValueList::Pair& pair : m_List.GetPairs())
            AddRow(pair.first, pair.second);
        layout->addWidget(m_pList, 1);
        auto* buttons = new QHBoxLayout;
        m_pAdd = MakeButton(IDC_ADD, QStringLiteral("&Add..."), buttons);
        m_pEdit = MakeButton(IDC_EDIT, QStringLiteral("&Edit..."), buttons);
        m_pDelete = MakeButton(IDC_DELETE, QStringLiteral("&Delete"), buttons);
        buttons->addStretch(1);
        layout->addLayout(buttons);
        QObject::connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
        QObject::connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
        QObject::connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
        QObject::connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
        QObject::connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
        // Sets the starting state: with no row selected yet, Edit and Delete are disabled.
        UpdateButtons();
        return answer;
    }

    // The dialog form's OK and the page's OK when its sheet closes with OK.
    void OnOK() override
    {
        // The tree is null if OnInitDialog has not run, as for a property page that was never
        // shown; m_List then keeps its pairs instead of being emptied.
        if (m_pList) {
            // The rows already include the pairs loaded at the start, so without clearing first
            // those would be stored twice.
            m_List.RemoveAll();
            // Appended one by one: equal names stay separate pairs.
            for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* row = m_pList->topLevelItem(i);
                m_List.AppendValue(CString(row->text(0)), CString(row->text(1)));
            }
        }
        Base::OnOK();
    }

private:
    QPushButton* MakeButton(UINT id, const QString& text, QHBoxLayout* row)
    {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::number(id));
        // Qt makes push buttons in a dialog auto-default, which would let Enter press one of
        // these; turning it off prevents that.
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    }
    void AddRow(const CString& name, const CString& value)
    {
        // Passing the tree as parent appends the item as the last row and gives the tree
        // ownership, so the pointer need not be kept.
        new QTreeWidgetItem(m_pList, QStringList{name.ToQString(), value.ToQString()});
    }
    // No selection disables both buttons, one row enables both, and three rows enable Delete only.
    // Adding, deleting and selection changes all call this.
    void UpdateButtons()
    {
        const int selected = static_cast<int>(m_pList->selectedItems().size());
        m_pDelete->setEnabled(selected >= 1);
        m_pEdit->setEnabled(selected == 1);
    }

    NameValueList m_List;
    // Borrowed, not copied; it is read in OnInitDialog, and null leaves the title set by Base.
    const CString* m_pListCaption;
    CString m_strItemCaption;
    // The tree and the buttons are null until OnInitDialog and are then owned by the window as its
    // children.
    QTreeWidget* m_pList = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pEdit = nullptr;
    QPushButton* m_pDelete = nullptr;
};

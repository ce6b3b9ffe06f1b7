#pragma once

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>

#include <array>
#include <memory>
#include <utility>

#include "document/DornelDocModelContext.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"
#include "ui/controls/EditableListCtrlItem.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionListCtrl.h"

// The elements of an array option: a list of copies of the base option
// edited row by row, with Add (a copy of the base option, edited at once),
// Copy, Edit, Delete, Up and Down. Over a dialog it is the element editor
// a row opens; over the definition base the array's definition with its
// default elements. Nothing reaches the caller's list: CollectRows fills
// the working list, which the opener copies.
template <class Base> class ScriptNavBarOptionArrayDlg : public Base
{
public:
    enum : UINT
    {
        IDC_LIST = 25912,
        IDC_ADD = 25906,
        IDC_COPY = 25907,
        IDC_EDIT = 25910,
        IDC_DELETE = 25908,
        IDC_UP = 25913,
        IDC_DOWN = 25909,
        IDS_VALUE = 5964,
    };

    template <class... Args>
    ScriptNavBarOptionArrayDlg(DornelDoc* document, const ScriptNavBarOption* baseOption,
                               const ScriptNavBarOptionList* elements, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pArrayDocument(document),
          m_pBaseOption(baseOption ? baseOption->Clone() : nullptr)
    {
        if (elements)
            m_Working.Assign(*elements);
    }
    ~ScriptNavBarOptionArrayDlg() override
    {
        if (m_pList)
            m_pList->Clear();
    }

    const ScriptNavBarOption* GetBaseOption() const { return m_pBaseOption.get(); }
    const ScriptNavBarOptionList& GetElements() const { return m_Working; }
    ScriptNavBarOptionListCtrl* GetElementList() const { return m_pList; }
    QPushButton* GetArrayButton(UINT id) const
    {
        return this->template findChild<QPushButton*>(QString::number(id));
    }

    void OnAdd()
    {
        if (!m_pBaseOption)
            return;
        const int row = m_pList->AddOption(m_pBaseOption->Clone());
        if (row < 0)
            return;
        if (m_pList->EditItem(row))
            m_pList->SelectItem(row);
        else
            m_pList->DeleteOption(row);
        UpdateArrayButtons();
    }
    void OnCopy()
    {
        const int row = m_pList->GetSelectedItem();
        if (row < 0)
            return;
        m_pList->ApplyRow(row);
        const int added = m_pList->AddOption(m_pList->GetOption(row)->Clone());
        if (added >= 0)
            m_pList->SelectItem(added);
        UpdateArrayButtons();
    }
    void OnEdit()
    {
        const int row = m_pList->GetSelectedItem();
        if (row >= 0)
            m_pList->EditItem(row);
        UpdateArrayButtons();
    }
    void OnDelete()
    {
        const int row = m_pList->GetSelectedItem();
        if (row < 0)
            return;
        m_pList->DeleteOption(row);
        const int count = m_pList->GetItemCount();
        if (count > 0)
            m_pList->SelectItem(std::min(row, count - 1));
        UpdateArrayButtons();
    }
    void OnUp() { MoveSelected(-1); }
    void OnDown() { MoveSelected(1); }

    // Every row's option takes its editor's value; the working list then
    // holds copies of them in row order.
    void CollectRows()
    {
        m_pList->ApplyAll();
        m_Working.Clear();
        for (int row = 0; row < m_pList->GetItemCount(); ++row)
            m_Working.AppendClone(*m_pList->GetOption(row));
    }

    void UpdateArrayButtons()
    {
        const int row = m_pList->GetSelectedItem();
        const int count = m_pList->GetItemCount();
        const std::array<std::pair<UINT, bool>, 6> states = {{{IDC_ADD, m_pBaseOption != nullptr},
                                                               {IDC_COPY, row >= 0},
                                                               {IDC_EDIT, row >= 0},
                                                               {IDC_DELETE, row >= 0},
                                                               {IDC_UP, row > 0},
                                                               {IDC_DOWN, row >= 0 && row < count - 1}}};
        for (const auto& [id, on] : states)
            if (QPushButton* button = GetArrayButton(id))
                button->setEnabled(on);
    }

protected:
    // The list and its buttons; the list shows only its value column.
    void AddArrayControls(QBoxLayout& layout)
    {
        m_pList = new ScriptNavBarOptionListCtrl(m_pArrayDocument, true, 0, true, this);
        m_pList->setObjectName(QString::number(IDC_LIST));
        m_pList->setColumnCount(1);
        m_pList->setHeaderLabels({LoadResString(IDS_VALUE).ToQString()});
        m_pList->setMinimumHeight(160);
        layout.addWidget(m_pList, 1);
        auto* buttons = new QHBoxLayout;
        const std::array<std::pair<UINT, const char*>, 6> specs = {{{IDC_ADD, "Add..."},
                                                                    {IDC_COPY, "Copy"},
                                                                    {IDC_EDIT, "Ed&it"},
                                                                    {IDC_DELETE, "Dele&te"},
                                                                    {IDC_UP, "&Up"},
                                                                    {IDC_DOWN, "D&own"}}};
        for (const auto& [id, text] : specs) {
            auto* button = new QPushButton(QString::fromLatin1(text), this);
            button->setObjectName(QString::number(id));
            button->setAutoDefault(false);
            buttons->addWidget(button);
            const UINT which = id;
            QObject::connect(button, &QPushButton::clicked, this, [this, which] { OnArrayButton(which); });
        }
        layout.addLayout(buttons);
        QObject::connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateArrayButtons(); });
        m_pList->Populate(m_Working, true);
        m_pList->setColumnWidth(0, std::max(20, m_pList->viewport()->width() - 5));
        UpdateArrayButtons();
    }
    // A new base option: the rows go.
    void ReplaceBaseOption(ScriptNavBarOption* option)
    {
        m_pList->Clear();
        m_pBaseOption.reset(option);
        UpdateArrayButtons();
    }
    ScriptNavBarOption* GetEditableBaseOption() const { return m_pBaseOption.get(); }
    DornelDoc* GetArrayDocument() const { return m_pArrayDocument; }

private:
    void OnArrayButton(UINT id)
    {
        switch (id) {
        case IDC_ADD: OnAdd(); break;
        case IDC_COPY: OnCopy(); break;
        case IDC_EDIT: OnEdit(); break;
        case IDC_DELETE: OnDelete(); break;
        case IDC_UP: OnUp(); break;
        case IDC_DOWN: OnDown(); break;
        default: break;
        }
    }
    void MoveSelected(int step)
    {
        const int row = m_pList->GetSelectedItem();
        const int to = row + step;
        if (row < 0 || to < 0 || to >= m_pList->GetItemCount())
            return;
        m_pList->ApplyRow(row);
        ScriptNavBarOption* moved = m_pList->GetOption(row)->Clone();
        m_pList->DeleteOption(row);
        EditableListCtrlItem* item = moved->CreateListItem(ModelContext(m_pArrayDocument));
        if (!item) {
            delete moved;
            return;
        }
        item->SetUserData(moved);
        m_pList->AddItem(to, item);
        m_pList->SelectItem(to);
        UpdateArrayButtons();
    }

    DornelDoc* m_pArrayDocument;
    std::unique_ptr<ScriptNavBarOption> m_pBaseOption;
    ScriptNavBarOptionList m_Working;
    ScriptNavBarOptionListCtrl* m_pList = nullptr;
};

/*
 * Edits an ordered list of name and value pairs in a tree widget. The constructor copies the
 * pairs, AddStyleControls turns them into rows, and from then on the buttons change the rows
 * alone. StoreStyles writes the rows back, so GetStyles gives the old pairs until it has run. A
 * derived class must call AddStyleControls first, because the other steps need the list and
 * buttons it makes.
 */
#pragma once

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

#include "dialogs/NameValueDlg.h"
#include "model/forms/NameValueList.h"
#include "platform/mfc/Types.h"

// A list of CSS declarations (style and value pairs) in a list view with
// Add, Edit, Delete, Up and Down. Over a dialog it is the value dialog of
// a fixed-style row, over the definition base the option's definition.
template <class Base> class ScriptNavBarFixedStyleDlg : public Base
{
public:
    enum : UINT
    {
        IDC_LIST = 26953,
        IDC_ADD = 26945,
        IDC_EDIT = 26949,
        IDC_DELETE = 26947,
        IDC_UP = 26959,
        IDC_DOWN = 26948,
    };
    static constexpr int kColumnWidth = 150;

    template <class... Args>
    ScriptNavBarFixedStyleDlg(const NameValueList& styles, Args&&... args)
        : Base(std::forward<Args>(args)...), m_Styles(styles)
    {
    }

    const NameValueList& GetStyles() const { return m_Styles; }
    QTreeWidget* GetListView() const { return m_pList; }
    // Finds the button by the id that AddStyleControls stored as its object name, such as "26945"
    // for IDC_ADD; null before the controls exist.
    QPushButton* GetButton(UINT id) const { return this->template findChild<QPushButton*>(QString::number(id)); }

    void OnAdd()
    {
        NameValueDlg dialog(CString(), this);
        if (dialog.DoModal() != IDOK)
            return;
        AddRow(dialog.GetName(), dialog.GetValue());
        // Adding a row leaves the selection alone, so no signal comes. With the second of two rows
        // selected, Down was off (1 < 1); with three rows it must come on (1 < 2).
        UpdateButtons();
    }
    void OnEdit()
    {
        QTreeWidgetItem* row = SelectedRow();
        if (!row)
            return;
        NameValueDlg dialog(CString(row->text(0)), CString(row->text(1)), CString(), this);
        if (dialog.DoModal() != IDOK)
            return;
        row->setText(0, dialog.GetName().ToQString());
        row->setText(1, dialog.GetValue().ToQString());
    }
    void OnDelete()
    {
        // Destroying the item also takes it out of the list; with no selection this deletes null,
        // which does nothing.
        delete SelectedRow();
        UpdateButtons();
    }
    // The pair changes places with its neighbour; the selection follows.
    void OnMove(int step)
    {
        QTreeWidgetItem* row = SelectedRow();
        const int index = row ? m_pList->indexOfTopLevelItem(row) : -1;
        // Up from row 0 asks for row -1 and Down from the last row for one past the end;
        // topLevelItem gives null for both, and nothing moves.
        QTreeWidgetItem* other = index >= 0 ? m_pList->topLevelItem(index + step) : nullptr;
        if (!other)
            return;
        // The texts are swapped while the items stay in place, so other data kept on an item would
        // not move with its pair.
        for (int column = 0; column < 2; ++column) {
            const QString text = row->text(column);
            row->setText(column, other->text(column));
            other->setText(column, text);
        }
        m_pList->setCurrentItem(other);
        UpdateButtons();
    }

protected:
    void AddStyleControls(QBoxLayout& layout)
    {
        m_pList = new QTreeWidget(this);
        m_pList->setObjectName(QString::number(IDC_LIST));
        m_pList->setRootIsDecorated(false);
        m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
        m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_pList->setHeaderLabels({QStringLiteral("Style"), QStringLiteral("Value")});
        m_pList->setColumnWidth(0, kColumnWidth);
        m_pList->setColumnWidth(1, kColumnWidth);
        for (const NameValueList::Pair& pair : m_Styles.GetPairs())
            AddRow(pair.first, pair.second);
        layout.addWidget(m_pList, 1);
        auto* buttons = new QHBoxLayout;
        const auto button = [&](UINT id, const char* text, auto handler) {
            auto* pressed = new QPushButton(QString::fromLatin1(text), this);
            pressed->setObjectName(QString::number(id));
            // Push buttons in a Qt dialog are auto-default, so without this Enter could press one
            // of these instead of OK.
            pressed->setAutoDefault(false);
            QObject::connect(pressed, &QPushButton::clicked, this, handler);
            buttons->addWidget(pressed);
        };
        button(IDC_ADD, "Add...", [this] { OnAdd(); });
        button(IDC_EDIT, "Ed&it", [this] { OnEdit(); });
        button(IDC_DELETE, "Dele&te", [this] { OnDelete(); });
        button(IDC_UP, "&Up", [this] { OnMove(-1); });
        button(IDC_DOWN, "D&own", [this] { OnMove(1); });
        layout.addLayout(buttons);
        // Connected after the rows and buttons exist, since UpdateButtons looks the buttons up by
        // name.
        QObject::connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
        QObject::connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
        UpdateButtons();
    }
    // The rows, in order, back into the working list.
    void StoreStyles()
    {
        // Cleared first, or the old pairs would stay ahead of the rows.
        m_Styles.RemoveAll();
        for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
            m_Styles.AppendValue(CString(m_pList->topLevelItem(i)->text(0)), CString(m_pList->topLevelItem(i)->text(1)));
    }

private:
    QTreeWidgetItem* SelectedRow() const
    {
        const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
        return selected.size() == 1 ? selected.front() : nullptr;
    }
    void AddRow(const CString& name, const CString& value)
    {
        // Giving the list as parent appends the row and makes the list its owner.
        new QTreeWidgetItem(m_pList, QStringList{name.ToQString(), value.ToQString()});
    }
    void UpdateButtons()
    {
        QTreeWidgetItem* row = SelectedRow();
        // With three rows, index 0 allows Down only, 1 both and 2 Up only; without a selection the
        // index is -1 and both are off.
        const int index = row ? m_pList->indexOfTopLevelItem(row) : -1;
        GetButton(IDC_DELETE)->setEnabled(!m_pList->selectedItems().isEmpty());
        GetButton(IDC_EDIT)->setEnabled(row != nullptr);
        GetButton(IDC_UP)->setEnabled(index > 0);
        GetButton(IDC_DOWN)->setEnabled(index >= 0 && index < m_pList->topLevelItemCount() - 1);
    }

    NameValueList m_Styles;
    QTreeWidget* m_pList = nullptr;
};

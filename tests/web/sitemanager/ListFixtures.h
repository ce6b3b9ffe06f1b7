/*
 * Builds a shown, laid-out list widget for a test and keeps what the list reports back in plain
 * vectors. ShownList drives either list in one order: columns, rows, footer, tick count, show,
 * then footer layout. Each list owns the row records and hands raw pointers to the control, which
 * gives them back as item data; sorting and lookups go from those pointers. Blank rows follow the
 * named ones, and the sorts keep them last in both directions.
 */
#pragma once

// Small lists built on the real list control for the tests: a direct list
// of four typed columns and a site-family list with record rows.
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

// The page a list sits on: records the focus hand-offs.
class RecordingListPage : public QWidget, public WebToolsListOwner
{
public:
    RecordingListPage() { resize(520, 320); }
    void OnListChangeFocus(bool shift) override { focusHandOffs.push_back(shift); }
    // Keeps just the latest state, while focusHandOffs keeps the whole sequence.
    void EnableActionButtons(bool enable) override { buttonsEnabled = enable; }
    std::vector<bool> focusHandOffs;
    bool buttonsEnabled = false;
};

// Columns: 0 the ticks ("Name"), 1 an Edit (slot 0, footer and in place
// editable), 2 a CheckBox (slot 1), 3 a ComboBox (slot 0).
class FourColumnList : public WebToolsListCtrl
{
public:
    using Cells = std::array<CellState, 4>;

    explicit FourColumnList(QWidget* parent) : WebToolsListCtrl(parent) {}

    void CreateColumns() override
    {
        InsertColumn(0, ColumnKind::CheckBox, 0, CString(u"Name"), 0, GetSharedFirstColumnWidth(), CString(), true,
                     true, false);
        InsertColumn(1, ColumnKind::Edit, 0, CString(u"Title"), 0, 120, CString(u"The title"), true, true, false);
        InsertColumn(2, ColumnKind::CheckBox, 1, CString(u"Nav"), 0, 60, CString(), false, false, false);
        InsertColumn(3, ColumnKind::ComboBox, 0, CString(u"Master"), 0, 100, CString(), false, false, false);
        // The combo slot must match the 0 given to the ComboBox column above. Item 0 is "(none)",
        // which is what Fill writes as both text and selection.
        WTLCCombo* combo = CreateCombo(0, false);
        combo->addItem(QStringLiteral("(none)"));
        combo->addItem(QStringLiteral("Master A"));
    }

    // Appends a row for each name and then the two blank ones, so two names give rows 0 and 1
    // named, 2 and 3 blank.
    void Fill(const std::vector<QString>& names)
    {
        m_Rows.clear();
        DeleteAllItems();
        for (const QString& name : names)
        {
            // Each Cells is allocated on its own, so the pointer held by the row stays good when
            // m_Rows grows.
            m_Rows.push_back(std::make_unique<Cells>());
            const int row = InsertItem(GetItemCount(), CString(name), m_Rows.back().get());
            SetItemText(row, 1, CString(QStringLiteral("Title of ") + name));
            SetItemText(row, 3, CString(u"(none)"));
            (*m_Rows.back())[3].comboSelection = 0;
        }
        for (auto& blank : m_Blank)
        {
            for (CellState& cell : blank)
                cell.enabled = 0;
            InsertItem(GetItemCount(), CString(), &blank);
        }
    }

    void SortByColumn(int column, bool ascending) override
    {
        // The request is recorded before sorting, so a test can tell a repeated sort from none.
        sorts.push_back({column, ascending});
        SortItems([&](void* a, void* b) {
            // Blank rows are known by address. A named row against a blank one gives 0 - 1 = -1
            // before the direction is looked at, so blanks stay last when descending too.
            const bool blankA = a == &m_Blank[0] || a == &m_Blank[1];
            const bool blankB = b == &m_Blank[0] || b == &m_Blank[1];
            if (blankA || blankB)
                return int(blankA) - int(blankB);
            // This compares text, so "10" comes before "9".
            const int c = TextOf(a, column).compare(TextOf(b, column));
            return ascending ? c : -c;
        });
    }

    void DrawFirstColumnCell(int row, int, QPainter& dc, const QColor& text, const QColor&, const QRect& rect,
                             int value) override
    {
        WebToolsCellPainter::DrawCheckBox(dc, GetCheckRect(rect.topLeft()), true, value != 0);
        WebToolsCellPainter::DrawCellText(dc, rect, GetItemText(row, 0), text, 25);
    }

    void OnCheckChanged(int row, int column, CellState*, int value, bool fromFooter, bool first) override
    {
        checkChanges.push_back({row, column, value, fromFooter, first});
    }

    void OnRowActivated(int row) override { activated.push_back(row); }

    // The index is the place in Fill's list, not the row on screen. After Fill with "B", "A" and
    // an ascending sort by name, RowCells(0) is still "B" and RowOf of it gives 1.
    Cells& RowCells(int index) { return *m_Rows[static_cast<size_t>(index)]; }
    // Matches by address and gives -1 for cells that no row holds.
    int RowOf(const Cells& cells) const
    {
        for (int row = 0; row < GetItemCount(); ++row)
            if (GetItemData(row) == &cells)
                return row;
        return -1;
    }

    struct CheckChange
    {
        int row, column, value;
        bool fromFooter, first;
    };
    std::vector<CheckChange> checkChanges;
    std::vector<std::pair<int, bool>> sorts;
    std::vector<int> activated;

private:
    // The comparator gets item data, but texts are read by row, so this scans for the row first.
    // Unknown data gives an empty string.
    QString TextOf(void* data, int column) const
    {
        for (int row = 0; row < GetItemCount(); ++row)
            if (GetItemData(row) == data)
                return GetItemText(row, column).ToQString();
        return {};
    }

    std::vector<std::unique_ptr<Cells>> m_Rows;
    std::array<Cells, 2> m_Blank{};
};

// A list of the site family with named records.
class NamedRowList : public WebSiteManagerListCtrl
{
public:
    class Row : public WebSiteManagerListCtrlData
    {
    public:
        Row(int columns, const QString& name) : WebSiteManagerListCtrlData(columns, 0, false), m_Name(name) {}
        // Equality goes by name, so a record made by a later Fill matches an earlier one of the
        // same name. A record of another class never matches.
        bool RefersToSame(const WebSiteManagerListCtrlData& other) const override
        {
            auto* row = dynamic_cast<const Row*>(&other);
            return row && row->m_Name == m_Name;
        }
        QString m_Name;
    };

    explicit NamedRowList(QWidget* parent) : WebSiteManagerListCtrl(parent) {}

    void CreateColumns() override
    {
        // Each showing initialises the list again; the columns are made once, as the real lists do.
        if (GetColumnCount() > 0)
            return;
        InsertColumn(0, ColumnKind::CheckBox, 0, CString(u"Page"), 0, GetSharedFirstColumnWidth(), CString(), false,
                     false, false);
        InsertColumn(1, ColumnKind::Edit, 1, CString(u"Size"), 0, 80, CString(), true, true, false);
    }

    void Fill(const std::vector<QString>& names)
    {
        ClearRows();
        FreeRowData();
        for (const QString& name : names)
        {
            // The record is sized by the column count, so the columns must exist before Fill runs.
            m_Rows.push_back(new Row(GetColumnCount(), name));
            const int row = InsertRow(GetItemCount(), m_Rows.back(), CString(name), ImagePage);
            // The size is the length of the name: "Home" shows 4.
            SetItemText(row, 1, CString(QString::number(name.size())));
        }
        AddBlankRows(GetItemCount());
    }

    void SortByColumn(int column, bool ascending) override
    {
        SortItems([&](void* a, void* b) {
            int result = 0;
            // Blank rows are settled first and their result is not reversed; the casts to Row
            // below rely on that.
            if (CompareBlankRows(static_cast<WebSiteManagerListCtrlData*>(a),
                                 static_cast<WebSiteManagerListCtrlData*>(b), result))
                return result;
            const QString& x = static_cast<Row*>(a)->m_Name;
            const QString& y = static_cast<Row*>(b)->m_Name;
            // Sizes are compared as numbers, so 10 comes after 9.
            const int c = column == 0 ? x.compare(y) : int(x.size()) - int(y.size());
            return ascending ? c : -c;
        });
    }

    void FreeRowData() override
    {
        // Rows let go of their records before these are deleted, so no item data is left pointing
        // at freed memory. Blank records are not in m_Rows and stay untouched.
        for (int row = 0; row < GetItemCount(); ++row)
            if (!GetRowData(row) || !GetRowData(row)->IsBlank())
                SetItemData(row, nullptr);
        for (Row* row : m_Rows)
            delete row;
        // Emptying the vector lets Fill and the destructor both call this without a double delete.
        m_Rows.clear();
    }
    void RestoreTicks() override {}
    void KeepTickedRows() override {}

    // Runs here because m_Rows is gone by the time the base destructor starts.
    ~NamedRowList() override { FreeRowData(); }

    std::vector<Row*> m_Rows;
};

// A page with a list filled, shown, and sized.
template <class List>
struct ShownList
{
    explicit ShownList(const std::vector<QString>& names)
    {
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        list = new List(&page);
        layout->addWidget(list);
        // The columns must be there before Fill, and the rows before the footer and the tick
        // count.
        list->InitList();
        list->Fill(names);
        list->BuildFooter();
        list->UpdateTickCount(true);
        page.show();
        // Lets the pending show and resize events run, so the footer is laid out against the
        // list's final size.
        QApplication::processEvents();
        list->LayoutFooter();
    }
    RecordingListPage page;
    // Owned by the page, its Qt parent, and so deleted with it.
    List* list = nullptr;
};

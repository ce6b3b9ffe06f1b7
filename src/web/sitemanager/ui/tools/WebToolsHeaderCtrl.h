#pragma once

#include <QHeaderView>
#include <QRect>

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/VUIImageList.h"

class WebToolsListCtrl;

// The kind of a list column: its cell, its in-place editor, its footer control.
enum class ColumnKind : int
{
    CheckBox = 1,
    ComboBox = 2,
    Edit = 3,
    DialogButton = 4,
    RadioButton = 5,
    CustomEdit = 6,
};

// What the list, its editors and its footer know of one column.
struct ColumnInfo
{
    ColumnKind kind = ColumnKind::Edit;
    int slot = 0;
    int headerState = 0;
    int radioGroup = -1;
    bool footerEditable = false;
    bool inPlaceEditable = false;
    bool showsColour = false;
    CString tooltip;
};

// The heading row of a web tools list: keeps the column records, draws a
// check box or radio circle in the headings of check and radio columns
// (which set the whole column) and the sort arrow.
class WebToolsHeaderCtrl : public QHeaderView
{
    Q_OBJECT

public:
    explicit WebToolsHeaderCtrl(WebToolsListCtrl* list);
    ~WebToolsHeaderCtrl() override;

    void AddColumnInfo(ColumnKind kind, int slot, bool footerEditable, bool inPlaceEditable, bool showsColour,
                       const CString& tooltip = CString());
    // Takes the column's record out (nothing for a column it has not).
    void RemoveColumnInfo(int column);
    int GetColumnCount() const { return static_cast<int>(m_Columns.size()); }
    // Null for a column without a record.
    const ColumnInfo* GetColumnInfo(int column) const;
    ColumnKind GetColumnKind(int column) const;
    int GetColumnSlot(int column) const;
    bool IsFooterEditable(int column) const;
    bool IsInPlaceEditable(int column) const;
    bool ShowsColour(int column) const;
    int GetRadioGroup(int column) const;
    int GetHeaderState(int column) const;
    void SetHeaderState(int column, int state);

    // Puts the columns into one radio group; the list ends at the first
    // index below 1 and stops at an index beyond the last column.
    void SetRadioGroup(int group, std::initializer_list<int> columns);

    bool IsHeaderEnabled() const { return m_bEnabled; }
    void SetHeaderEnabled(bool enabled);
    bool GetShowCheckBoxes() const { return m_bShowCheckBoxes; }
    void SetShowCheckBoxes(bool show);
    // Takes the sort marks from a strip of 16-pixel pictures (image 1 marks
    // an ascending column, image 0 a descending one); the marks stay as
    // they were when the strip holds fewer than two.
    void SetSortImageStrip(unsigned resourceId);
    int GetSortColumn() const { return m_nSortColumn; }
    bool GetSortAscending() const { return m_bSortAscending; }

    QRect GetCheckRect() const { return m_CheckRect; }
    // The check rectangle placed in a heading: 9 to 21 pixels from its
    // left, 12 pixels high, centred vertically.
    QRect GetHeadingCheckRect(const QRect& itemRect) const;
    CString GetHeadingText(int column) const;
    QRect GetItemRect(int column) const;

    // The tooltip of the heading under the point, cut to 120 characters;
    // -1 when no heading is hit or it has none.
    int ToolHitTest(const QPoint& point, CString& text) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool IsOnDivider(const QPoint& point) const;

    WebToolsListCtrl* m_pList;
    VUIImageList m_SortImages;
    QRect m_CheckRect{QPoint(9, 3), QPoint(20, 14)}; // left 9, top 3, right 21, bottom 15
    std::vector<std::unique_ptr<ColumnInfo>> m_Columns;
    bool m_bEnabled = true;
    bool m_bShowCheckBoxes = true;
    int m_nSortColumn = 0;
    bool m_bSortAscending = true;
    bool m_bTracking = false;
};

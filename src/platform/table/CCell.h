#pragma once

#include <memory>

#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCellBorder.h"
#include "platform/table/CExpression.h"
#include "platform/table/CTableFormat.h"
#include "platform/table/CValue.h"

class PropertyExchange;

namespace VorelGDI {
class CRenderContextStack;
}

namespace Table {

class CCellConnection;
class CTable;

// What a cell is for in its table (headers and footers of a format).
namespace Designation {
enum Type : int
{
    Body = 0,
    Header = 1,
    Footer = 2,
    FirstColumn = 3,
    LastColumn = 4,
    // Calendars: 0 the title, 1 to 9 the headings, numbers and notes of
    // weekdays, Saturdays and Sundays.
    LastCalendar = 9
};
}

// One place of a table's grid. Real cells own a story, its layout and the
// one column the text is composed in; the cells of the closing row and
// column only carry the table's bottom and right borders. A cell owns its
// left and top borders; the bottom and right ones are its neighbours'.
class CCell : public Kernel::CRefCount, public Story::CFrame
{
public:
    // Margins and minimum sizes beyond this are refused when read.
    static constexpr LONG kMaxMargin = 100000000;
    CCell() = default;
    explicit CCell(CTable* table) : m_pTable(table) {}
    // Copies everything but the table, position and content objects; the
    // story is cloned when the other has one.
    CCell(const CCell& other);
    CCell& operator=(const CCell&) = delete;
    ~CCell() override;

    virtual Kernel::CPtr<CCell> Clone() const { return Kernel::CPtr<CCell>(new CCell(*this)); }
    // Takes over the other's formatting and, with PasteText, its text.
    enum PasteFlags : int
    {
        PasteFormat = 1,
        PasteText = 2,
        PasteAll = 3
    };
    virtual void Paste(const CCell* source, int flags = PasteAll);
    // Gives the cell the stored copy's text as it was: runs and paragraph
    // formats with it (undo of a change to the cell's text).
    void RestoreText(const CCell& stored);

    CTable* GetTable() const { return m_pTable; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }

    Story::CStory* GetStory() const { return m_story.get(); }
    Story::CLayout* GetLayout() const { return m_layout.get(); }
    Story::CColumn* GetColumn() const { return m_column.get(); }
    CString GetText() const;
    bool HasText() const;
    // Replaces the text; a text starting with '=' is a formula.
    void SetText(const CString& text);
    // Replaces the text, never read as a formula.
    void SetPlainText(const CString& text);

    // Formulas and their values: error, string or number.
    bool ContainsExpression() const { return !m_formula.IsEmpty(); }
    const CString& GetFormula() const { return m_formula; }
    const CValue& GetValue() const { return m_value; }
    bool IsNumeric() const { return m_value.IsNumber(); }
    // The number format, or null for numbers as they come.
    const CTableFormat* GetFormat() const { return m_format.get(); }
    void SetFormat(const CTableFormat* format);
    // The text the cell shows for a value.
    CString GetShownText(const CValue& value) const;

    const VorelGDI::CFill* GetBrushFill() const { return m_brushFill.get(); }
    void SetBrushFill(const VorelGDI::CFill* fill) { m_brushFill = CopyFill(fill); }
    const VorelGDI::CFill* GetBrushTransparency() const { return m_brushTransparency.get(); }
    void SetBrushTransparency(const VorelGDI::CFill* fill) { m_brushTransparency = CopyFill(fill); }

    // Sides 0 left, 1 top, 2 bottom, 3 right. The bottom and right borders
    // are the neighbours'; a cell without a table has only its own two.
    CCellBorder& GetBorder(int side);
    const CCellBorder& GetBorder(int side) const { return const_cast<CCell*>(this)->GetBorder(side); }
    CCell* GetNeighbor(int side) const;
    // Whether the cell is merged with its neighbour on that side.
    bool GetBreak(int side) const { return side >= 0 && side < 4 && m_breaks[side]; }
    void SetBreak(int side, bool merged);
    // Covered by a merge whose first cell is another.
    bool IsBrokenInto() const { return m_breaks[0] || m_breaks[1]; }
    // The whole merged area's box in table coordinates.
    CRect GetBrokenBBox() const;
    // The closing row and column: borders only.
    bool IsHiddenEdgeCell() const;

    // Text orientation: the rotation, in hundredths of a degree, about the
    // cell's centre. Quarter turns swap the flow box's width and height.
    int GetRotation() const { return m_nRotation; }
    void SetRotation(int hundredths);
    void SetRotation(const V2DLtRotate& rotation);
    // Maps the cell's text coordinates (origin at the top left of the
    // rotated box) to table coordinates.
    V2DLtGeneral GetTransform() const;
    // A table point in the cell's text coordinates.
    CPoint MapPointToCell(const CPoint& point) const;

    int GetVAlignType() const override { return m_nVAlign; }
    void SetVAlignType(int align) { m_nVAlign = align; }
    int GetDesignation() const { return m_nDesignation; }
    void SetDesignation(int designation) { m_nDesignation = designation; }
    // Left, top, right and bottom margins in the rectangle's fields.
    const CRect& GetMargin() const { return m_margins; }
    void SetMargin(const CRect& margins);
    // The smallest width and height that show the cell's content: the
    // text unwrapped across, its composed extent along the rows, plus the
    // margins; at least the stored minimum.
    int GetMinCellWidth() const;
    int GetMinCellHeight() const;
    int GetStoredMinWidth() const { return m_nMinWidth; }
    int GetStoredMinHeight() const { return m_nMinHeight; }
    void SetMinCellSize(int width, int height);
    // The size the cell needs across its rows (vertical growth) or its
    // columns: text plus margins, at least the minimum.
    int GetNeededHeight() const;
    int GetNeededWidth() const;
    // The font size to go on with when text must fit a row of the height.
    int GetMinFontHeight(int size) const { return size; }
    // Text runs along the rows unless turned a quarter.
    bool IsGrowVertical() const;
    // The text did not fit in the cell's box at the last composition.
    bool IsTextOverflow() const { return m_bOverflow; }

    // Lays the text out again in the cell's current box.
    void ReCompose();
    // While ReCompose lays the text out (its layout's compositions then are
    // the cell's own measuring, not edits).
    bool IsComposing() const { return m_bComposing; }
    void Uncompose();
    // Shows the value again in the user's current number conventions.
    void Relocate();
    // Takes the story out of its root, for a table leaving the document;
    // the record puts it back.
    Kernel::CPtr<CCellConnection> Disconnect();

    bool IsBegin(const Story::CColumn& column, int breakType) const override { return true; }

    // Where the cell's own left (side 0) or top (1) border runs in table
    // coordinates; false where there is no line (inside a merge, beyond the
    // closing row or column).
    bool GetOwnBorderLine(int side, CPoint& from, CPoint& to) const;

    // The cell's own data; the story follows for cells that have one. Read
    // by the table, which places the cell and checks its merges.
    void Serialize(CArchive& ar);
    // The same in the property tree: the place's values, its two borders
    // and its story as child nodes.
    bool ExchangeProperties(PropertyExchange& ex);

private:
    friend class CTable;
    // Gives a real cell its story, layout and column.
    void MakeContent();
    void DropContent();
    void SetValue(const CValue& value, const CString& shown);
    // Puts the formula's field, showing the text, in the story (or gives
    // the field there the text); answers whether the story changed.
    bool ShowInStory(const CString& shown);
    void UpdateFlowBox();
    // Stored settings within their bounds.
    bool HasValidSettings() const;
    CRect GetFlowRect(const CRect& box) const;
    // The widest line of the text laid out with room for every line;
    // the cell's own layout is put back afterwards.
    int MeasureUnwrappedWidth() const;

    CTable* m_pTable = nullptr;
    int m_x = 0;
    int m_y = 0;
    Kernel::CPtr<Story::CStory> m_story;
    Kernel::CPtr<Story::CLayout> m_layout;
    Kernel::CPtr<Story::CColumn> m_column;
    CString m_formula;
    std::unique_ptr<CExpression> m_expression;
    CValue m_value;
    std::unique_ptr<CTableFormat> m_format;
    std::unique_ptr<VorelGDI::CFill> m_brushFill;
    std::unique_ptr<VorelGDI::CFill> m_brushTransparency;
    // Left and top.
    CCellBorder m_borders[2];
    bool m_breaks[4] = {false, false, false, false};
    int m_nRotation = 0;
    int m_nVAlign = 0;
    int m_nDesignation = Designation::Body;
    CRect m_margins;
    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    // What the last composition measured: the text's extent along the
    // growth direction, and whether it spilled.
    int m_nTextExtent = 0;
    bool m_bOverflow = false;
    // Measuring lays the text out again, also when asked through const.
    mutable bool m_bComposing = false;
};

} // namespace Table

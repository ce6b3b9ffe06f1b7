/*
 * Holds one table cell: its text or formula, its look, and a small layout of its own that turns
 * with the cell. SetText parts formulas from plain text and tells the table; SetValue takes a
 * computed value and shows it through a single field glyph in the story. MakeContent builds the
 * layout and column round the story, and must run before ReCompose or the width measuring has any
 * effect. ReCompose leaves the text extent that GetNeededHeight and GetNeededWidth read. Both ways
 * of loading read into locals and check them before they change the cell.
 */
#include "platform/table/CCell.h"

#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/GlyphFieldTableExpression.h"

#include <algorithm>
#include <cmath>

#include "platform/geom/V2DLtTranslate.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CFactory.h"
#include "platform/table/CCellConnection.h"
#include "platform/table/CTable.h"
#include "platform/table/CTableFormatter.h"

namespace Table {

namespace {
// Text that cannot fit is measured in a box this tall.
constexpr int kMeasureHeight = 1 << 28;

// While the cell lays its own text out (measuring, not an edit).
struct Composing
{
    bool& flag;
    bool was;
    explicit Composing(bool& f) : flag(f), was(f) { flag = true; }
    ~Composing() { flag = was; }
};

// Angles are hundredths of a degree and wrap first, so -9000 counts as 27000. Only an exact
// quarter turn counts: at 8999 width and height are not swapped.
bool IsQuarterTurned(int hundredths)
{
    const int turn = ((hundredths % 36000) + 36000) % 36000;
    return turn == 9000 || turn == 27000;
}
} // namespace

// The story is cloned and the expression is built anew from the formula text, so the two cells
// share neither. Table, position, layout and column are not in this list; MakeContent gives a cell
// its layout and column.
CCell::CCell(const CCell& other)
    : Kernel::CRefCount(), Story::CFrame(other), m_formula(other.m_formula),
      m_expression(other.m_formula.IsEmpty() ? nullptr : new CExpression(other.m_formula)), m_value(other.m_value),
      m_format(other.m_format ? other.m_format->Clone() : nullptr),
      m_brushFill(CopyFill(other.m_brushFill.get())), m_brushTransparency(CopyFill(other.m_brushTransparency.get())),
      m_borders{other.m_borders[0], other.m_borders[1]}, m_nRotation(other.m_nRotation), m_nVAlign(other.m_nVAlign),
      m_nDesignation(other.m_nDesignation), m_margins(other.m_margins), m_nMinWidth(other.m_nMinWidth),
      m_nMinHeight(other.m_nMinHeight)
{
    std::copy(std::begin(other.m_breaks), std::end(other.m_breaks), std::begin(m_breaks));
    if (other.m_story)
        m_story = other.m_story->Clone();
}

CCell::~CCell()
{
    DropContent();
}

// The two flags work apart. The format part takes fills, near borders, rotation, alignment,
// designation, margins, smallest size and number format, but not the merge flags in m_breaks.
void CCell::Paste(const CCell* source, int flags)
{
    if (!source || source == this)
        return;
    if (flags & PasteFormat) {
        SetBrushFill(source->m_brushFill.get());
        SetBrushTransparency(source->m_brushTransparency.get());
        m_borders[0] = source->m_borders[0];
        m_borders[1] = source->m_borders[1];
        m_nRotation = source->m_nRotation;
        m_nVAlign = source->m_nVAlign;
        m_nDesignation = source->m_nDesignation;
        m_margins = source->m_margins;
        m_nMinWidth = source->m_nMinWidth;
        m_nMinHeight = source->m_nMinHeight;
        SetFormat(source->m_format.get());
        // Rotation and margins were assigned directly, past their setters, so the flow box is
        // updated here.
        UpdateFlowBox();
    }
    if (flags & PasteText) {
        // Plain text stays plain, even when it starts with '=' (a formula
        // typed and not yet committed).
        if (source->ContainsExpression())
            SetText(source->m_formula);
        else
            SetPlainText(source->GetText());
    }
}

// Unlike Paste, this brings back glyph states and paragraph formats, not just characters. m_story
// stays the same object and only its content is exchanged, so the layout and root holding it need
// no change. A formula, or a missing story on either side, goes through Paste.
void CCell::RestoreText(const CCell& stored)
{
    if (&stored == this)
        return;
    if (!m_story || !stored.m_story || stored.ContainsExpression()) {
        Paste(&stored, PasteText);
        return;
    }
    const bool hadFormula = !m_formula.IsEmpty();
    m_formula.Empty();
    m_expression.reset();
    m_value = CValue();
    // A copy, since glyphs that change in place stand in one story only;
    // its paragraph formats are read before its ends are taken out.
    const Kernel::CPtr<Story::CStory> copy = stored.m_story->Clone();
    std::vector<Kernel::CPtr<const Story::CParaAtts>> paragraphs;
    for (int i = 0; i < copy->GetParagraphCount(); ++i)
        paragraphs.push_back(copy->GetParagraph(i)->GetAttsPtr());
    // The story's final paragraph end is not moved: both Delete calls stop one short of it. For a
    // story of 5 states, 0 to 3 are moved, and state 4 hands over only its attributes at the end.
    const Story::CLogGlyphState lastEnd = copy->GetState(copy->size() - 1);
    const std::vector<Story::CLogGlyphState> states = copy->Delete(0, copy->size() - 1);
    m_story->Delete(0, m_story->size() - 1);
    m_story->Insert(0, states);
    for (int i = 0; i < m_story->GetParagraphCount() && i < int(paragraphs.size()); ++i)
        m_story->GetParagraph(i)->SetAtts(paragraphs[std::size_t(i)]);
    Story::CParagraph* last = m_story->GetParagraph(m_story->GetParagraphCount() - 1);
    last->SetGlyphAtts(last->size() - 1, last->size(), lastEnd.GetAttsPtr());
    if (m_pTable) {
        if (hadFormula)
            m_pTable->OnFormulaChanged(*this);
        m_pTable->OnCellTextChanged(*this);
    }
}

CString CCell::GetText() const
{
    // A formula's story holds its field: the text is the value it shows.
    if (ContainsExpression())
        return GetShownText(m_value);
    return m_story ? m_story->GetText() : CString();
}

// Returns whether the story changed, which lets Relocate stay silent when the same text is shown
// already.
bool CCell::ShowInStory(const CString& shown)
{
    if (!m_story)
        return false;
    const CTableFormat format = m_format ? *m_format : CTableFormat();
    // Two states are one glyph and the final paragraph end. If that glyph is a field for the same
    // formula and format, it is kept and only its shown text changes.
    if (m_story->size() == 2) {
        const auto* held = dynamic_cast<const GlyphFieldTableExpression*>(m_story->GetState(0).GetGlyph());
        if (held && held->GetExpressionText() == m_formula && held->GetFormat() == format) {
            if (held->GetShown() == shown)
                return false;
            // A field changes in place: it stands in this story only.
            const_cast<GlyphFieldTableExpression*>(held)->SetShown(shown);
            return true;
        }
    }
    // Read before SetText empties the story, so the field keeps the look of the text it replaces.
    const Kernel::CPtr<const Story::CGlyphAtts> atts = m_story->GetState(0).GetAttsPtr();
    auto* field = new GlyphFieldTableExpression(m_formula, format);
    field->SetShown(shown);
    m_story->SetText(CString(), atts);
    m_story->Insert(0, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(field), atts)});
    return true;
}

bool CCell::HasText() const
{
    return ContainsExpression() || (m_story && !m_story->IsClientEmpty());
}

// A formula only replaces m_formula and m_expression here, which must change together; the story
// and m_value keep what they held until SetValue. Without a story, text and formula alike are
// ignored.
void CCell::SetText(const CString& text)
{
    if (!m_story)
        return;
    if (CExpression::IsExpression(text)) {
        m_formula = text;
        m_expression = std::make_unique<CExpression>(text);
        if (m_pTable)
            m_pTable->OnFormulaChanged(*this);
        return;
    }
    SetPlainText(text);
}

void CCell::SetPlainText(const CString& text)
{
    if (!m_story)
        return;
    const bool hadFormula = !m_formula.IsEmpty();
    m_formula.Empty();
    m_expression.reset();
    m_story->SetText(text);
    m_value = CValue();
    // Told last, when formula, story and value agree, because the table is handed this cell and
    // may read it.
    if (m_pTable) {
        if (hadFormula)
            m_pTable->OnFormulaChanged(*this);
        m_pTable->OnCellTextChanged(*this);
    }
}

// Stores a result without touching the formula, which SetPlainText would remove.
void CCell::SetValue(const CValue& value, const CString& shown)
{
    m_value = value;
    ShowInStory(shown);
    if (m_pTable)
        m_pTable->MarkDirty(*this);
}

void CCell::SetFormat(const CTableFormat* format)
{
    // The clone is made before the old format is freed, so passing the cell's own format works.
    // Null removes the format.
    m_format.reset(format ? format->Clone() : nullptr);
    // Plain text is not shown through the format, so only a formula's field is renewed.
    if (ContainsExpression()) {
        ShowInStory(GetShownText(m_value));
        if (m_pTable)
            m_pTable->OnCellTextChanged(*this);
    }
}

CString CCell::GetShownText(const CValue& value) const
{
    if (m_format)
        return m_format->GetString(value);
    if (value.IsNumber())
        return CTableFormatter::Format(value.GetNumber(), 0, 10, false);
    return value.GetText();
}

// Sides are 0 left, 1 top, 2 bottom, 3 right. A cell in a table stores only left and top: its
// right border is the left border of the next cell. For cell (2, 1), side 3 returns m_borders[0]
// of cell (3, 1), so a change through the reference alters that neighbour. Other sides are
// clamped, 7 to 3.
CCellBorder& CCell::GetBorder(int side)
{
    side = std::clamp(side, 0, 3);
    if (side < 2)
        return m_borders[side];
    CCell* next = m_pTable ? m_pTable->GetCell(m_x + (side == 3 ? 1 : 0), m_y + (side == 2 ? 1 : 0)) : nullptr;
    // A lone cell keeps its far borders on itself.
    return next ? next->m_borders[side == 3 ? 0 : 1] : m_borders[side == 3 ? 0 : 1];
}

CCell* CCell::GetNeighbor(int side) const
{
    if (!m_pTable)
        return nullptr;
    switch (side) {
    case 0: return m_pTable->GetCell(m_x - 1, m_y);
    case 1: return m_pTable->GetCell(m_x, m_y - 1);
    case 2: return m_pTable->GetCell(m_x, m_y + 1);
    case 3: return m_pTable->GetCell(m_x + 1, m_y);
    default: return nullptr;
    }
}

// Sets this cell's flag only; the neighbour's flag on the shared side is not touched. Sides
// outside 0 to 3 are ignored.
void CCell::SetBreak(int side, bool merged)
{
    if (side >= 0 && side < 4)
        m_breaks[side] = merged;
}

// The box of the whole merged area starting at this cell. GetBreakEnd gives the last merged column
// and row, and the range end is exclusive, hence the + 1: cell (1, 1) merged to column 2 gives
// CRange(1, 1, 3, 2). A cell for which IsBrokenInto holds gets only its own box.
CRect CCell::GetBrokenBBox() const
{
    if (!m_pTable)
        return CRect();
    int right = m_x, bottom = m_y;
    if (!IsBrokenInto()) {
        m_pTable->GetBreakEnd(right, m_x, m_y, 3);
        m_pTable->GetBreakEnd(bottom, m_x, m_y, 2);
    }
    return m_pTable->GetRangeBB(CRange(m_x, m_y, right + 1, bottom + 1));
}

bool CCell::IsHiddenEdgeCell() const
{
    return m_pTable && (m_x >= m_pTable->GetColumnCount() || m_y >= m_pTable->GetRowCount());
}

void CCell::SetRotation(int hundredths)
{
    // C++ % keeps the sign, so a negative angle needs the second step: -45000 becomes -9000, then
    // 27000. The result stays in 0 to 35999, as HasValidSettings demands.
    hundredths %= 36000;
    if (hundredths < 0)
        hundredths += 36000;
    if (hundredths == m_nRotation)
        return;
    m_nRotation = hundredths;
    UpdateFlowBox();
}

void CCell::SetRotation(const V2DLtRotate& rotation)
{
    double x = 1, y = 0;
    rotation.GetMatrix().MapVector(x, y);
    // The turned x axis gives the angle in radians, and 18000 / pi makes it hundredths of a
    // degree: pi / 2 becomes 9000. Rounding matters, since 8999 would no longer pass as a quarter
    // turn.
    SetRotation(int(std::lround(std::atan2(y, x) * 18000.0 / M_PI)));
}

// Maps the cell's own coordinates, with the text box from (0, 0) to (w, h), to the table's. The
// order is fixed: centre to the origin, turn, then move to the centre of the box. For a quarter
// turn a 300 by 100 box gives a text box 100 wide and 300 tall.
V2DLtGeneral CCell::GetTransform() const
{
    const CRect box = GetBrokenBBox();
    const bool turned = IsQuarterTurned(m_nRotation);
    const double w = turned ? box.Height() : box.Width();
    const double h = turned ? box.Width() : box.Height();
    V2DLtGeneral transform(V2DLtTranslate(-w / 2, -h / 2));
    transform += V2DLtRotate(m_nRotation);
    // Summed as doubles: a cell far out on a huge table overflows an int.
    transform += V2DLtTranslate((double(box.left) + box.right) / 2.0, (double(box.top) + box.bottom) / 2.0);
    return transform;
}

CPoint CCell::MapPointToCell(const CPoint& point) const
{
    double x = point.x, y = point.y;
    GetTransform().GetInverse().GetMatrix().Map(x, y);
    return CPoint(int(std::lround(x)), int(std::lround(y)));
}

void CCell::SetMargin(const CRect& margins)
{
    m_margins = CRect(std::max(0, int(margins.left)), std::max(0, int(margins.top)), std::max(0, int(margins.right)),
                      std::max(0, int(margins.bottom)));
    UpdateFlowBox();
}

void CCell::SetMinCellSize(int width, int height)
{
    m_nMinWidth = std::max(0, width);
    m_nMinHeight = std::max(0, height);
}

bool CCell::IsGrowVertical() const
{
    return !IsQuarterTurned(m_nRotation);
}

// Text counts towards the height unless it is turned a quarter, when its extent runs across the
// cell and goes into GetNeededWidth. The extent is that of the last ReCompose. With a minimum of
// 500, text 400 and margins of 60 each, the result is 520.
int CCell::GetNeededHeight() const
{
    const int margins = m_margins.top + m_margins.bottom;
    const int text = IsGrowVertical() ? m_nTextExtent : 0;
    return std::max(m_nMinHeight, text + margins);
}

int CCell::GetMinCellWidth() const
{
    if (!IsGrowVertical())
        return GetNeededWidth();
    return std::max(m_nMinWidth, MeasureUnwrappedWidth() + m_margins.left + m_margins.right);
}

int CCell::GetMinCellHeight() const
{
    if (IsGrowVertical())
        return GetNeededHeight();
    return std::max(m_nMinHeight, MeasureUnwrappedWidth() + m_margins.top + m_margins.bottom);
}

// Lays the text out in a very wide box, takes the widest line, then puts the old flow box back.
// Const to callers, yet each measuring costs two full layouts.
int CCell::MeasureUnwrappedWidth() const
{
    if (!m_layout || !m_column || IsBrokenInto() || !m_story || m_story->IsClientEmpty())
        return 0;
    const Composing composing(m_bComposing);
    const CRect flow = m_column->GetFlowBox();
    const CRect wide(flow.left, flow.top, flow.left + kMeasureHeight, flow.top + kMeasureHeight);
    m_column->SetFlowBox(wide);
    m_layout->FullUpdate();
    int widest = 0;
    if (const auto composed = m_column->GetComposed())
        for (const Story::CLinePart& line : composed->lines) {
            // The indents on both sides stay with the line.
            const CRect& band = line.GetLineRect();
            // A line using 1000, with its band set in by 200 on the left and 100 on the right,
            // counts as 1300.
            widest = std::max(widest, line.GetUsedWidth() + (band.left - wide.left) + (wide.right - band.right));
        }
    // Without the second layout the lines would stay composed for the wide box.
    m_column->SetFlowBox(flow);
    m_layout->FullUpdate();
    return widest;
}

int CCell::GetNeededWidth() const
{
    const int margins = m_margins.left + m_margins.right;
    const int text = IsGrowVertical() ? 0 : m_nTextExtent;
    return std::max(m_nMinWidth, text + margins);
}

CRect CCell::GetFlowRect(const CRect& box) const
{
    const bool turned = IsQuarterTurned(m_nRotation);
    const int w = turned ? box.Height() : box.Width();
    const int h = turned ? box.Width() : box.Height();
    // The margins belong to the table's sides, so they turn with the text.
    int left = m_margins.left, top = m_margins.top, right = m_margins.right, bottom = m_margins.bottom;
    if (turned)
        std::swap(left, top), std::swap(right, bottom);
    // Margins too big for the box give an empty rectangle, not a reversed one: width 100 with
    // margins 80 and 50 gives left and right both 80.
    return CRect(left, top, std::max(left, w - right), std::max(top, h - bottom));
}

// Does nothing before MakeContent has made the column, so setters may be called on a cell without
// content. An unchanged box is not set again.
void CCell::UpdateFlowBox()
{
    if (!m_column || IsBrokenInto())
        return;
    const CRect flow = GetFlowRect(GetBrokenBBox());
    if (flow != m_column->GetFlowBox())
        m_column->SetFlowBox(flow);
}

// Lays the text out in the cell's own box and records its extent and whether it spilled. Spilled
// text is measured again in a tall box, as the first result need not cover all of it; the last
// layout restores the normal state.
void CCell::ReCompose()
{
    if (!m_layout || !m_column || IsBrokenInto())
        return;
    const Composing composing(m_bComposing);
    UpdateFlowBox();
    m_layout->FullUpdate();
    const auto composed = m_column->GetComposed();
    const bool spilled = m_layout->IsOverflowed() || m_layout->IsOverset();
    int extent = composed ? composed->usedHeight : 0;
    if (spilled) {
        // Measure the whole text, then go back to the cell's own box.
        const CRect flow = m_column->GetFlowBox();
        m_column->SetFlowBox(CRect(flow.left, flow.top, flow.right, flow.top + kMeasureHeight));
        m_layout->FullUpdate();
        if (const auto all = m_column->GetComposed())
            extent = all->usedHeight;
        m_column->SetFlowBox(flow);
        m_layout->FullUpdate();
    }
    m_nTextExtent = m_story && m_story->IsClientEmpty() ? 0 : extent;
    m_bOverflow = spilled;
}

// Only the left and top lines are a cell's own. A cell in the extra column past the end still
// gives its left line, which is the table's right edge, but no top line: with 3 columns, x = 3
// passes for side 0 and fails for side 1. Merged sides have no line.
bool CCell::GetOwnBorderLine(int side, CPoint& from, CPoint& to) const
{
    if (!m_pTable || side < 0 || side > 1 || m_breaks[side])
        return false;
    if (side == 0 ? m_y >= m_pTable->GetRowCount() : m_x >= m_pTable->GetColumnCount())
        return false;
    from = m_pTable->GetPos(m_x, m_y);
    to = side == 0 ? m_pTable->GetPos(m_x, m_y + 1) : m_pTable->GetPos(m_x + 1, m_y);
    return true;
}

void CCell::Uncompose()
{
    if (m_layout)
        m_layout->Uncompose();
}

void CCell::Relocate()
{
    // ShowInStory comes before the table test because it does the work; the table hears of it only
    // when the shown text or field really changed. The value is not computed again.
    if (ContainsExpression() && m_story && ShowInStory(GetShownText(m_value)) && m_pTable)
        m_pTable->OnCellTextChanged(*this);
}

namespace {
// These bits are stored in archives, so their values must stay. The four break bits follow the
// order of m_breaks: left, top, bottom, right.
enum CellFlags : BYTE
{
    BreakLeft = 1,
    BreakTop = 2,
    BreakBottom = 4,
    BreakRight = 8,
    HasStory = 16,
    HasFormat = 32
};
enum BorderFlags : BYTE
{
    Hidden = 1
};

void WriteFill(CArchive& ar, const VorelGDI::CFill* fill)
{
    ar.WriteObject(fill);
}

std::unique_ptr<VorelGDI::CFill> ReadFill(CArchive& ar)
{
    return std::unique_ptr<VorelGDI::CFill>(
        static_cast<VorelGDI::CFill*>(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CFill))));
}

// Both branches must keep the same order: flags, fill, transparency, line style. The border is
// changed only after everything has been read.
void SerializeBorder(CArchive& ar, CCellBorder& border)
{
    if (ar.IsStoring()) {
        ar << BYTE(border.IsHidden() ? Hidden : 0);
        WriteFill(ar, border.GetPenFill());
        WriteFill(ar, border.GetPenTransparency());
        ar.WriteObject(border.GetLineStyle());
        return;
    }
    BYTE flags = 0;
    ar >> flags;
    if (flags & ~Hidden)
        throw CArchiveException(CArchiveException::badIndex);
    auto fill = ReadFill(ar);
    auto transparency = ReadFill(ar);
    std::unique_ptr<VorelGDI::CLineStyle> style(
        static_cast<VorelGDI::CLineStyle*>(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CLineStyle))));
    border.SetPenFill(fill.get());
    border.SetPenTransparency(transparency.get());
    border.SetLineStyle(style.get());
    border.SetHidden(flags & Hidden);
}
} // namespace

// The loaders fill a scratch cell and ask this before taking its settings over. Margins and
// minimum sizes must be 0 to kMaxMargin, rotation 0 to 35999.
bool CCell::HasValidSettings() const
{
    const auto inRange = [](long v) { return v >= 0 && v <= kMaxMargin; };
    return m_nVAlign >= 0 && m_nVAlign <= 3 && m_nDesignation >= 0 && m_nDesignation <= Designation::LastCalendar &&
           m_nRotation >= 0 && m_nRotation < 36000 && inRange(m_margins.left) && inRange(m_margins.top) &&
           inRange(m_margins.right) && inRange(m_margins.bottom) && inRange(m_nMinWidth) && inRange(m_nMinHeight);
}

// Serves both directions: storing hands out the members, reading fills locals and the scratch
// cell. A false return while reading leaves this cell unchanged.
bool CCell::ExchangeProperties(PropertyExchange& ex)
{
    using Kernel::Props::Exchange;
    using Kernel::Props::ExchangeObject;
    BYTE breaks = BYTE((m_breaks[0] ? BreakLeft : 0) | (m_breaks[1] ? BreakTop : 0) |
                       (m_breaks[2] ? BreakBottom : 0) | (m_breaks[3] ? BreakRight : 0));
    int left = m_margins.left, top = m_margins.top, right = m_margins.right, bottom = m_margins.bottom;
    CString formula = m_formula;
    std::unique_ptr<CTableFormat> numberFormat(ex.IsStoring() && m_format ? m_format->Clone() : nullptr);
    std::unique_ptr<VorelGDI::CFill> fill, transparency;
    auto none = [] { return nullptr; };
    CCell read;
    if (!Exchange(ex, CString(u"Breaks"), breaks, BYTE(0)) ||
        !Exchange(ex, CString(u"Rotation"), ex.IsStoring() ? m_nRotation : read.m_nRotation, 0) ||
        !Exchange(ex, CString(u"VAlign"), ex.IsStoring() ? m_nVAlign : read.m_nVAlign, 0) ||
        !Exchange(ex, CString(u"Designation"), ex.IsStoring() ? m_nDesignation : read.m_nDesignation, 0) ||
        !Exchange(ex, CString(u"MarginLeft"), left, 0) || !Exchange(ex, CString(u"MarginTop"), top, 0) ||
        !Exchange(ex, CString(u"MarginRight"), right, 0) || !Exchange(ex, CString(u"MarginBottom"), bottom, 0) ||
        !Exchange(ex, CString(u"MinWidth"), ex.IsStoring() ? m_nMinWidth : read.m_nMinWidth, 0) ||
        !Exchange(ex, CString(u"MinHeight"), ex.IsStoring() ? m_nMinHeight : read.m_nMinHeight, 0) ||
        !Exchange(ex, CString(u"Formula"), formula) || !ExchangeNumberFormat(ex, numberFormat) ||
        !ExchangeObject(ex, CString(u"Fill"), m_brushFill.get(), fill, none) ||
        !ExchangeObject(ex, CString(u"Transparency"), m_brushTransparency.get(), transparency, none))
        return false;
    // The borders and the story are child nodes.
    CCellBorder borders[2] = {m_borders[0], m_borders[1]};
    const char16_t* const borderKeys[2] = {u"LeftBorder", u"TopBorder"};
    for (int i = 0; i < 2; ++i)
        if (!borders[i].ExchangeProperties(ex, CString(borderKeys[i])))
            return false;
    Kernel::CPtr<Story::CStory> story;
    if (ex.IsStoring()) {
        if (m_story && !m_story->GetProperties(ex.GetNode()->AddChild(CString(u"Story"))))
            return false;
        return true;
    }
    if (IClassProperty* node = ex.GetNode()->FindChild(CString(u"Story"))) {
        story = (m_pTable ? m_pTable->GetFactory() : CFactory::GetDefault()).NewStory();
        if (!story->SetProperties(node))
            return false;
    }
    read.m_margins = CRect(left, top, right, bottom);
    if (breaks > (BreakLeft | BreakTop | BreakBottom | BreakRight) || !read.HasValidSettings() ||
        (!formula.IsEmpty() && !CExpression::IsExpression(formula)))
        return false;
    m_breaks[0] = breaks & BreakLeft;
    m_breaks[1] = breaks & BreakTop;
    m_breaks[2] = breaks & BreakBottom;
    m_breaks[3] = breaks & BreakRight;
    m_nRotation = read.m_nRotation;
    m_nVAlign = read.m_nVAlign;
    m_nDesignation = read.m_nDesignation;
    m_margins = read.m_margins;
    m_nMinWidth = read.m_nMinWidth;
    m_nMinHeight = read.m_nMinHeight;
    m_brushFill = CopyFill(fill.get());
    m_brushTransparency = CopyFill(transparency.get());
    m_borders[0] = borders[0];
    m_borders[1] = borders[1];
    m_format = std::move(numberFormat);
    m_formula = formula;
    m_expression.reset(formula.IsEmpty() ? nullptr : new CExpression(formula));
    // The value is not among the properties, so a formula starts without a result.
    m_value = CValue();
    m_story = story;
    return true;
}

// The stream has no names, so reading follows the exact order of writing, and optional parts are
// announced by the flags or by a non-empty formula. Unlike the property form, it keeps the last
// value of a formula.
void CCell::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        BYTE flags = (m_breaks[0] ? BreakLeft : 0) | (m_breaks[1] ? BreakTop : 0) | (m_breaks[2] ? BreakBottom : 0) |
                     (m_breaks[3] ? BreakRight : 0) | (m_story ? HasStory : 0) | (m_format ? HasFormat : 0);
        ar << flags << LONG(m_nRotation) << BYTE(m_nVAlign) << BYTE(m_nDesignation) << LONG(m_margins.left)
           << LONG(m_margins.top) << LONG(m_margins.right) << LONG(m_margins.bottom) << LONG(m_nMinWidth)
           << LONG(m_nMinHeight);
        WriteFill(ar, m_brushFill.get());
        WriteFill(ar, m_brushTransparency.get());
        SerializeBorder(ar, m_borders[0]);
        SerializeBorder(ar, m_borders[1]);
        if (m_format)
            ar << m_format->GetPattern() << LONG(m_format->GetDecimalPlaces()) << LONG(m_format->GetSecondPlaces());
        ar << m_formula;
        // The reader goes by a non-empty formula instead, so m_formula and m_expression have to be
        // set and cleared together.
        if (ContainsExpression()) {
            const BYTE kind = BYTE(m_value.GetKind());
            ar << kind << m_value.GetNumber() << m_value.GetText();
        }
        if (m_story)
            m_story->Serialize(ar);
        return;
    }
    BYTE flags = 0, vAlign = 0, designation = 0;
    LONG rotation = 0, left = 0, top = 0, right = 0, bottom = 0, minWidth = 0, minHeight = 0;
    ar >> flags >> rotation >> vAlign >> designation >> left >> top >> right >> bottom >> minWidth >> minHeight;
    CCell settings;
    settings.m_nRotation = rotation;
    settings.m_nVAlign = vAlign;
    settings.m_nDesignation = designation;
    settings.m_margins = CRect(left, top, right, bottom);
    settings.m_nMinWidth = minWidth;
    settings.m_nMinHeight = minHeight;
    if (flags > (BreakLeft | BreakTop | BreakBottom | BreakRight | HasStory | HasFormat) ||
        !settings.HasValidSettings())
        throw CArchiveException(CArchiveException::badIndex);
    auto fill = ReadFill(ar);
    auto transparency = ReadFill(ar);
    CCellBorder borders[2];
    SerializeBorder(ar, borders[0]);
    SerializeBorder(ar, borders[1]);
    std::unique_ptr<CTableFormat> format;
    if (flags & HasFormat) {
        CString pattern;
        LONG places = 0, second = 0;
        ar >> pattern >> places >> second;
        if (places < CTableFormat::kAutoPlaces || places > CTableFormat::kMaxPlaces || second < 0 ||
            second > CTableFormat::kMaxPlaces)
            throw CArchiveException(CArchiveException::badIndex);
        format = std::make_unique<CTableFormat>(pattern);
        format->SetPlaces(places, second);
    }
    CString formula;
    ar >> formula;
    if (!formula.IsEmpty() && !CExpression::IsExpression(formula))
        throw CArchiveException(CArchiveException::badIndex);
    CValue value;
    if (!formula.IsEmpty()) {
        BYTE kind = 0;
        double number = 0;
        CString text;
        ar >> kind >> number >> text;
        // The cast does not check the byte, so the default branch is what refuses an unknown kind.
        switch (CValue::Kind(kind)) {
        case CValue::Kind::Empty: break;
        case CValue::Kind::Number: value = CValue::Number(number); break;
        case CValue::Kind::String: value = CValue::String(text); break;
        case CValue::Kind::Error: value = CValue::Error(text); break;
        default: throw CArchiveException(CArchiveException::badIndex);
        }
    }
    Kernel::CPtr<Story::CStory> story;
    if (flags & HasStory) {
        story = (m_pTable ? m_pTable->GetFactory() : CFactory::GetDefault()).NewStory();
        story->Serialize(ar);
    }
    // All reading and checking is over, so an exception thrown above leaves the cell as it was.
    m_breaks[0] = flags & BreakLeft;
    m_breaks[1] = flags & BreakTop;
    m_breaks[2] = flags & BreakBottom;
    m_breaks[3] = flags & BreakRight;
    m_nRotation = rotation;
    m_nVAlign = vAlign;
    m_nDesignation = designation;
    m_margins = CRect(left, top, right, bottom);
    m_nMinWidth = minWidth;
    m_nMinHeight = minHeight;
    m_brushFill = std::move(fill);
    m_brushTransparency = std::move(transparency);
    m_borders[0] = borders[0];
    m_borders[1] = borders[1];
    m_format = std::move(format);
    m_formula = formula;
    m_expression.reset(formula.IsEmpty() ? nullptr : new CExpression(formula));
    m_value = value;
    m_story = story;
}

Kernel::CPtr<CCellConnection> CCell::Disconnect()
{
    Story::CRoot* root = m_story ? m_story->GetRoot() : nullptr;
    // The index is taken before the removal, after which the story no longer has a place in the
    // root; it is -1 without a root.
    const int index = root ? root->GetStoryIndex(m_story.get()) : -1;
    if (root)
        m_story->RemoveFromRoot();
    return Kernel::CPtr<CCellConnection>(new CCellConnection(this, root, index));
}

// Gives the cell a new layout and column, keeping a story it already has from a copy or from
// loading.
void CCell::MakeContent()
{
    CFactory& factory = m_pTable ? m_pTable->GetFactory() : CFactory::GetDefault();
    if (!m_story)
        m_story = factory.NewStory();
    m_layout = factory.NewCellLayout(this);
    m_column = factory.NewColumn();
    m_column->SetFrame(this);
    m_layout->SetStory(m_story.get());
    m_layout->ClientAppend(m_column.get());
    m_layout->SetFieldExpander(factory.NewFieldExpander(this));
    if (m_pTable) {
        m_layout->SetComposeTarget(m_pTable->m_target, m_pTable->m_nPrecision);
        m_story->SetIsTemporary(m_pTable->m_bTempStories);
        if (Story::CRoot* root = m_pTable->GetRoot(); root && !m_story->GetRoot())
            root->Append(m_story);
    }
    UpdateFlowBox();
}

// Takes apart what MakeContent built, column first, while the layout still exists. The tests allow
// a call on a cell without content, or a second call. m_story itself is kept, so MakeContent can
// lay it out again.
void CCell::DropContent()
{
    if (m_layout && m_column)
        m_layout->Remove(m_column.get());
    if (m_layout)
        m_layout->SetStory(nullptr);
    if (m_story && m_story->GetRoot())
        m_story->RemoveFromRoot();
    m_column = nullptr;
    m_layout = nullptr;
}

} // namespace Table

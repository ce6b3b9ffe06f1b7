/*
 * Holds one column of text: its frame, flow box, wrap shapes and the lines last composed for it.
 * Setters that affect the text uncompose the layout, if there is one, except where the caller asks
 * them not to. Composed lines are a constant snapshot, swapped under a mutex and handed out by
 * shared pointer, so a reader keeps its snapshot after a swap. Reading from an archive or from
 * properties gathers everything in locals and changes the column only at the end.
 */
#include "platform/story/layout/CColumn.h"

#include <algorithm>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CWrapShape.h"

namespace Story {

IMPLEMENT_SERIAL(CColumn, VCObject, 0)

namespace {

// A column holds at most this many wrap shapes when read.
constexpr ULONGLONG kMaxShapes = 1 << 16;

} // namespace

// The null frame stands for no frame, here and in SetFrame, so m_pFrame is not set to a null
// pointer.
CColumn::CColumn() : m_pFrame(CFrame::GetNullFrame()) {}

// Shapes are copied one by one, so moving a shape of the copy leaves the original's alone. The
// layout, the composed lines and the invalid area are not taken over.
CColumn::CColumn(const CColumn& other)
    : VCObject(), PropertyExchangeHandler(), Kernel::CRefCount(), CNoteContainer(), m_pFrame(other.m_pFrame),
      m_flowBox(other.m_flowBox), m_bHidden(other.m_bHidden), m_bArtistic(other.m_bArtistic),
      m_artisticOrigin(other.m_artisticOrigin)
{
    for (const auto& shape : other.m_shapes)
        m_shapes.emplace_back(new CWrapShape(*shape));
}

CColumn::~CColumn()
{
    ReleaseNotePlacer();
}

void CColumn::SetFrame(CFrame* frame)
{
    m_pFrame = frame ? frame : CFrame::GetNullFrame();
    if (m_pLayout)
        m_pLayout->Uncompose();
}

void CColumn::SetFlowBox(const CRect& box)
{
    // Normalized before the comparison, so the same box given with swapped sides does not cost a
    // new composition: (100, 0, 0, 50) counts as (0, 0, 100, 50).
    CRect normal = box;
    normal.NormalizeRect();
    if (normal == m_flowBox)
        return;
    m_flowBox = normal;
    if (m_pLayout)
        m_pLayout->Uncompose();
}

void CColumn::SetWrapShapes(const CWrapShapes& shapes, bool uncompose)
{
    // The list passed in must not be the column's own, which is emptied first. The shapes
    // themselves are shared with the caller, and nulls are dropped because the other loops
    // dereference each entry.
    m_shapes.clear();
    for (const auto& shape : shapes)
        if (shape)
            m_shapes.push_back(shape);
    if (uncompose && m_pLayout)
        m_pLayout->Uncompose();
}

void CColumn::SetArtisticOrigin(const CPoint& origin)
{
    SetArtisticOriginNoUncompose(origin);
    if (m_pLayout)
        m_pLayout->Uncompose();
}

void CColumn::SetArtisticOriginNoUncompose(const CPoint& origin)
{
    m_bArtistic = true;
    m_artisticOrigin = origin;
}

// Counts the earlier columns of the layout with the same frame: with frames A, A, B, A the last
// column has index 2. A column without a layout, or the overflow column, answers 0.
int CColumn::GetIndexInFrame() const
{
    if (!m_pLayout || m_bOverflow)
        return 0;
    int index = 0;
    for (int i = 0; i < m_pLayout->GetColumnCount(); ++i) {
        const CColumn* c = m_pLayout->GetColumn(i);
        if (c == this)
            return index;
        if (c->GetFrame() == m_pFrame)
            ++index;
    }
    return index;
}

// The last regular column leads to the overflow column, which itself has no next.
CColumn* CColumn::GetNextColumn() const
{
    if (!m_pLayout || m_bOverflow)
        return nullptr;
    const int i = m_pLayout->Find(this);
    return i + 1 < m_pLayout->GetColumnCount() ? m_pLayout->GetColumn(i + 1) : m_pLayout->GetOverflowColumn();
}

std::shared_ptr<const CComposedColumn> CColumn::GetComposed() const
{
    std::lock_guard<std::mutex> lock(m_composedMutex);
    return m_composed;
}

// Null when the layout's published result is out of date, whereas GetComposed hands out the last
// lines even then.
std::shared_ptr<const CComposedColumn> CColumn::GetCurrentComposed() const
{
    if (!m_pLayout || !m_pLayout->IsPublishedCurrent())
        return nullptr;
    return GetComposed();
}

// Tells whether the lines changed, compared by value. Equal lines keep the old object, so pointers
// handed out earlier still match the column's; replaced then receives that kept object. Setting
// null over null counts as a change.
bool CColumn::SwapComposed(std::shared_ptr<const CComposedColumn> composed,
                           std::shared_ptr<const CComposedColumn>* replaced)
{
    // Declared outside the locked block, so that if this is the last reference, the old lines are
    // freed after the mutex is released.
    std::shared_ptr<const CComposedColumn> old;
    {
        std::lock_guard<std::mutex> lock(m_composedMutex);
        old = m_composed;
        if (old && composed && *old == *composed) {
            if (replaced)
                *replaced = std::move(old);
            return false;
        }
        m_composed = std::move(composed);
    }
    if (replaced)
        *replaced = std::move(old);
    return true;
}

void CColumn::Compose(bool all)
{
    // A call made while the layout is composing does nothing, which keeps composition from being
    // entered again.
    if (!m_pLayout || m_pLayout->IsComposing())
        return;
    if (all)
        m_pLayout->FullUpdate();
    else if (!m_pLayout->IsComposed() || !IsComposed())
        m_pLayout->FastUpdate();
}

void CColumn::Uncompose(bool all)
{
    if (m_pLayout)
        m_pLayout->Uncompose(all);
}

CRect CColumn::GetBBox() const
{
    return BoxOf(GetComposed().get(), m_flowBox);
}

CRect CColumn::BoxOf(const CComposedColumn* composed, const CRect& flowBox)
{
    if (!composed || composed->lines.empty())
        return flowBox;
    // Starts from the first line, not from the flow box, so the result covers the lines alone and
    // may be smaller or larger than the flow box.
    CRect box = composed->lines.front().GetLineRect();
    for (const CLinePart& line : composed->lines)
        box |= line.GetLineRect();
    return box;
}

void CColumn::AddInvalidArea(const CRect& rect)
{
    CRect normal = rect;
    normal.NormalizeRect();
    if (normal.IsRectEmpty())
        return;
    // Later rectangles widen the area to a common bounding box: (0, 0, 10, 10) and (90, 90, 100,
    // 100) give (0, 0, 100, 100).
    if (m_invalidArea.IsRectEmpty())
        m_invalidArea = normal;
    else
        m_invalidArea |= normal;
}

void CColumn::Draw(const CRect& rect, bool)
{
    AddInvalidArea(rect);
    // A copy, because m_invalidArea may grow during the call below. It covers rect and what had
    // been collected before.
    const CRect area = m_invalidArea;
    if (m_pLayout && !area.IsRectEmpty())
        m_pLayout->InvalidateColumnArea(nullptr, 0, 0, this, area);
    // Whatever the layout collected while redrawing is drawn with it.
    m_invalidArea = CRect();
}

bool CColumn::IsEmpty() const
{
    const auto composed = GetComposed();
    return !composed || composed->lines.empty();
}

namespace {

// Edges that only touch do not overlap, so a rectangle may start exactly where another ends.
bool Overlaps(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const CRect& r, const CRect& bounds)
{
    return r.left >= bounds.left && r.top >= bounds.top && r.right <= bounds.right && r.bottom <= bounds.bottom;
}

} // namespace

// Slides the shape's bounding box along direction until it is inside bounds and clear of the other
// shapes. The shape itself moves only on success. Column shapes count as obstacles only with
// includeOwn.
bool CColumn::TryFitWrapShape(CWrapShape& shape, const CRect& bounds, const CPoint& direction, bool includeOwn) const
{
    CRect box = shape.GetPolyPolygonBBox();
    // At least 1, so a shape narrower than 4 still moves; one 40 wide goes 10 at a time.
    const int stepX = direction.x * std::max(1, int(box.Width() / 4));
    const int stepY = direction.y * std::max(1, int(box.Height() / 4));
    auto free = [&](const CRect& r) {
        for (const auto& other : m_shapes)
            if (other.get() != &shape && (includeOwn || !other->IsColumn()) && Overlaps(r, other->GetPolyPolygonBBox()))
                return false;
        return true;
    };
    // Bounded: a step a quarter of the shape's size across the bounds.
    for (int step = 0; step < 1024; ++step) {
        // Only the starting place may be outside the bounds: the first step has to bring the box
        // in, and leaving later ends the search.
        if (!Inside(box, bounds) && step > 0)
            return false;
        if (Inside(box, bounds) && free(box)) {
            const CRect was = shape.GetPolyPolygonBBox();
            shape.Offset(box.left - was.left, box.top - was.top);
            return true;
        }
        // Without a direction the box would be tested at the same place each time.
        if (stepX == 0 && stepY == 0)
            return false;
        box.OffsetRect(stepX, stepY);
    }
    return false;
}

// Moves rect straight down until no shape that is not a column overlaps it, and writes it back
// only on success. It fails as soon as the rectangle leaves area on any side.
bool CColumn::TryAvoidWrapShapes(CRect& rect, const CRect& area) const
{
    CRect r = rect;
    // Each move puts the top at the bottom of the shape hit, which then cannot be hit again. One
    // round for each shape and one for the last check are therefore enough.
    for (size_t guard = 0; guard <= m_shapes.size(); ++guard) {
        if (!Inside(r, area))
            return false;
        const CWrapShape* hit = nullptr;
        for (const auto& shape : m_shapes)
            if (!shape->IsColumn() && Overlaps(r, shape->GetPolyPolygonBBox()))
                hit = shape.get();
        if (!hit) {
            rect = r;
            return true;
        }
        // With a top of 10 and a shape ending at 50 the shift is 40, and the new top of 50 only
        // touches the shape.
        r.OffsetRect(0, hit->GetPolyPolygonBBox().bottom - r.top);
    }
    return false;
}

// Reading takes the fields in the order of writing: box, hidden flag, shape count, shapes. A
// change on one side needs the same change on the other.
void CColumn::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << LONG(m_flowBox.left) << LONG(m_flowBox.top) << LONG(m_flowBox.right) << LONG(m_flowBox.bottom)
           << BYTE(m_bHidden ? 1 : 0);
        ar.WriteCount(m_shapes.size());
        for (const auto& shape : m_shapes)
            shape->Serialize(ar);
        return;
    }
    LONG l = 0, t = 0, r = 0, b = 0;
    BYTE hidden = 0;
    ar >> l >> t >> r >> b >> hidden;
    // Only 0 and 1 are written, so any other value means a damaged archive.
    if (hidden > 1)
        throw CArchiveException(CArchiveException::badIndex);
    // A shape takes at least its schema, settings and contour count.
    const ULONGLONG count = ar.ReadCount(24);
    // Checked before the loop, so a damaged count cannot make it create shapes without limit.
    if (count > kMaxShapes)
        throw CArchiveException(CArchiveException::badIndex);
    // Reading a shape may throw; with a list of its own the column then keeps its old box, flag
    // and shapes.
    CWrapShapes shapes;
    for (ULONGLONG i = 0; i < count; ++i) {
        Kernel::CPtr<CWrapShape> shape(new CWrapShape);
        shape->Serialize(ar);
        shapes.push_back(std::move(shape));
    }
    CRect box(l, t, r, b);
    box.NormalizeRect();
    m_flowBox = box;
    m_bHidden = hidden != 0;
    m_shapes = std::move(shapes);
    if (m_pLayout)
        m_pLayout->Uncompose();
}

bool CColumn::ExchangeProperties(PropertyExchange& ex)
{
    using VorelGDI::Props::Exchange;
    IClassProperty* node = ex.GetNode();
    const bool storing = ex.IsStoring();
    // One exchange serves both directions: storing starts from the column's values, loading from
    // defaults that do not depend on what the column held.
    CPoint topLeft = storing ? m_flowBox.TopLeft() : CPoint();
    CPoint bottomRight = storing ? m_flowBox.BottomRight() : CPoint();
    bool hidden = storing && m_bHidden;
    if (!Exchange(ex, CString(u"FlowBoxTopLeft"), topLeft, CPoint()) ||
        !Exchange(ex, CString(u"FlowBoxBottomRight"), bottomRight, CPoint()) ||
        !Exchange(ex, CString(u"Hidden"), hidden, false))
        return false;
    if (storing) {
        for (const auto& shape : m_shapes)
            if (!shape->GetProperties(node->AddChild(CString(u"WrapShape"))))
                return false;
        return true;
    }
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"WrapShape"), children);
    // The same limit as for an archive, but answered with false instead of an exception.
    if (ULONGLONG(children.size()) > kMaxShapes)
        return false;
    CWrapShapes shapes;
    for (IClassProperty* child : children) {
        Kernel::CPtr<CWrapShape> shape(new CWrapShape);
        if (!shape->SetProperties(child))
            return false;
        shapes.push_back(std::move(shape));
    }
    // The corners are separate properties and may arrive in any order, so the box is normalized
    // again to match what SetFlowBox stores.
    CRect box(topLeft, bottomRight);
    box.NormalizeRect();
    m_flowBox = box;
    m_bHidden = hidden;
    m_shapes = std::move(shapes);
    if (m_pLayout)
        m_pLayout->Uncompose();
    return true;
}

} // namespace Story

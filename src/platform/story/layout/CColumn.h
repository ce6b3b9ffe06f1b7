#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CNoteContainer.h"

namespace Story {

class CFrame;
class CLayout;
class CWrapShape;
using CWrapShapes = std::vector<Kernel::CPtr<CWrapShape>>;

// One area of a layout in which lines are composed, in its frame's
// coordinates. The program's column class replaces this one by name.
class CColumn : public VCObject,
                public PropertyExchangeHandler,
                public Kernel::CRefCount,
                public CNoteContainer
{
    DECLARE_SERIAL(CColumn)
public:
    CColumn();
    CColumn(const CColumn& other);
    ~CColumn() override;

    CFrame* GetFrame() const { return m_pFrame; }
    // Null stands for the null frame.
    void SetFrame(CFrame* frame);
    const CRect& GetFlowBox() const { return m_flowBox; }
    // Changing the box or the shapes uncomposes the layout.
    void SetFlowBox(const CRect& box);
    const CWrapShapes& GetWrapShapes() const { return m_shapes; }
    void SetWrapShapes(const CWrapShapes& shapes, bool uncompose = true);
    CWrapShapes::const_iterator wbegin() const { return m_shapes.begin(); }
    CWrapShapes::const_iterator wend() const { return m_shapes.end(); }
    // Artistic text: the first line's baseline starts at the origin, lines
    // have no width limit and are aligned on the origin.
    bool IsArtistic() const { return m_bArtistic; }
    const CPoint& GetArtisticOrigin() const { return m_artisticOrigin; }
    void SetArtisticOrigin(const CPoint& origin);
    void SetArtisticOriginNoUncompose(const CPoint& origin);
    bool IsHidden() const { return m_bHidden; }
    void SetIsHidden(bool hidden) { m_bHidden = hidden; }

    CLayout* GetLayout() const { return m_pLayout; }
    bool IsOverflow() const { return m_bOverflow; }
    // Which column of its frame this is, counting the layout's columns.
    int GetIndexInFrame() const;
    CColumn* GetNextColumn() const;

    // The last composition; null until the column has been composed. Safe
    // from any thread.
    std::shared_ptr<const CComposedColumn> GetComposed() const;
    bool IsComposed() const { return GetComposed() != nullptr; }
    // The last composition when it still matches the story's text, else
    // null (see CLayout::IsPublishedCurrent). What drawing reads.
    std::shared_ptr<const CComposedColumn> GetCurrentComposed() const;
    // Composes the column's layout when needed.
    void Compose(bool all = false);
    void Uncompose(bool all = false);
    // The box of the composed lines, or the flow box when there are none.
    CRect GetBBox() const;
    bool IsEmpty() const;

    // The part of the column out of date on screen, collected until the
    // column is next drawn. Empty rectangles add nothing.
    void AddInvalidArea(const CRect& rect);
    const CRect& GetInvalidArea() const { return m_invalidArea; }
    // Views paint only when they repaint: drawing the rectangle asks the
    // layout to have it and the collected invalid area redrawn, and the
    // invalid area is then done. Erasing changes nothing here, as a repaint
    // always paints what lies under the text first.
    void Draw(const CRect& rect, bool erase);

    // Moves the shape in steps along the direction until its bounding box
    // overlaps no wrap shape of the column and lies inside the bounds; a
    // direction of (0, 0) only checks where it is. False, with the shape
    // where it was, when no place is found within the bounds.
    bool TryFitWrapShape(CWrapShape& shape, const CRect& bounds, const CPoint& direction, bool includeOwn = false) const;
    // Moves the rectangle down until it meets no wrap shape of the column
    // and lies inside the area; false when it cannot.
    bool TryAvoidWrapShapes(CRect& rect, const CRect& area) const;

    virtual Kernel::CPtr<CColumn> Clone() const { return Kernel::CPtr<CColumn>(new CColumn(*this)); }

    // Schema 0: flow box (4 LONG), hidden (BYTE), shape count and shapes.
    void Serialize(CArchive& ar) override;
    // A read that is refused leaves the column as it was.
    bool ExchangeProperties(PropertyExchange& ex) override;
    const char* GetOutputRuntimeClassName() const override { return "Story::CColumn"; }

private:
    friend class CLayout;
    friend class CNotePlacer;
    // Answers whether the composition differed from the one it replaced;
    // replaced, when given, receives that one.
    bool SwapComposed(std::shared_ptr<const CComposedColumn> composed,
                      std::shared_ptr<const CComposedColumn>* replaced = nullptr);
    // The box of a composition's lines, or the flow box when it has none.
    static CRect BoxOf(const CComposedColumn* composed, const CRect& flowBox);

    CFrame* m_pFrame;
    CRect m_flowBox;
    CWrapShapes m_shapes;
    CLayout* m_pLayout = nullptr;
    bool m_bHidden = false;
    bool m_bOverflow = false;
    bool m_bArtistic = false;
    CPoint m_artisticOrigin;
    CRect m_invalidArea;
    mutable std::mutex m_composedMutex;
    std::shared_ptr<const CComposedColumn> m_composed;
};

} // namespace Story

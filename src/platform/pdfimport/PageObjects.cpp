/*
 * Double dispatch over the tree of page objects, with the small computations its nodes need.
 * Accept hands a node to the CVisitor method for its type. VisitGroup passes on to VisitChildren,
 * which calls Accept on the children in the order they were added, so the walk goes depth first.
 */
#include "platform/pdfimport/PageObjects.h"

#include <limits>

#include "platform/pdfimport/CVisitor.h"

namespace VorelPdfImport {

void CGroup::Accept(CVisitor& visitor) const
{
    visitor.VisitGroup(*this);
}

bool CGroup::IsRectangularClip() const
{
    if (m_clip.isEmpty())
        return false;
    const QPolygonF polygon = m_clip.toFillPolygon();
    const QRectF box = m_clip.boundingRect();
    // Every corner on the box's corners: an upright rectangle, however its
    // path was written.
    for (const QPointF& point : polygon) {
        // qFuzzyCompare is relative and fails against 0, so both sides are shifted by 1 for edges
        // that lie at 0.
        const bool onX = qFuzzyCompare(point.x() + 1, box.left() + 1) || qFuzzyCompare(point.x() + 1, box.right() + 1);
        const bool onY = qFuzzyCompare(point.y() + 1, box.top() + 1) || qFuzzyCompare(point.y() + 1, box.bottom() + 1);
        if (!onX || !onY)
            return false;
    }
    return true;
}

// Growing the list moves only the owning pointers, so the returned address stays valid while the
// group lives.
CPageObject* CGroup::Add(std::unique_ptr<CPageObject> child)
{
    child->SetParent(this);
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

void CPath::Accept(CVisitor& visitor) const
{
    visitor.VisitPath(*this);
}

void CBitmap::Accept(CVisitor& visitor) const
{
    visitor.VisitBitmap(*this);
}

void CColumn::Accept(CVisitor& visitor) const
{
    visitor.VisitColumn(*this);
}

QRectF CColumn::GetBox() const
{
    QRectF box;
    for (const CTextLine& line : lines)
        for (const CTextRun& run : line.runs) {
            // The font's usual ascent and descent.
            const QRectF extent(run.origin.x(), run.origin.y() - run.size * 0.8, run.width, run.size);
            // A run at y 100 of size 10 covers 92 to 102. Without runs the box stays null.
            box = box.isNull() ? extent : box.united(extent);
        }
    return box;
}

void CVisitor::VisitGroup(const CGroup& group)
{
    VisitChildren(group);
}

void CVisitor::VisitChildren(const CGroup& group)
{
    for (const auto& child : group.GetChildren()) {
        if (CheckTimeout())
            return;
        child->Accept(*this);
    }
}

} // namespace VorelPdfImport

/*
 * Collects the clickable areas and anchors of one flattened picture in the order they are added. A
 * link or corner anchor that belongs to the picture as a whole goes into single members instead of
 * the list, and the first one given stays. KeepWithin trims the list alone, so the whole link and
 * the anchor name outlast it.
 */
#include "web/export/LinkAreaList.h"

#include <algorithm>
#include <cstdlib>

#include "platform/story/atts/CHyperLinkAtt.h"

void LinkAreaList::AddArea(V2DPolyPolygon polygon, const Hyperlink* link, const CString& text,
                           std::unique_ptr<WebEditCommand> action, bool whole, const DrawObject* source)
{
    if (whole) {
        if (!m_pWholeLink) {
            m_pWholeLink = link;
            m_WholeText = text;
            m_pWholeAction = std::move(action);
        }
        return;
    }
    auto area = std::make_unique<LinkArea>();
    area->polygon = std::move(polygon);
    area->link = link;
    area->text = text;
    area->action = std::move(action);
    area->source = source;
    m_Areas.push_back(std::move(area));
}

void LinkAreaList::AddTextLinkArea(V2DPolyPolygon polygon, Kernel::CPtr<const Story::CHyperLinkAtt> link,
                                   const CString& name, std::unique_ptr<WebEditCommand> action)
{
    auto area = std::make_unique<LinkArea>();
    area->polygon = std::move(polygon);
    area->textLink = std::move(link);
    area->name = name;
    area->action = std::move(action);
    m_Areas.push_back(std::move(area));
}

void LinkAreaList::AddAnchor(const CPoint& at, const CString& name)
{
    if (name.IsEmpty())
        return;
    // An anchor at (1, -1) counts as the corner and (2, 0) does not. A second corner anchor
    // becomes a record, as the name is taken.
    if (m_AnchorName.IsEmpty() && std::abs(at.x) <= 1 && std::abs(at.y) <= 1) {
        m_AnchorName = name;
        return;
    }
    auto area = std::make_unique<LinkArea>();
    area->kind = LinkArea::Anchor;
    area->position = at;
    area->name = name;
    m_Areas.push_back(std::move(area));
}

void LinkAreaList::KeepWithin(const CRect& rect)
{
    std::erase_if(m_Areas, [&](const std::unique_ptr<LinkArea>& area) {
        // An anchor gets a box of one pixel: at x = 10 it is kept by a rectangle whose left is 10
        // and dropped by one whose right is 10.
        const CRect bounds = area->kind == LinkArea::Anchor
                                 ? CRect(area->position.x, area->position.y, area->position.x + 1,
                                         area->position.y + 1)
                                 : area->polygon.GetBBox();
        return bounds.right <= rect.left || bounds.left >= rect.right || bounds.bottom <= rect.top ||
               bounds.top >= rect.bottom;
    });
}

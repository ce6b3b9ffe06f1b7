/*
 * Takes a snapshot of a path text object and later puts it back. The constructor copies the path
 * and, when IsFull, gathers an info for each curve that has both a story and a column. Restore
 * sets the path first, then walks the curves in the same order, pairing them with the infos by
 * position, and runs the base class's restore last.
 */
#include "model/text/pathtext/PathTextObjectPosition.h"

#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/pathtext/PathTextObjectPositionInfo.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(PathTextObjectPosition, ObjectPosition)

PathTextObjectPosition::PathTextObjectPosition(PathTextObject* object, int mode)
    : ObjectPosition(object, mode != 0), m_pObject(object)
{
    if (!object)
        return;
    m_path = std::make_unique<V2DPolyCurve>(*object->GetPath());
    if (!IsFull())
        return;
    for (int i = 0; i < object->GetCurveCount(); ++i) {
        PathTextCurve* curve = object->GetCurve(i);
        if (curve->GetStory() && curve->GetColumn())
            m_infos.emplace_back(new PathTextObjectPositionInfo(*curve->GetStory(), *curve->GetColumn()));
    }
}

PathTextObjectPosition::~PathTextObjectPosition() = default;

void PathTextObjectPosition::Restore(bool compose)
{
    if (!m_pObject)
        return;
    if (m_path)
        m_pObject->SetPath(*m_path);
    size_t next = 0;
    for (int i = 0; i < m_pObject->GetCurveCount() && next < m_infos.size(); ++i) {
        PathTextCurve* curve = m_pObject->GetCurve(i);
        Story::CColumn* column = curve->GetColumn();
        if (!curve->GetStory() || !curve->GetFirstLayout() || !column)
            continue;
        // The index moves on even when Matches refuses the info, so a run whose text was edited is
        // passed over without shifting the infos of the runs after it.
        PathTextObjectPositionInfo& info = *m_infos[next++];
        // Text edited since the snapshot no longer matches its runs.
        if (!info.Matches(curve->GetStory()))
            continue;
        if (compose)
            curve->UncomposeText();
        info.Restore(*column);
        if (compose)
            curve->ComposeText(true);
    }
    if (compose)
        m_pObject->UpdateAllPaths();
    ObjectPosition::Restore(compose);
}

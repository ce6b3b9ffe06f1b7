/*
 * Pairs a point of the page view with the first object and handler that agree on a drop. The point
 * is turned into paper units for the hit test and into screen pixels for the handlers. The
 * handlers asked keep the document and view they were given, so the caller can go straight on to
 * use the one returned.
 */
#include "app/view/MediaBarDropFinder.h"

#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/IMediaBar.h"
#include "app/view/MediaBarDropTarget.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_LABEL_IMAGE = 3990;
constexpr UINT IDS_LABEL_PHOTO = 3991;

// Lower ranks are tried first: 0 for a picture whose label equals either resource string exactly,
// 1 for other pictures, 2 for the rest.
int DropRank(const DrawObject* object)
{
    if (!DrawObject::IsKindOfNamed(object, "PictureObject"))
        return 2;
    const CString& name = object->GetLabel();
    return name == LoadResString(IDS_LABEL_PHOTO) || name == LoadResString(IDS_LABEL_IMAGE) ? 0 : 1;
}

} // namespace

bool MediaBarDropFinder::CompareDropCandidates(const DrawObject* a, const DrawObject* b)
{
    return DropRank(a) < DropRank(b);
}

MediaBarDropFinder::Found MediaBarDropFinder::FindDropObject(DornelView& view, const IMediaBar& targets,
                                                           const CPoint& client)
{
    Found found;
    TileEngine* engine = view.GetTileEngine();
    DornelDoc* document = view.GetDornelDoc();
    if (!engine || !document)
        return found;
    const CPoint paper = view.ClientToPaper(client);
    // SetCurrentSpread takes an index, hence the search. Off every spread, the current one stays
    // as it was.
    if (Spread* spread = engine->GetSpreadAtPoint(paper))
        for (int i = 0; i < engine->GetSpreadCount(); ++i)
            if (engine->GetSpread(i) == spread) {
                engine->SetCurrentSpread(i);
                break;
            }
    Selection hits(document);
    engine->HitTest(hits, paper, true, -1, false);
    std::vector<DrawObject*> order;
    for (int i = 0; i < hits.GetCount(); ++i)
        order.push_back(hits.GetAt(i));
    // Stability keeps hit-test order within a rank: ranks 2, 1, 0, 1 are tried as the third hit,
    // second, fourth, first.
    std::stable_sort(order.begin(), order.end(), CompareDropCandidates);
    const QPoint screen = view.viewport()->mapToGlobal(QPoint(client.x, client.y));
    for (DrawObject* candidate : order)
        for (auto target = targets.GetDropTargetsBegin(); target != targets.GetDropTargetsEnd(); ++target) {
            (*target)->SetDocument(document);
            (*target)->SetView(&view);
            // Objects form the outer loop, so a better-ranked object taken by the last handler
            // wins over a lower one taken by the first.
            if ((*target)->CanDrop(candidate, screen.x(), screen.y())) {
                found.object = candidate;
                found.target = target->get();
                return found;
            }
        }
    return found;
}

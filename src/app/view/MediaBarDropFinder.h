#pragma once

#include "platform/mfc/CPoint.h"

class DornelView;
class DrawObject;
class IMediaBar;
class MediaBarDropTarget;

// The object under a point of the page view that takes a dragged picture,
// and the handler of the list that takes it. The objects there are tried
// pictures first, those labelled "photo" or "image" before the others,
// then everything else, each group in hit-test order; for each object the
// handlers in list order.
class MediaBarDropFinder
{
public:
    struct Found
    {
        DrawObject* object = nullptr;
        MediaBarDropTarget* target = nullptr;
    };

    // The point is in the view's client pixels; the spread under it becomes
    // the current one. Every handler is given the view and its document.
    static Found FindDropObject(DornelView& view, const IMediaBar& targets, const CPoint& client);
    // The order the objects are tried in: true when a goes before b.
    static bool CompareDropCandidates(const DrawObject* a, const DrawObject* b);
};

#pragma once

#include "platform/geom/V2DArrayPoint.h"
#include "tools/gestures/DragGesture.h"

class HotSpot;
class HotSpotEditTool;

// What the drags of a hot spot's polygon share: the polygon as it was at
// the press, put back on cancel; each step shows the polygon it makes; the
// release records one edit of the hot spot, unless the pointer never
// moved.
class HotSpotGesture : public DragGesture
{
public:
    HotSpotGesture(HotSpotEditTool& tool, HotSpot& hotSpot);
    ~HotSpotGesture() override;

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

protected:
    // The polygon for the pointer now, from the one saved at the press.
    virtual V2DArrayPoint Reshape(const V2DArrayPoint& saved) = 0;
    virtual UINT GetDescriptionId() const = 0;
    // Whether a release without a move still records.
    virtual bool RecordsWithoutMove() const { return false; }

    HotSpotEditTool& EditTool() const { return m_tool; }
    HotSpot* GetHotSpot() const;
    // The pointer in the hot spot's polygon units.
    CPoint PointerInPolygon() const;

private:
    void Show(const V2DArrayPoint& polygon);

    HotSpotEditTool& m_tool;
    HotSpot* m_pHotSpot;
    V2DArrayPoint m_saved;
    bool m_bStarted = false;
    bool m_bMoved = false;
};

#pragma once

#include <vector>

#include "platform/mfc/CRect.h"

class DrawObject;

// One run of the optimiser: page objects, in walking order, that are drawn
// into one picture. Rectangles are document units of the objects' visible
// boxes through their world transforms.
class OptimObjectList
{
public:
    OptimObjectList(bool open, bool jpeg) : m_bOpen(open), m_bJpeg(jpeg) {}

    const std::vector<DrawObject*>& GetObjects() const { return m_Objects; }
    std::vector<DrawObject*>& GetObjects() { return m_Objects; }
    int GetCount() const { return static_cast<int>(m_Objects.size()); }
    bool IsEmpty() const { return m_Objects.empty(); }
    DrawObject* GetLast() const { return m_Objects.empty() ? nullptr : m_Objects.back(); }

    const CRect& GetRect() const { return m_Rect; }
    const CRect& GetSeed() const { return m_Seed; }
    bool IsOpen() const { return m_bOpen; }
    void SetOpen(bool open) { m_bOpen = open; }
    bool IsJpeg() const { return m_bJpeg; }
    bool IsSingleGraphic() const { return m_bSingleGraphic; }
    void SetSingleGraphic(bool single) { m_bSingleGraphic = single; }

    // Whether the object with that box may join: its box meets the run; a
    // hot spot lies wholly inside it; anything else makes one picture no
    // larger than the two apart (areas in whole pixels).
    bool CanJoin(const CRect& box, bool hotSpot) const;
    // Appends the object; the first object of a run without a seed sets the
    // seed and the rectangle, later ones widen the rectangle.
    void Add(DrawObject* object, const CRect& box);
    // For the next pass: the rectangle becomes the seed, the run is opened
    // and emptied. False when the rectangle had not changed.
    bool Reseed();

private:
    std::vector<DrawObject*> m_Objects;
    CRect m_Seed;
    CRect m_Rect;
    bool m_bOpen;
    bool m_bJpeg;
    bool m_bSingleGraphic = false;
};

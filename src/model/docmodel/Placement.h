#pragma once

#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CRect.h"

#include <vector>

class Spread;

// Where one spread goes on a printed sheet: the spread, the transform from
// spread to sheet and the part of the spread shown (in spread coordinates).
struct Placement
{
    Spread* m_pSpread = nullptr;
    V2DLtGeneral m_Transform;
    CRect m_Clip;
};

using PlacementArray = std::vector<Placement>;

// The edges of a placement's clip that a bleed grows.
enum PlacementEdge
{
    EdgeLeft = 1,
    EdgeTop = 2,
    EdgeRight = 4,
    EdgeBottom = 8,
    AllEdges = 15
};

inline void GrowClipEdges(CRect& clip, int edges, int bleed)
{
    if (edges & EdgeLeft)
        clip.left -= bleed;
    if (edges & EdgeTop)
        clip.top -= bleed;
    if (edges & EdgeRight)
        clip.right += bleed;
    if (edges & EdgeBottom)
        clip.bottom += bleed;
}

// Follows the transform by a half turn and then a move: the panels printed
// upside down.
inline void AppendHalfTurn(V2DLtGeneral& transform, long long dx, long long dy)
{
    transform += V2DLtRotate(18000);
    transform += V2DLtTranslate(double(dx), double(dy));
}

#pragma once

#include <QPointF>

namespace VorelGDI {

// Divides the straight edge a-b (bent ends ba, bb) until the bent edge
// keeps to the straight lines between the points kept: each piece is
// tested at a quarter, half and three quarters of its length (the middle
// alone misses bends that are symmetric about it, such as one period of a
// wave). map bends a point; close(bent, chord) answers whether a bent point
// lies close enough to its place on the chord; put receives the bent
// points strictly between a and b, in order. Depth bounds the halving, so a
// net folded back on itself cannot make an endless list.
template <class Map, class Close, class Put>
void DivideBentEdge(const QPointF& a, const QPointF& b, const QPointF& ba, const QPointF& bb, const Map& map,
                    const Close& close, const Put& put, int depth)
{
    const QPointF mid = (a + b) / 2;
    const QPointF bm = map(mid);
    if (depth <= 0)
        return;
    bool straight = close(bm, (ba + bb) / 2);
    if (straight) {
        const QPointF q1 = map((3 * a + b) / 4), q3 = map((a + 3 * b) / 4);
        straight = close(q1, (3 * ba + bb) / 4) && close(q3, (ba + 3 * bb) / 4);
    }
    if (straight)
        return;
    DivideBentEdge(a, mid, ba, bm, map, close, put, depth - 1);
    put(bm);
    DivideBentEdge(mid, b, bm, bb, map, close, put, depth - 1);
}

} // namespace VorelGDI

#pragma once

#include <QPainterPath>

class V2DCurve;
class V2DPolyCurve;

namespace VorelGDI {

// Private to the graphics library: curves as Qt paths, for painting and for
// measuring strokes.
QPainterPath PathOf(const V2DCurve& curve);
// Every curve as a sub-path; open curves are closed too when closeOpen is set.
QPainterPath PathOf(const V2DPolyCurve& curves, bool closeOpen);
// The other way: one curve per sub-path, points rounded to whole units. A
// filled area's sub-paths are all closed (a fill closes them); otherwise a
// sub-path is closed when it ends where it began.
void CurvesOf(const QPainterPath& path, bool area, V2DPolyCurve& curves);

} // namespace VorelGDI

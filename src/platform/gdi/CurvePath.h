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

} // namespace VorelGDI

#pragma once

#include <QImage>
#include <QSize>

#include "platform/mfc/CRect.h"

namespace VorelGDI {
class CFill;
}

// The fill painted over a picture of that size as it paints over the
// bounds (in document units) it was made for, on white: gradients and
// bitmap fills show as they do on the page. An empty size gives no picture.
QImage RenderFillSample(const VorelGDI::CFill& fill, const QSize& size, const CRect& bounds);
// The transparency painted as black through it over white, as the fill
// sample above: the more opaque, the darker.
QImage RenderTransparencySample(const VorelGDI::CFill& transparency, const QSize& size, const CRect& bounds);

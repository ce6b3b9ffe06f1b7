/*
 * Paints the splitter bar in one pass: a flat face, two gradients that meet at the darkest point
 * in the middle, then the grip dots. The geometry is worked out once in terms of along and across,
 * and the two lambdas turn it into real coordinates for either orientation.
 */
#include "wizard/WizardSplitterHandle.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

#include "wizard/WizardSplitterCtrl.h"

namespace {
// The shade at the grip's middle, as a share of the button face.
constexpr int kShadePercent = 85;
constexpr int kDot = 2;
} // namespace

WizardSplitterHandle::WizardSplitterHandle(Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
{
}

void WizardSplitterHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(rect(), face);
    // Drawn as a vertical bar: along is its length, across its width.
    const bool vertical = orientation() == Qt::Horizontal;
    const int along = vertical ? height() : width();
    const int across = vertical ? width() : height();
    const int grip = std::min(along, int(WizardSplitterCtrl::kGripLength));
    const int gripStart = (along - grip) / 2;
    const int middle = gripStart + grip / 2;
    // The shading runs past the grip by a third of the bar. On a bar 300 long the grip starts at
    // 137, the middle is 150 and the shading covers 37 to 263.
    const int reach = along / 3;
    QColor shade = face;
    shade.setRed(face.red() * kShadePercent / 100);
    shade.setGreen(face.green() * kShadePercent / 100);
    shade.setBlue(face.blue() * kShadePercent / 100);
    const auto line = [vertical](int from, int to) {
        return vertical ? QLinearGradient(0, from, 0, to) : QLinearGradient(from, 0, to, 0);
    };
    const auto band = [vertical, across](int from, int to) {
        return vertical ? QRect(0, from, across, to - from) : QRect(from, 0, to - from, across);
    };
    QLinearGradient down = line(gripStart - reach, middle);
    down.setColorAt(0, face);
    down.setColorAt(1, shade);
    // Only the filled band is clipped to the bar; the gradient keeps its unclipped start. On a bar
    // 30 long it starts at -8, so the bar's end is already partly shaded.
    painter.fillRect(band(std::max(0, gripStart - reach), middle), down);
    QLinearGradient up = line(middle, gripStart + grip + reach);
    up.setColorAt(0, shade);
    up.setColorAt(1, face);
    painter.fillRect(band(middle, std::min(along, gripStart + grip + reach)), up);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    for (const int dot : WizardSplitterCtrl::GripDots(grip)) {
        const int at = gripStart + dot;
        const QPoint place = vertical ? QPoint(1, at) : QPoint(at, 1);
        // The two squares overlap in one pixel. The dark one is painted last and keeps it, leaving
        // the light one as an edge at the lower right.
        painter.fillRect(QRect(place + QPoint(1, 1), QSize(kDot, kDot)), light);
        painter.fillRect(QRect(place, QSize(kDot, kDot)), dark);
    }
}

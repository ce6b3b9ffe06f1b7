/*
 * Renders a fill into an off-screen image and wraps it as an icon. The fill's dynamic type picks
 * the picture, and a grey frame goes over whatever was drawn.
 */
#include "platform/ui/swatches/SwatchIcon.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/gdi/fills/CFillSolid.h"

namespace {

QColor ColourOfWord(DWORD word)
{
    return QColor(VorelGDI::GetRedOf(word), VorelGDI::GetGreenOf(word), VorelGDI::GetBlueOf(word));
}

} // namespace

QIcon MakeSwatchIcon(const VorelGDI::CFill& fill, int width, int height)
{
    // At least 1 by 1, since a QImage of zero size is null and can't be painted on.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRectF box(0, 0, image.width(), image.height());
    if (const auto* gradient = dynamic_cast<const VorelGDI::CFillGradient*>(&fill)) {
        const VorelGDI::ColourIntPairs& pairs = gradient->GetColourIntPairs();
        QLinearGradient line(box.topLeft(), box.topRight());
        for (int i = 0; i < pairs.GetCount(); ++i) {
            // Scales the pair's position to the 0 to 1 range that gradient stops need; the cast
            // keeps the division from truncating.
            const double at = pairs.GetPosition(i) / double(VorelGDI::ColourIntPairs::MaxPosition);
            if (fill.IsTransparency()) {
                const int level = pairs.GetLevelAt(pairs.GetPosition(i));
                // Level 0 shows white and 255 black; level 64 gives grey 191.
                line.setColorAt(at, QColor(255 - level, 255 - level, 255 - level));
            } else {
                line.setColorAt(at, ColourOfWord(pairs.GetRGBAt(pairs.GetPosition(i))));
            }
        }
        painter.fillRect(box, line);
    } else if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&fill)) {
        painter.fillRect(box, ColourOfWord(solid->GetColour().GetTintedRGB()));
    } else {
        // Neither cast matched, so there is no colour to show.
        painter.setPen(Qt::red);
        painter.drawLine(box.topLeft(), box.bottomRight());
    }
    painter.setPen(Qt::gray);
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so the frame
    // shrinks by one to keep its right and bottom edges in the image.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

/*
 * Measures art text by going through the renderer's runs and growing a box instead of painting.
 * The box starts as the column's own; runs that need outlines widen it by their glyph bounds, line
 * style and slant.
 */
#include "model/text/arttext/ArtTextBBox.h"

#include <cmath>

#include "model/text/arttext/ArtTextObject.h"
#include "platform/gdi/fonts/V2DOutlineTextScaled.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/layout/CColumn.h"

ArtTextBBox::ArtTextBBox(ArtTextObject* object) : ArtTextRenderer(object, nullptr, Kernel::CPtr<ColourScheme>())
{
    if (Story::CColumn* column = object ? object->GetArtColumn() : nullptr)
        box = column->GetBBox();
}

void ArtTextBBox::DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances)
{
    // Plain text stays inside the column box the measure started with.
    if (!NeedsOutlines() || advances.empty())
        return;
    // The outline carries the font's underline and strike-out bars.
    const VorelGDI::V2DOutlineTextScaled outline(GetGDIFont(), point, text, advances.data(), int(advances.size()),
                                                 glyphIndexRun);
    if (!outline.IsEmpty()) {
        // Rounded outwards so no part is lost: 10.3 to 20.2 becomes 10 to 21.
        const QRectF bounds = outline.GetBounds();
        RECT glyphs{LONG(std::floor(bounds.left())), LONG(std::floor(bounds.top())), LONG(std::ceil(bounds.right())),
                    LONG(std::ceil(bounds.bottom()))};
        CRect widened = lineStyle ? lineStyle->GetBBox(glyphs) : CRect(glyphs);
        widened.NormalizeRect();
        box |= widened;
    }
    const int slant = currentAtts ? currentAtts->Get(Story::GlyphInt::Slant) : 0;
    if (slant == 0)
        return;
    // Slant counts tenths of a degree: 100 means 10 degrees, so t is about 0.176 and a corner at y
    // = -1000 moves 176 to the left.
    const double t = std::tan(slant * M_PI / 1800.0);
    const CPoint corners[] = {{box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}};
    // Starting from the present edges means the slant can only widen the box, never narrow it.
    double left = box.left, right = box.right;
    for (const CPoint& corner : corners) {
        const double x = corner.x + corner.y * t;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    box.left = LONG(std::floor(left));
    box.right = LONG(std::ceil(right));
}

/*
 * Builds the outline of a capital "A" once, from the document's default glyph attributes, and then
 * scales it to whatever rectangle is being dragged. Build must succeed before Draw or GetBounds
 * gives anything; without an outline Draw does nothing and GetBounds is empty. Both use the font
 * height stored by Build as the unit of scale, so the drawn letter and its reported bounds match.
 */
#include "tools/place/ArtTextPreview.h"

#include <algorithm>
#include <cmath>

#include "document/DornelDoc.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/fonts/V2DOutlineTextScaled.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/layout/FontTypes.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"

namespace {
// RGB(0, 0, 255) as the graphics layer stores colours.
constexpr DWORD kPreviewColour = 0xFF0000;
} // namespace

ArtTextPreview::ArtTextPreview() = default;
ArtTextPreview::~ArtTextPreview() = default;

bool ArtTextPreview::Build(DornelDoc* document)
{
    // The old outline goes first, so a failed build leaves the preview empty rather than showing
    // the letter of an earlier font.
    Clear();
    Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    Story::CStyleSheet* styles = root ? root->GetStyleSheet() : nullptr;
    if (!styles)
        return false;
    const Kernel::CPtr<const Story::CGlyphAtts> atts =
        styles->ResolveGlyphAtts(styles->GetDefaultParaStyleName(), styles->GetDefaultCharStyleName());
    if (!atts)
        return false;
    const Story::FontRequest request = Story::FontRequest::FromAtts(*atts);
    LOGFONT font;
    // A negative lfHeight asks for the height of the em and not of the cell. The minimum of 1
    // avoids 0, which would mean a default height and would also leave nothing to divide by in
    // GetBounds.
    font.lfHeight = -LONG(std::max(1, request.size));
    font.lfWeight = request.weight;
    font.lfItalic = request.italic ? 1 : 0;
    font.lfFaceName = CString(request.face);
    m_nFontHeight = int(std::abs(font.lfHeight));
    const VorelGDI::CGDIFont gdiFont(font);
    const int advance = gdiFont.GetCharAdvance(U'A');
    m_pOutline =
        std::make_unique<VorelGDI::V2DOutlineTextScaled>(gdiFont, POINT{0, 0}, CString(u"A"), &advance, 1, false);
    return true;
}

void ArtTextPreview::Clear()
{
    // The font height keeps its old value, so m_pOutline is what tells whether a preview exists.
    m_pOutline.reset();
}

CRect ArtTextPreview::GetBounds(const CRect& rect) const
{
    if (!m_pOutline || m_nFontHeight <= 0)
        return CRect();
    // Example: a rectangle 200 high and a font height of 100 give a scale of 2, so an outline top
    // of -70 lands 140 above the rectangle's bottom. Rounding goes outwards on all four sides, so
    // the bounds never cut into the letter.
    const double scale = double(rect.Height()) / m_nFontHeight;
    const QRectF box = m_pOutline->GetBounds();
    return CRect(int(std::floor(rect.left + box.left() * scale)), int(std::floor(rect.bottom + box.top() * scale)),
                 int(std::ceil(rect.left + box.right() * scale)), int(std::ceil(rect.bottom + box.bottom() * scale)));
}

void ArtTextPreview::Draw(VorelGDI::CRenderContextStack& surface, const CRect& rect) const
{
    if (!m_pOutline || m_nFontHeight <= 0 || rect.Height() <= 0)
        return;
    // The letter's em square, its baseline at the origin, onto the
    // rectangle's height standing on its bottom edge.
    const int h = m_nFontHeight;
    // The target is a square with the rectangle's height as its side, so a wide or narrow drag
    // doesn't distort the letter. With left 10, bottom 300 and height 200, the baseline origin
    // goes to (10, 300) and the top of the em to y 100.
    const V2DLtGeneral place(RECT{rect.left, rect.bottom - rect.Height(), rect.left + rect.Height(), rect.bottom},
                             RECT{0, -h, h, 0});
    surface.PushWorldTransform(place);
    surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, kPreviewColour));
    surface.PushBrush(VorelGDI::CFillNone());
    surface.DrawOutline(*m_pOutline);
    // The pops mirror the pushes in reverse order and leave the surface's state as it was.
    surface.PopBrush();
    surface.PopPen();
    surface.PopWorldTransform();
}

#include "dialogs/photo/CDialogPrintRenderer.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "dialogs/photo/PhotoVariants.h"
#include "model/DrawObject.h"
#include "model/pictures/BitmapObject.h"
#include "platform/common/printing/VCBasePrinter.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"

using VorelGDI::CRenderContextStack;

namespace {

LOGFONT FontOfHeight(const CRenderContextStack& context, int height)
{
    LOGFONT font = context.GetFont();
    font.lfHeight = height;
    return font;
}

// One line in the current font from the top of its cell, as laid-out text
// so that a printer gets letters rather than shapes.
void TextLine(CRenderContextStack& context, CPoint at, const CString& text, bool centred)
{
    const VorelGDI::CGDIFont measured(context.GetFont());
    std::vector<int> advances;
    int wide = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        advances.push_back(measured.GetCharAdvance(char32_t(text.GetAt(i))));
        wide += advances.back();
    }
    if (centred)
        at.x -= wide / 2;
    context.ExtTextOut(at, text, advances.data(), int(advances.size()), nullptr, 0, false);
}

} // namespace

CDialogPrintRenderer::CDialogPrintRenderer(std::vector<CBrightnessContrastParams> variants, DrawObject& picture,
                                           const VCBasePrinter& printer, const CRect& region, int brightnessOffset,
                                           int contrastOffset)
    : m_variants(std::move(variants)), m_rPicture(picture), m_rPrinter(printer), m_rcRegion(region),
      m_nBrightnessOffset(brightnessOffset), m_nContrastOffset(contrastOffset)
{
}

CString CDialogPrintRenderer::PictureFileName(DrawObject& picture)
{
    auto* bitmap = dynamic_cast<BitmapObject*>(&picture);
    VorelGDI::BitmapResource* resource = bitmap ? bitmap->GetBitmapResource() : nullptr;
    return resource ? resource->GetFileName() : CString();
}

CString CDialogPrintRenderer::PictureFileTitle(DrawObject& picture)
{
    return CString(QFileInfo(PictureFileName(picture).ToQString()).completeBaseName());
}

CRect CDialogPrintRenderer::SourceOf(DrawObject& picture, const CRect& region)
{
    CRect box = picture.GetWorldBBox();
    box.NormalizeRect();
    if (region.IsRectEmpty())
        return box;
    CRect cut;
    CRect wanted(region);
    wanted.NormalizeRect();
    // A region off the picture shows the whole picture.
    return cut.IntersectRect(box, wanted) ? cut : box;
}

void CDialogPrintRenderer::DrawPicture(CRenderContextStack& context, DrawObject& picture, const CRect& source,
                                       const CRect& target, const CBrightnessContrastParams& adjustment)
{
    if (source.Width() <= 0 || source.Height() <= 0 || target.Width() <= 0 || target.Height() <= 0)
        return;
    const double sx = double(target.Width()) / source.Width();
    const double sy = double(target.Height()) / source.Height();
    context.PushWorldTransform(
        V2DLtGeneral(sx, 0, 0, sy, target.left - source.left * sx, target.top - source.top * sy));
    context.PushClipArea(RECT{source.left, source.top, source.right, source.bottom});
    context.PushImageAdjustments(adjustment);
    context.PushWorldTransform(picture.GetWorldTransform());
    picture.Render(context);
    context.PopWorldTransform();
    context.PopImageAdjustments();
    context.PopClipArea();
    context.PopWorldTransform();
}

int CDialogPrintRenderer::VariantCount() const
{
    return std::min(int(m_variants.size()), kMaxVariants);
}

CBrightnessContrastParams CDialogPrintRenderer::VariantWithOffsets(int variant) const
{
    return PhotoVariants::Offset(m_variants[std::size_t(variant)], m_nBrightnessOffset, m_nContrastOffset);
}

CString CDialogPrintRenderer::GetLabel(int variant) const
{
    const CBrightnessContrastParams shown = VariantWithOffsets(variant);
    CString label;
    label.Format(LoadResString(IDS_LABEL), shown.GetBrightness(), shown.GetContrast());
    return label;
}

CString CDialogPrintRenderer::GetHeading() const
{
    CString heading;
    heading.Format(LoadResString(IDS_HEADING), PictureFileTitle(m_rPicture));
    return heading;
}

CRect CDialogPrintRenderer::GridArea() const
{
    CRect area = m_rPrinter.GetPrintableRect(CRenderContextStack::UnitsPerInch);
    area.NormalizeRect();
    // The heading takes two lines of its font.
    area.top += 2 * kHeadingFont;
    return area;
}

double CDialogPrintRenderer::ScaleFor(int columns) const
{
    const int count = VariantCount();
    const CRect source = SourceOf(m_rPicture, m_rcRegion);
    if (count <= 0 || columns <= 0 || source.Width() <= 0 || source.Height() <= 0)
        return 0;
    const int rows = (count + columns - 1) / columns;
    const CRect area = GridArea();
    const double wide = area.Width() - double(columns - 1) * kColumnGap;
    const double high = area.Height() - double(rows - 1) * kRowGap - double(rows) * kLabelHeight;
    if (wide <= 0 || high <= 0)
        return 0;
    return std::min(wide / (double(columns) * source.Width()), high / (double(rows) * source.Height()));
}

int CDialogPrintRenderer::GetColumns() const
{
    // One column's best fit, then more columns while they give a larger
    // picture.
    int columns = 1;
    while (columns < VariantCount() && ScaleFor(columns + 1) > ScaleFor(columns))
        ++columns;
    return columns;
}

std::vector<CRect> CDialogPrintRenderer::GetCells() const
{
    std::vector<CRect> cells;
    const int columns = GetColumns();
    const double scale = ScaleFor(columns);
    if (scale <= 0)
        return cells;
    const CRect source = SourceOf(m_rPicture, m_rcRegion);
    const CRect area = GridArea();
    // Rounded down, so that the last row and column stay on the paper.
    const int wide = int(std::floor(source.Width() * scale));
    const int high = int(std::floor(source.Height() * scale));
    for (int i = 0; i < VariantCount(); ++i) {
        const int left = area.left + (i % columns) * (wide + kColumnGap);
        const int top = area.top + (i / columns) * (high + kLabelHeight + kRowGap);
        cells.emplace_back(left, top, left + wide, top + high);
    }
    return cells;
}

void CDialogPrintRenderer::Render(CRenderContextStack& context, const CRect& /*paper*/)
{
    const CRect printable = m_rPrinter.GetPrintableRect(CRenderContextStack::UnitsPerInch);
    VorelGDI::CFillSolid black(0x000000);
    context.PushBrush(black);
    context.PushFont(FontOfHeight(context, kHeadingFont));
    TextLine(context, CPoint(printable.left, printable.top), GetHeading(), false);
    TextLine(context, CPoint(printable.left, printable.top + kHeadingFont), LoadResString(IDS_LEGEND), false);
    context.PopFont();
    const CRect source = SourceOf(m_rPicture, m_rcRegion);
    const std::vector<CRect> cells = GetCells();
    context.PushFont(FontOfHeight(context, kLabelHeight));
    for (int i = 0; i < int(cells.size()); ++i) {
        const CBrightnessContrastParams adjustment = VariantWithOffsets(i);
        DrawPicture(context, m_rPicture, source, cells[std::size_t(i)], adjustment);
        TextLine(context, CPoint(cells[std::size_t(i)].CenterPoint().x, cells[std::size_t(i)].bottom), GetLabel(i),
                 true);
    }
    context.PopFont();
    context.PopBrush();
}

#pragma once

#include <vector>

#include "platform/gdi/render/CRenderer.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/raster/CBrightnessContrastParams.h"

class DrawObject;
class VCBasePrinter;

// The photo wizard's test sheet: under a heading, a grid of the picture
// drawn with each variant's brightness and contrast and its values printed
// under it, in page units of 1/72000 inch on the printer's paper.
class CDialogPrintRenderer : public VorelGDI::CRenderer
{
public:
    static constexpr UINT IDS_LABEL = 4585;
    static constexpr UINT IDS_HEADING = 4587;
    static constexpr UINT IDS_LEGEND = 4588;
    static constexpr int kHeadingFont = 10000;
    static constexpr int kColumnGap = 7200;
    static constexpr int kRowGap = 24000;
    static constexpr int kLabelHeight = 8000;
    static constexpr int kMaxVariants = 24;

    // Offsets are added to every variant (the coarse choice on the fine
    // sheet); an empty region means the whole picture.
    CDialogPrintRenderer(std::vector<CBrightnessContrastParams> variants, DrawObject& picture,
                         const VCBasePrinter& printer, const CRect& region, int brightnessOffset,
                         int contrastOffset);

    void Render(VorelGDI::CRenderContextStack& context, const CRect& paper) override;

    // Where each variant's picture goes on the sheet, in order.
    std::vector<CRect> GetCells() const;
    int GetColumns() const;
    // "B=%d, C=%d" of variant n with the offsets.
    CString GetLabel(int variant) const;
    CString GetHeading() const;

    // The full name of the picture's file, empty for a picture without one;
    // the title is the name without its folder and extension.
    static CString PictureFileName(DrawObject& picture);
    static CString PictureFileTitle(DrawObject& picture);
    // The part of the picture a variant shows: the region within the
    // picture's box, or the whole box.
    static CRect SourceOf(DrawObject& picture, const CRect& region);
    // The picture's source part drawn into the target rectangle, cut to it,
    // with the brightness and contrast; the object's own settings stand.
    static void DrawPicture(VorelGDI::CRenderContextStack& context, DrawObject& picture, const CRect& source,
                            const CRect& target, const CBrightnessContrastParams& adjustment);

private:
    CBrightnessContrastParams VariantWithOffsets(int variant) const;
    int VariantCount() const;
    // The grid's area below the heading.
    CRect GridArea() const;
    // The picture's scale with that many columns; 0 when they do not fit.
    double ScaleFor(int columns) const;

    std::vector<CBrightnessContrastParams> m_variants;
    DrawObject& m_rPicture;
    const VCBasePrinter& m_rPrinter;
    CRect m_rcRegion;
    int m_nBrightnessOffset;
    int m_nContrastOffset;
};

// The render context's colour passes for pictures, its sub-sampling and
// raster questions, and the PostScript pass-through it does not offer.
#include "platform/gdi/render/CRenderContextStack.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QImage>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CColourAttributes.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/bitmaps/IImageAdjustments.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

// Keeps a stack of colour changes and runs pictures and single colours through it. Each Push
// method fills one ColourPass and adds it on top, and the matching Pop must come in reverse order,
// since PopColourPass checks the kind. ApplyColourPasses and MapColour walk the stack from the
// newest pass to the oldest, each pass working on the result of the one before. The remaining
// methods answer the sub-sampling and resolution questions and decline direct output.
struct CRenderContextStack::ColourPass
{
    // Selects the branch in Apply and so which of the fields below is read; the others keep their
    // defaults.
    enum Kind
    {
        ReColour,
        Shade,
        Mapper,
        ColourAttributes,
        Transparency,
        Adjustments
    };
    Kind kind = ReColour;
    DWORD colour = 0;
    int shade = 0;
    CColourMapper mapper;
    CColourAttributes attributes;
    CTransparencyAttributes transparency;
    // Not owned: the object handed to PushImageAdjustments must outlive its pass on the stack.
    const IImageAdjustments* adjustments = nullptr;

    // The pass over straight ARGB pixels.
    void Apply(QImage& image) const;
};

namespace {

// The colour word carries no alpha, which is why PixelOf takes it as a separate argument.
DWORD WordOf(QRgb pixel)
{
    return MakeColourWord(BYTE(qRed(pixel)), BYTE(qGreen(pixel)), BYTE(qBlue(pixel)));
}

QRgb PixelOf(DWORD word, int alpha)
{
    return qRgba(GetRedOf(word), GetGreenOf(word), GetBlueOf(word), alpha);
}

// Reads each row as 32-bit pixels, so the image must be in a 32-bit format such as the ARGB32 its
// callers convert to.
template <class Change> void ForEachPixel(QImage& image, const Change& change)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = change(row[x]);
    }
}

// Moves a channel from start towards 255 by luminance, rounded: start 100 with luminance 128 gives
// 100 + (155 * 128 + 127) / 255 = 178. Luminance 0 gives start itself, 255 gives 255.
int Blend(int start, int luminance)
{
    return start + ((255 - start) * luminance + 127) / 255;
}

} // namespace

void CRenderContextStack::ColourPass::Apply(QImage& image) const
{
    switch (kind) {
    case ReColour: {
        const int r = GetRedOf(colour), g = GetGreenOf(colour), b = GetBlueOf(colour);
        ForEachPixel(image, [&](QRgb p) {
            // The weights add up to 1000 and the 500 rounds, so a grey keeps its value. Black
            // therefore becomes the pass colour, white stays white.
            const int y = (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p) + 500) / 1000;
            return qRgba(Blend(r, y), Blend(g, y), Blend(b, y), qAlpha(p));
        });
        break;
    }
    case Shade:
        ForEachPixel(image, [&](QRgb p) { return PixelOf(CColour::GetTintedRGB(WordOf(p), shade), qAlpha(p)); });
        break;
    case Mapper:
        ForEachPixel(image, [&](QRgb p) { return PixelOf(mapper.MapRGB(WordOf(p)), qAlpha(p)); });
        break;
    case ColourAttributes: {
        // A channel's result depends on its value alone, so 256 calls serve a picture of any size,
        // and red, green and blue share the table.
        std::array<uchar, 256> table{};
        for (int v = 0; v < 256; ++v)
            table[size_t(v)] = attributes.Apply(BYTE(v));
        ForEachPixel(image, [&](QRgb p) {
            return qRgba(table[size_t(qRed(p))], table[size_t(qGreen(p))], table[size_t(qBlue(p))], qAlpha(p));
        });
        break;
    }
    case Transparency: {
        const bool keyed = transparency.HasTransparencyColour();
        const DWORD key = transparency.GetTransparencyColour();
        const int opacity = transparency.GetOpacity();
        ForEachPixel(image, [&](QRgb p) {
            // The key is compared with the colour as passes pushed later have left it, because
            // those have already run. Alpha plays no part in the match.
            if (keyed && WordOf(p) == key)
                return qRgba(qRed(p), qGreen(p), qBlue(p), 0);
            // Scales the alpha already there, rounded: alpha 100 at opacity 128 gives (12800 +
            // 127) / 255 = 50.
            return qRgba(qRed(p), qGreen(p), qBlue(p), (qAlpha(p) * opacity + 127) / 255);
        });
        break;
    }
    case Adjustments:
        adjustments->AdjustImage(image);
        break;
    }
}

void CRenderContextStack::PushColourPass(std::shared_ptr<const ColourPass> pass)
{
    m_colourPasses.push_back(std::move(pass));
}

// Removes the newest pass only if it is of the given kind; an empty stack or another kind goes to
// ThrowUnbalanced, with what naming the pass.
void CRenderContextStack::PopColourPass(int kind, const char16_t* what)
{
    if (m_colourPasses.empty() || m_colourPasses.back()->kind != kind)
        ThrowUnbalanced(what);
    m_colourPasses.pop_back();
}

void CRenderContextStack::PushReColour(DWORD colour)
{
    auto pass = std::make_shared<ColourPass>();
    pass->kind = ColourPass::ReColour;
    // Keeps the three colour bytes and drops the top one: 0x02336699 becomes 0x336699.
    pass->colour = colour & 0xFFFFFF;
    PushColourPass(std::move(pass));
}

void CRenderContextStack::PopReColour()
{
    PopColourPass(ColourPass::ReColour, u"re-colour");
}

void CRenderContextStack::PushShade(int shade)
{
    // Checked before anything is pushed, so after the exception the stack is unchanged and no
    // PopShade is due.
    if (shade < CFill::MinShade || shade > CFill::MaxShade)
        throw CInvalidArgException(u"shade out of range");
    auto pass = std::make_shared<ColourPass>();
    pass->kind = ColourPass::Shade;
    pass->shade = shade;
    PushColourPass(std::move(pass));
}

void CRenderContextStack::PopShade()
{
    PopColourPass(ColourPass::Shade, u"shade");
}

void CRenderContextStack::PushColourMapper(const CColourMapper& mapper)
{
    auto pass = std::make_shared<ColourPass>();
    pass->kind = ColourPass::Mapper;
    pass->mapper = mapper;
    PushColourPass(std::move(pass));
}

void CRenderContextStack::PopColourMapper()
{
    PopColourPass(ColourPass::Mapper, u"colour mapper");
}

void CRenderContextStack::PushColourAttributes(const CColourAttributes& attributes)
{
    auto pass = std::make_shared<ColourPass>();
    pass->kind = ColourPass::ColourAttributes;
    pass->attributes = attributes;
    PushColourPass(std::move(pass));
}

void CRenderContextStack::PopColourAttributes()
{
    PopColourPass(ColourPass::ColourAttributes, u"colour attributes");
}

void CRenderContextStack::PushTransparencyAttributes(const CTransparencyAttributes& attributes)
{
    auto pass = std::make_shared<ColourPass>();
    pass->kind = ColourPass::Transparency;
    pass->transparency = attributes;
    PushColourPass(std::move(pass));
}

void CRenderContextStack::PopTransparencyAttributes()
{
    PopColourPass(ColourPass::Transparency, u"transparency attributes");
}

void CRenderContextStack::PushImageAdjustments(const IImageAdjustments& adjustments)
{
    auto pass = std::make_shared<ColourPass>();
    pass->kind = ColourPass::Adjustments;
    pass->adjustments = &adjustments;
    PushColourPass(std::move(pass));
}

void CRenderContextStack::PopImageAdjustments()
{
    PopColourPass(ColourPass::Adjustments, u"image adjustments");
}

QImage CRenderContextStack::ApplyColourPasses(const QImage& image, bool transparent) const
{
    // The passes need straight colour values, as premultiplied ones would look darker wherever
    // alpha is below 255. For an opaque picture the detour through RGB32 discards stray alpha, so
    // every pixel starts at 255.
    QImage straight = transparent ? image.convertToFormat(QImage::Format_ARGB32)
                                  : image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    // Newest first: with a re-colour pushed and then a shade, the shade runs first and the
    // re-colour sees its result.
    for (auto pass = m_colourPasses.rbegin(); pass != m_colourPasses.rend(); ++pass)
        (*pass)->Apply(straight);
    return straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QColor CRenderContextStack::MapColour(const QColor& colour) const
{
    if (!colour.isValid() || m_colourPasses.empty())
        return colour;
    // A one-pixel image sends the colour through the same code as pictures, so a fill and a
    // picture of equal colour stay equal. Adjustments must therefore cope with a 1 x 1 image.
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.setPixel(0, 0, colour.rgba());
    for (auto pass = m_colourPasses.rbegin(); pass != m_colourPasses.rend(); ++pass)
        (*pass)->Apply(pixel);
    return QColor::fromRgba(pixel.pixel(0, 0));
}

// Leaves empty paints and gradients as they are; only a plain colour is mapped.
void CRenderContextStack::MapPaintColour(Paint& paint) const
{
    if (m_colourPasses.empty() || paint.none || paint.gradient)
        return;
    paint.colour = MapColour(paint.colour);
    // The pen holds its own colour and would otherwise still draw with the unmapped one.
    if (paint.qpen)
        paint.qpen->setColor(paint.colour);
}

bool CRenderContextStack::AllowSubsampled() const
{
    // Print mode and mode 3 refuse sub-sampling even when the flag allows it.
    const int mode = GetDrawMode();
    return m_bAllowSubsampled && mode != DrawModePrint && mode != 3;
}

int CRenderContextStack::GetRasterDpi() const
{
    const V2DLtBase::Matrix m = m_view.GetMatrix();
    // The length of a horizontal unit after the view transform, so rotation does not change it:
    // m11 = 0.03 and m21 = 0.04 give 0.05. The vertical scale is not considered.
    const double perUnit = std::hypot(m.m11, m.m21);
    // At least 1, even for a view that shrinks the unit to nothing, so callers can divide by the
    // result.
    return std::max(1, int(std::lround(perUnit * UnitsPerInch)));
}

bool CRenderContextStack::OutputDataDirect(const QByteArray& data, const RECT& rect, const RECT& bbox)
{
    (void)data, (void)rect, (void)bbox;
    // False reports that nothing was output, whatever the data.
    return false;
}

bool CRenderContextStack::OutputFileDirect(const CString& path, bool postScriptOnly, ULONGLONG offset,
                                           ULONGLONG length, const RECT& rect, const RECT& bbox)
{
    (void)path, (void)postScriptOnly, (void)offset, (void)length, (void)rect, (void)bbox;
    return false;
}

} // namespace VorelGDI

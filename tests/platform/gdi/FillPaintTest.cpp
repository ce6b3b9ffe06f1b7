/*
 * Paints through a CBitmapRC with fill, transparency and line-style classes defined here, then
 * reads the stored pixels back. A fill gives its colour in GetPaint, a transparency its level in
 * GetOpacity and a line style its pen in GetLinePaint. The fills and transparencies return
 * existing Kind values, so what shows up in the pixels comes from those overrides. Subclasses that
 * leave them out must make PushBrush and PushPen throw without leaving anything pushed.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/gdi/lines/LinePaint.h"
#include "platform/mfc/CException.h"

using namespace VorelGDI;

namespace {

// One 96-dpi pixel in document units.
constexpr int Px = 750;

// Kinds the render context has never heard of: each describes its own
// paint, so the context needs no change for them.
class TealFill : public CFill
{
public:
    Kind GetKind() const override { return Kind::Solid; }
    TealFill* Clone() const override { return new TealFill(*this); }
    void GetPaint(FillPaint& paint, const PaintOpacity& opacity) const override
    {
        // The transparency's level is already in opacity when the fill is asked, so the fill only
        // has to use it as its alpha: under FifthTransparency this colour is (0, 128, 128, 51).
        paint.colour = QColor(0, 128, 128, opacity.level);
    }
};

class FifthTransparency : public CFill
{
public:
    Kind GetKind() const override { return Kind::TransparencyFlat; }
    FifthTransparency* Clone() const override { return new FifthTransparency(*this); }
    bool IsTransparency() const override { return true; }
    // 51 is a fifth of 255, so the expected alphas below are whole numbers.
    void GetOpacity(PaintOpacity& opacity) const override { opacity.level = 51; }
};

class DashedStyle : public CLineStyle
{
public:
    DashedStyle() : CLineStyle(Px) {}
    DashedStyle* Clone() const override { return new DashedStyle(*this); }
    void GetLinePaint(LinePaint& paint) const override
    {
        // The base class describes the pen first and only the pattern is changed afterwards. In
        // the other order the base call could overwrite the dash style.
        CLineStyle::GetLinePaint(paint);
        paint.style = Qt::DashLine;
    }

protected:
    int GetDefaultWidth() const override { return Px; }
};

// Kinds that say nothing about how they paint.
class MuteFill : public CFill
{
public:
    Kind GetKind() const override { return Kind::Solid; }
    MuteFill* Clone() const override { return new MuteFill(*this); }
};

class MuteTransparency : public CFill
{
public:
    Kind GetKind() const override { return Kind::TransparencyFlat; }
    MuteTransparency* Clone() const override { return new MuteTransparency(*this); }
    bool IsTransparency() const override { return true; }
};

// Reads the word exactly as the bitmap stores it, with the colour still multiplied by its alpha;
// QImage::pixel would undo that for a premultiplied image. Neither x nor y is checked against the
// size.
QRgb Stored(const CBitmapRC& rc, int x, int y)
{
    return reinterpret_cast<const QRgb*>(rc.GetBitmap()->GetImage().constScanLine(y))[x];
}

} // namespace

TEST(FillPaint, NewKindsPaintThroughTheirOwnDescription)
{
    struct Case
    {
        const char* what;
        const CFill& transparency;
        int alpha;
    };
    const FifthTransparency fifth;
    const Case cases[] = {
        {"opaque", CTransparency::GetNull(), 255},
        {"at a transparency of a new kind", fifth, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBitmapRC rc(4, 4, 32, true);
        // The TealFill is a temporary that is gone before Rectangle draws, so PushBrush has to
        // take what it needs during the call.
        rc.PushBrush(TealFill(), c.transparency);
        rc.Rectangle(CRect(0, 0, 4 * Px, 4 * Px));
        const QRgb pixel = Stored(rc, 1, 1);
        EXPECT_EQ(qAlpha(pixel), c.alpha);
        // The stored green is scaled by the alpha: 128 * 51 / 255 = 25.6, so 25 and 26 both pass.
        EXPECT_NEAR(qGreen(pixel), 128 * c.alpha / 255.0, 1);
        EXPECT_EQ(qRed(pixel), 0);
    }
    // The transparency of a new kind scales a known fill's colour too.
    CBitmapRC rc(4, 4, 32, true);
    rc.PushBrush(CFillSolid(0x0000FF), fifth);
    rc.Rectangle(CRect(0, 0, 4 * Px, 4 * Px));
    EXPECT_EQ(qAlpha(Stored(rc, 2, 2)), 51);
}

TEST(FillPaint, NewLineStyleStrokesInItsOwnPattern)
{
    CBitmapRC rc(40, 5, 32, true);
    rc.PushPen(CFillSolid(0x000000), CTransparency::GetNull(), DashedStyle());
    // The line runs at y = 2.5 pixels, the middle of row 2, so a pen one pixel wide covers that
    // row and no other.
    const POINT line[] = {{0, 2 * Px + Px / 2}, {40 * Px, 2 * Px + Px / 2}};
    rc.Polyline(line, 2);
    int inked = 0;
    for (int x = 0; x < 40; ++x)
        inked += qAlpha(Stored(rc, x, 2)) > 128 ? 1 : 0;
    // Dashes and gaps, where a solid style inks the whole row.
    EXPECT_GT(inked, 10);
    // An unbroken line would ink all 40 pixels. The wide bounds leave the exact dash and gap
    // lengths open.
    EXPECT_LT(inked, 35);

    CBitmapRC solid(40, 5, 32, true);
    solid.PushPen(CFillSolid(0x000000), CTransparency::GetNull(), CLineStyleSolid(Px));
    solid.Polyline(line, 2);
    for (int x = 0; x < 40; ++x)
        EXPECT_GT(qAlpha(Stored(solid, x, 2)), 128) << x;
}

TEST(FillPaint, KindsWithoutAPaintAreRefused)
{
    const MuteFill muteFill;
    const MuteTransparency muteTransparency;
    const TealFill teal;
    struct Case
    {
        const char* what;
        const CFill& fill;
        const CFill& transparency;
    };
    // Each row pairs one mute object with one that can paint, so a throw can only be put down to
    // the mute one.
    const Case cases[] = {
        {"fill", muteFill, CTransparency::GetNull()},
        {"transparency", teal, muteTransparency},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBitmapRC rc(2, 2);
        EXPECT_THROW(rc.PushBrush(c.fill, c.transparency), CInvalidArgException);
        EXPECT_THROW(rc.PushPen(c.fill, c.transparency, CLineStyleSolid()), CInvalidArgException);
        // Nothing was pushed.
        EXPECT_THROW(rc.PopBrush(), CInvalidArgException);
        // Popping with nothing pushed throws, which is how the test sees that the refused push
        // left no entry behind.
        EXPECT_THROW(rc.PopPen(), CInvalidArgException);
    }
}

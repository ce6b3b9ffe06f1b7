/*
 * Exercises text frames whose outline is a quick shape picked by a type number: the derived
 * curves, ports and wrap shapes, then copies, stored records, descriptions and drawn pixels. Most
 * tests hang a frame on a chain, choose its shape with SetShape and read back what the frame
 * derived from the shape and its own size. Where text counts, the story text is set and laid out
 * before line rectangles or pictures are taken. Expected values come from a second source where
 * there is one, such as the shape's own connection points, arithmetic on the size or a golden
 * picture.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "platform/mfc/StringFormat.h"
#include "../GoldenImage.h"
#include "OutlineFrameTestSupport.h"
#include "model/ModelServices.h"
#include "model/connect/Port.h"
#include "model/shapes/ShapedFramePreviewObject.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/geom/V2DQuickShapesLibrary.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "support/RoundTrip.h"

using namespace OutlineFrameTests;

namespace {

// Type numbers handed to SetShape. Type 0 is the rectangle, which does have a shape and a corner
// parameter, so it must not be confused with kNoShape.
constexpr int kEllipse = 1;
constexpr int kStar = 2;

// Finds the first wrap shape marked as a column, the one that bounds the frame's own text. The
// pointer is borrowed from the frame's list, so ask again after the wrap shapes are made anew.
const Story::CWrapShape* OutlineShape(const Frame& frame)
{
    for (const auto& shape : frame.GetWrapShapes())
        if (shape->IsColumn())
            return shape.get();
    // A frame without a shape ends up here, and the tests use the null to tell the two kinds
    // apart.
    return nullptr;
}


} // namespace

// Being plain takes both type 0 and a corner parameter of 0. A new rectangle starts with 50, so it
// stays shaped until the changed parameter is handed back through SetShapeParam.
TEST(ShapedFrameTest, ANewRectangleShapeHasShapedCornersUntilItsParameterIsZero)
{
    Chain chain;
    auto* frame = chain.Add(new ShapedFrame);
    EXPECT_EQ(frame->GetShapeType(), ShapedFrame::kNoShape);
    frame->SetShape(0, nullptr);
    ASSERT_TRUE(frame->GetShape());
    ASSERT_GT(frame->GetShapeParamCount(), 0);
    EXPECT_EQ(frame->GetShapeParam(0).GetValue(), 50);
    EXPECT_FALSE(frame->IsPlainRectangle());
    V2DQuickShapeParam corner = frame->GetShapeParam(0);
    corner.SetValue(0);
    frame->SetShapeParam(0, corner);
    EXPECT_TRUE(frame->IsPlainRectangle());
    // Only the rectangle can be plain.
    frame->SetShape(kEllipse, nullptr);
    EXPECT_FALSE(frame->IsPlainRectangle());
}

// A plain rectangle is exported as a picture with its text written over it
// as HTML; the picture asked for without text (context flag 8) is that of
// the same frame holding no text.
TEST(ShapedFrameTest, APictureWithoutTextLeavesTheTextOut)
{
    constexpr DWORD kNoText = 8;
    Chain chain;
    auto* frame = chain.Add(new ShapedFrame, CSize(100 * kPx, 60 * kPx));
    frame->SetShape(0, nullptr);
    V2DQuickShapeParam corner = frame->GetShapeParam(0);
    corner.SetValue(0);
    frame->SetShapeParam(0, corner);
    ASSERT_TRUE(frame->IsPlainRectangle());
    StyleForPicture(*frame, 0xE0FFE8, 0x206020, CString(u"Words drawn once, in the page's HTML."));
    chain.layout->FullUpdate();
    // Pictures are taken 8 pixels larger each way than the frame, so 100 by 60 becomes 108 by 68.
    const QImage withText = Draw(*frame, 108, 68);
    const QImage withoutText = Draw(*frame, 108, 68, 1, kNoText);
    // The same fill and line colours with an empty string leave the text as the one thing that can
    // differ. The layout must be updated again, or the old lines would still be there to draw.
    StyleForPicture(*frame, 0xE0FFE8, 0x206020, CString());
    chain.layout->FullUpdate();
    const QImage empty = Draw(*frame, 108, 68);
    EXPECT_EQ(CountDifferingPixels(withoutText, empty, 0), 0);
    // Guards the check above: if text were never drawn at all, the other two pictures would match
    // and prove nothing.
    EXPECT_GT(CountDifferingPixels(withText, empty, 8), 20);
}

// The wrap shape, the outline and the shape curve must agree: a frame has all three or none of
// them.
TEST(ShapedFrameTest, WithoutAShapeTheFrameIsARectangleWithNoPortsOrOutline)
{
    const VorelGDI::CFillSolid fill(0x3050A0);
    struct Case
    {
        const char* name;
        int type;
        bool cornerFilled;
        bool outline;
    };
    const Case cases[] = {{"no shape", ShapedFrame::kNoShape, true, false}, {"an ellipse", kEllipse, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain;
        auto* frame = chain.Add(new ShapedFrame, CSize(40 * kPx, 40 * kPx));
        frame->SetShape(c.type, nullptr);
        frame->SetBrushFill(&fill);
        EXPECT_EQ(OutlineShape(*frame) != nullptr, c.outline);
        V2DPolyPolyCurve outline;
        frame->GetOutline(outline);
        EXPECT_EQ(outline.GetCount() > 0, c.outline);
        V2DPolyCurve shapeCurve;
        frame->GetShapeCurve(shapeCurve);
        EXPECT_EQ(shapeCurve.GetCount() > 0, c.outline);
        const QImage image = Draw(*frame, 48, 48);
        // The colour word holds red in its low byte, so 0x3050A0 is seen as red A0, green 50, blue
        // 30.
        EXPECT_EQ(image.pixel(24, 24), qRgb(0xA0, 0x50, 0x30));
        // Tells a rectangle from an ellipse by one pixel near the corner. It lies 18 pixels left
        // of and above the middle at (24, 24), about 25 away, which is beyond the ellipse's radius
        // of 20 but inside the 40 pixel square.
        EXPECT_EQ(image.pixel(6, 6) == qRgb(0xA0, 0x50, 0x30), c.cornerFilled);
    }
}

TEST(ShapedFrameTest, PortsAreTheShapesConnectionPoints)
{
    Chain chain;
    auto* frame = chain.Add(new ShapedFrame, CSize(40000, 20000));
    frame->SetShape(kStar, nullptr);
    V2DArrayPoint expected;
    // Asks the shape itself for its points in a rectangle of the frame's size. The ports must
    // match them in number and in order, since they are compared index by index.
    frame->GetShape()->GetConnectionPoints(expected, RECT{0, 0, 40000, 20000});
    ASSERT_GT(expected.GetSize(), 0);
    PortArray ports;
    frame->CreatePorts(ports);
    ASSERT_EQ(ports.size(), qsizetype(expected.GetSize()));
    for (int i = 0; i < expected.GetSize(); ++i)
        EXPECT_EQ(ports[i]->GetPosition(), expected[i]);
    // The array holds plain pointers and the caller of CreatePorts owns the ports, so they are
    // deleted here.
    qDeleteAll(ports);

    // A frame that never got a shape has no connection points to offer, and the array stays empty.
    ShapedFrame bare;
    PortArray none;
    bare.CreatePorts(none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(ShapedFrameTest, ResizingMakesTheOutlineAgainForTheNewSize)
{
    Chain chain;
    auto* frame = chain.Add(new ShapedFrame, CSize(40000, 20000));
    frame->SetShape(kEllipse, nullptr);
    EXPECT_EQ(frame->GetShapeOutline().GetBBox(), CRect(0, 0, 40000, 20000));
    // Scaling by 2 and 1.5 turns 40000 by 20000 into 80000 by 30000. The outline has to be made
    // for that size at once, with its box still starting at the origin.
    frame->Transform(V2DLtGeneral(V2DLtScale(2, 1.5)));
    EXPECT_EQ(frame->GetSize(), CSize(80000, 30000));
    EXPECT_EQ(frame->GetShapeOutline().GetBBox(), CRect(0, 0, 80000, 30000));
    // The column shape follows when the wrap shapes are made again.
    frame->ResetWrapShapes(false);
    ASSERT_TRUE(OutlineShape(*frame));
    EXPECT_EQ(OutlineShape(*frame)->GetPolyPolygonBBox(), CRect(0, 0, 80000, 30000));
    // Fitting to a rectangle is the other way to change the size and must remake the outline too,
    // here to something smaller.
    frame->FitToRect(CRect(0, 0, 10000, 12000), false);
    EXPECT_EQ(frame->GetShapeOutline().GetBBox(), CRect(0, 0, 10000, 12000));
}

TEST(ShapedFrameTest, TextInAnEllipseStaysInsideItInsetByThePadding)
{
    // Half the width and half the height. The frame is twice that each way, so the ellipse's
    // centre also stands at (rx, ry), which is why the pair is passed twice to the check below.
    const int rx = 70000, ry = 50000;
    for (int padding : {0, 6000}) {
        SCOPED_TRACE(padding);
        Chain chain;
        auto* frame = chain.Add(new ShapedFrame, CSize(2 * rx, 2 * ry));
        frame->SetPadding(CRect(padding, padding, padding, padding));
        frame->SetShape(kEllipse, nullptr);
        ASSERT_TRUE(OutlineShape(*frame));
        // The padding is not cut out of the outline; the wrap shape carries it as its borders, one
        // value for each side.
        EXPECT_EQ(OutlineShape(*frame)->GetBorders(), CRect(padding, padding, padding, padding));
        chain.Story()->SetText(FrameTests::Paragraphs(8));
        chain.layout->FullUpdate();
        const std::vector<CRect> lines = LineRects(*frame);
        // Without a few lines the loop over them could pass on next to nothing.
        ASSERT_GT(lines.size(), 3u);
        ExpectLinesInsideEllipse(lines, rx, ry, rx, ry, padding);
        if (padding)
            EXPECT_GE(lines.front().top, padding);
        // Another shape: the text is set again for it before the next draw.
        frame->SetShape(kStar, nullptr);
        // No FullUpdate follows the change of shape. This call has to bring the text up to date,
        // or the rectangles read next would still be those of the ellipse.
        frame->RecalcBoundingBoxes();
        for (const CRect& line : LineRects(*frame)) {
            const V2DPolyPolygon& star = frame->GetShapeOutline().GetPolygons(0);
            // A unit in from each corner, clear of the outline's own edge.
            for (const CPoint corner : {CPoint(line.left + 1, line.top + 1), CPoint(line.right - 1, line.top + 1),
                                        CPoint(line.left + 1, line.bottom - 1), CPoint(line.right - 1, line.bottom - 1)})
                EXPECT_TRUE(V2DGeometry::IsPointInRegion(corner, star)) << corner.x << "," << corner.y;
        }
    }
}

// The clone must hold a shape object of its own with equal values. Comparing the pointers shows
// the first, comparing the outlines the second.
TEST(ShapedFrameTest, ACopysShapeIsItsOwn)
{
    Chain chain;
    auto* frame = chain.Add(new ShapedFrame, CSize(40000, 40000));
    frame->SetShape(kStar, nullptr);
    std::unique_ptr<DrawObject> clone(frame->Clone());
    auto* copy = dynamic_cast<ShapedFrame*>(clone.get());
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->GetShape());
    EXPECT_NE(copy->GetShape(), frame->GetShape());
    EXPECT_EQ(copy->GetShapeType(), kStar);
    EXPECT_EQ(copy->GetShapeOutline(), frame->GetShapeOutline());
    V2DQuickShapeParam points = copy->GetShapeParam(0);
    // Remembered before the copy is changed, so that a parameter shared by both frames would show
    // up as a moved value.
    const int before = frame->GetShapeParam(0).GetValue();
    points.SetValue(before + 2);
    copy->SetShapeParam(0, points);
    EXPECT_EQ(frame->GetShapeParam(0).GetValue(), before);
    // The outlines were equal before the change, so a difference now shows that the copy rebuilt
    // its outline from its own parameter.
    EXPECT_NE(copy->GetShapeOutline(), frame->GetShapeOutline());
}

TEST(ShapedFrameTest, StoredFormsKeepTheShapeAndRebuildTheOutline)
{
    Chain chain;
    auto* frame = chain.Add(new ShapedFrame, CSize(40000, 30000));
    frame->SetShape(kStar, nullptr);
    chain.Story()->SetText(CString(u"Star text"));
    // The frame goes through both stored forms, the binary archive and the property tree, and the
    // same checks run on each result.
    std::unique_ptr<ShapedFrame> archived = ArchiveObjectRoundTrip<ShapedFrame>(*frame);
    std::unique_ptr<ShapedFrame> fromProperties(PropertyRoundTrip<ShapedFrame>(*frame, false));
    for (const ShapedFrame* read : {archived.get(), fromProperties.get()}) {
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetShapeType(), kStar);
        ASSERT_TRUE(read->GetShape());
        EXPECT_EQ(read->GetShapeParamCount(), frame->GetShapeParamCount());
        EXPECT_EQ(read->GetShapeOutline(), frame->GetShapeOutline());
        // The frame must come back with its column wrap shape in place, without a call to
        // ResetWrapShapes.
        EXPECT_TRUE(OutlineShape(*read));
    }

    // Properties without "Type" give type 0.
    VCClassPropertySession write(nullptr, false, false);
    VCClassProperty* root = write.GetRoot();
    ASSERT_TRUE(frame->GetProperties(root));
    // Asserting the removal proves that the value was written under this name; otherwise the
    // default below would be tested against nothing.
    ASSERT_TRUE(root->RemoveValue(CString(u"Type")));
    ShapedFrame read;
    ASSERT_TRUE(read.SetProperties(root));
    // Type 0 is the rectangle. A new frame starts at kNoShape, so the 0 is set by SetProperties
    // and not left over.
    EXPECT_EQ(read.GetShapeType(), 0);
}

TEST(ShapedFrameTest, DescriptionsByChain)
{
    ShapedFrame loose;
    CString alone;
    // Resource string 1979 is a format with a place for the name. With no story the name is empty,
    // and the text ends after the dash.
    alone.Format(LoadResString(1979), CString());
    EXPECT_EQ(loose.GetDescription(), alone);
    EXPECT_EQ(loose.GetDescription(), CString(u"Shaped Frame - "));

    Chain chain;
    auto* first = chain.Add(new ShapedFrame);
    chain.Story()->SetText(CString(u"Named by its first line\nmore"));
    EXPECT_EQ(first->GetDescription(), CString(u"Shaped Frame - Named by its first line"));
    auto* second = chain.Add(new ShapedFrame);
    // Descriptions are cut at 41 characters. The prefix with the position takes 24, which leaves
    // 17 for the name, \"Named by its firs\"; the single frame's 38 characters above fit whole.
    EXPECT_EQ(second->GetDescription(), CString(u"Shaped Frame - 2 of 2 - Named by its first line").Left(41));
    EXPECT_EQ(first->GetTypeName(), LoadResString(3857));
}

// Stores the attributes of one preview object as defaults and applies them to a second, which must
// come out with the same fills and line.
TEST(ShapedFramePreviewObjectTest, DefaultsAreTheFramesFillAndLine)
{
    const VorelGDI::CFillSolid brush(0x112233);
    const VorelGDI::CFillSolid pen(0x445566);
    const VorelGDI::CLineStyleSolid line(3000);
    ShapedFramePreviewObject source;
    source.FitToRect(CRect(0, 0, 10000, 10000), false);
    source.SetBrushFill(&brush);
    source.SetPenFill(&pen);
    source.SetLineStyle(&line);
    VCAttributesMgr kept;
    source.StoreDefaultAttributes(&kept);
    for (const char16_t* key : {u"DefaultFrameBrushFill", u"DefaultShapedFramePenFill", u"DefaultShapedFrameLineStyle"}) {
        SCOPED_TRACE(QString::fromUtf16(key).toStdString());
        const IPropHandler* object = nullptr;
        EXPECT_TRUE(kept.GetConst(CString(key), object));
    }
    // The frame keys win over the quick shape's own.
    const VorelGDI::CFillSolid other(0x778899);
    // A different fill under the general key. Had the preview read this key last, its brush would
    // be this one and not the stored frame brush.
    kept.Set(CString(u"DefaultBrushFill"), const_cast<VorelGDI::CFillSolid*>(&other));
    ShapedFramePreviewObject preview;
    preview.ApplyDefaultAttributes(&kept, CRect(0, 0, 10000, 10000));
    ASSERT_TRUE(preview.GetBrushFill());
    EXPECT_TRUE(*preview.GetBrushFill() == brush);
    ASSERT_TRUE(preview.GetPenFill());
    EXPECT_TRUE(*preview.GetPenFill() == pen);
    ASSERT_TRUE(preview.GetLineStyle());
    EXPECT_EQ(preview.GetLineStyle()->GetWidth(), 3000);

    std::unique_ptr<ShapedFramePreviewObject> read = ArchiveObjectRoundTrip<ShapedFramePreviewObject>(preview);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read->GetBrushFill() == brush);
}

TEST(ShapedFrameGolden, DejaVuTextInAStar)
{
    // These attributes and the font provider are declared outside the inner block, so they outlive
    // the chain that uses them.
    VCAttributesMgr attributes;
    ModelServices::SetAppAttributes(&attributes);
    Story::QtHarfBuzzFontProvider realFonts;
    {
        Chain chain;
        auto* frame = chain.Add(new ShapedFrame, CSize(150 * kPx, 150 * kPx));
        // The provider is set before any text is laid out, because the line breaks depend on the
        // font's advances.
        chain.layout->SetFontProvider(&realFonts);
        frame->SetShape(kStar, nullptr);
        StyleForPicture(*frame, 0xE0FFE8, 0x206020,
                        CString(u"Words fill the star where its arms are wide enough to hold them, and "
                                       u"the lines break around the points of the shape."));
        chain.layout->FullUpdate();
        ExpectMatchesGolden(Draw(*frame, 158, 158), "shaped-frame-star-text.png");
    }
    // The services were given the address of a local, so it has to be withdrawn before the test
    // returns and later tests run.
    ModelServices::SetAppAttributes(nullptr);
}

TEST(OutlineFramePersistenceTest, CutRecordsAreRefusedWithNothingLeftBehind)
{
    Chain chain;
    auto* curveFrame = chain.Add(new CurveFrame, CSize(40000, 30000));
    const V2DPolyCurve circle = Ellipse(20000, 15000, 20000, 15000);
    curveFrame->SetCurve(&circle, false);
    auto* shapedFrame = chain.Add(new ShapedFrame, CSize(40000, 30000));
    shapedFrame->SetShape(kStar, nullptr);
    chain.Story()->SetText(CString(u"Two outlined frames"));
    struct Case
    {
        const char* name;
        QByteArray bytes;
        // Each reader holds its result in a unique_ptr, so an object that is read whole is freed
        // again at once.
        std::function<void(const QByteArray&)> read;
    };
    const Case cases[] = {
        {"curve frame", ArchiveBytes([&](CArchive& ar) { ar.WriteObject(curveFrame); }),
         [](const QByteArray& bytes) { std::unique_ptr<CurveFrame> read = ArchiveReadObject<CurveFrame>(bytes); }},
        {"shaped frame", ArchiveBytes([&](CArchive& ar) { ar.WriteObject(shapedFrame); }),
         [](const QByteArray& bytes) { std::unique_ptr<ShapedFrame> read = ArchiveReadObject<ShapedFrame>(bytes); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole record reads; every cut is refused, and the sanitizer
        // finds nothing left over.
        EXPECT_EQ(ArchiveCause([&] { c.read(c.bytes); }), CArchiveException::none);
        // Tries every fifth length from 0, the empty record, upwards. The loop ends below the full
        // size, so the whole record is never expected to fail.
        for (int cut = 0; cut < c.bytes.size(); cut += 5) {
            SCOPED_TRACE(cut);
            EXPECT_NE(ArchiveCause([&] { c.read(c.bytes.left(cut)); }), CArchiveException::none);
        }
    }
}

/*
 * Renders the handles for five kinds of fill and compares each picture with a stored one. A row
 * supplies the picture's name, a factory for the fill, the mode and the handle to select. The box
 * is refilled under the pointer tool, the fill or transparency tool then takes it up, and the
 * settled view is cropped around the box. The order matters: the handle set is reached through the
 * current fill tool, so a handle can be selected only once that tool is active.
 */
#include "FillToolFixture.h"

#include <functional>

#include "../../model/GoldenImage.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CTransparencyEllipse.h"
#include "support/ColourPairs.h"

namespace {

using FillHandlesGolden = FillToolFixture;

} // namespace

// Each kind's handles over its fill, the middle one selected where a kind
// shows selection; a transparency's handles show inverted.
TEST_F(FillHandlesGolden, EachKindsHandles)
{
    // Colours are packed with red in the low byte, so these stops run from red through yellow, at
    // 4,000 of 10,000, to blue.
    const VorelGDI::ColourIntPairs stops = Pairs({{0, 0x0000FF}, {4000, 0x00FFFF}, {10000, 0xFF0000}});
    struct Row
    {
        const char* golden;
        std::function<std::unique_ptr<VorelGDI::CFill>()> fill;
        bool transparency;
        int selected;
    };
    const Row rows[] = {
        {"tool-fill-linear.png",
         [&] {
             auto fill = std::make_unique<VorelGDI::CFillLinear>(stops);
             fill->SetControlPoints(CPoint(20000, 90000), CPoint(220000, 30000));
             return fill;
         },
         false, 1},
        {"tool-fill-ellipse.png",
         [&] {
             auto fill = std::make_unique<VorelGDI::CFillEllipse>(stops);
             fill->SetControls(CPoint(120000, 60000), CPoint(200000, 80000), CPoint(110000, 10000));
             return fill;
         },
         false, 3},
        {"tool-fill-conical.png",
         [&] {
             auto fill = std::make_unique<VorelGDI::CFillConical>(stops);
             fill->SetControls(CPoint(120000, 60000), CPoint(170000, 30000));
             return fill;
         },
         false, 2},
        {"tool-fill-bitmap.png",
         [] {
             // QImage leaves new pixels uninitialised, hence the full fill before the one odd
             // pixel, which makes the picture's orientation visible in the tiles.
             QImage picture(4, 2, QImage::Format_RGB32);
             picture.fill(Qt::darkGreen);
             picture.setPixel(0, 0, qRgb(250, 200, 0));
             auto fill = std::make_unique<VorelGDI::CFillBitmap>();
             fill->SetBitmap(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(picture)));
             fill->SetTileControls(CPoint(120000, 60000), CPoint(170000, 70000), CPoint(110000, 35000));
             return fill;
         },
         false, 1},
        {"tool-fill-transparency-ellipse.png",
         [] {
             auto fill = std::make_unique<VorelGDI::CTransparencyEllipse>(Levels({{0, 255}, {6000, 120}, {10000, 0}}));
             fill->SetControls(CPoint(120000, 60000), CPoint(220000, 60000), CPoint(120000, 0));
             return fill;
         },
         true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.golden);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        SetBoxFill(*row.fill(), row.transparency);
        UseFillTool(row.transparency);
        ASSERT_NE(Handles(), nullptr);
        Handles()->SetSelected(row.selected);
        Tool()->InvalidateHandles();
        harness.Settle();
        // The crop starts outside the box's origin on both axes, which leaves room round a handle
        // on the edge, such as the last row's at y 0.
        const CPoint corner = harness.View().PaperToClient(FromObject(CPoint(-40000, -60000)));
        ExpectMatchesGolden(harness.Grab().copy(QRect(QPoint(corner.x, corner.y), QSize(420, 340))), row.golden);
    }
}

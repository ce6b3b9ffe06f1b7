// A design template's spread in the spread chooser: drawn in the
// background once, at its first painting, and ticked or cleared by a click.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "ui/previews/WebTemplateSpreadCell.h"

namespace {

// Keeps every call in order, so a test can tell both how often it was told and by which cell. The
// thread flag describes the latest call only.
class Listener : public WebTemplateSpreadCellListener
{
public:
    void OnSpreadPreviewReady(WebTemplateSpreadCell* cell) override
    {
        told.push_back(cell);
        onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    std::vector<WebTemplateSpreadCell*> told;
    bool onUiThread = false;
};

// Follows one cell from unpainted to drawn: pending, then started by a paint, then reported once
// to the listener, and quiet on later paints.
TEST(WebTemplateSpreadCell, TheFirstPaintStartsOneDrawingAndTheListenerHearsOnce)
{
    DornelDoc document;
    auto* spread = new Spread(&document, 0);
    spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
    document.GetSpreads().Add(spread);
    auto* box = new PolyCurveObject;
    box->SetCurve(ShapeTest::Curves({ShapeTest::Square(100000, 100000, 200000)}));
    ShapeTest::SetSolidBrush(*box, 0x0000FF);
    spread->GetNextLayer()->AddObject(box, true);

    Listener listener;
    QWidget window;
    window.resize(300, 300);
    auto* grid = new VorelUiGdi::CGridCategoryCtrl(&window);
    grid->Create(&window, QRect(0, 0, 300, 300), 31005);
    grid->SetCellSize(150, 150);
    // The last argument asks for the drawing at first paint; until then the cell reports it as
    // pending.
    auto* cell = new WebTemplateSpreadCell(spread, &listener, true);
    cell->SetName(QStringLiteral("Home"));
    grid->AddCell(grid->AddSection(QStringLiteral("Spreads")), cell);
    window.show();
    EXPECT_FALSE(cell->HasStartedThread());
    EXPECT_TRUE(cell->IsRenderPending());
    // grab() paints at once, which starts the thread and clears the pending state before the next
    // line.
    grid->grab();
    ASSERT_TRUE(cell->HasStartedThread());
    EXPECT_FALSE(cell->IsRenderPending());
    QElapsedTimer clock;
    clock.start();
    // The listener is told on the UI thread, so this loop must process events for the call to
    // arrive. It gives up after 20 seconds, and the assertion below then fails on an empty list.
    while (listener.told.empty() && clock.elapsed() < 20000) {
        // Painting again while it draws starts no second drawing.
        grid->grab();
        QCoreApplication::processEvents();
    }
    // Comparing whole lists proves two things: there was exactly one call, and it named this cell.
    ASSERT_EQ(listener.told, std::vector<WebTemplateSpreadCell*>{cell});
    EXPECT_TRUE(listener.onUiThread);
    const Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = cell->GetBitmap();
    ASSERT_TRUE(bitmap);
    // Only the longer side is checked against the limit, so the test holds for portrait and
    // landscape spreads.
    EXPECT_LE(std::max(bitmap->GetImage().width(), bitmap->GetImage().height()), WebTemplateSpreadCell::kPreviewSize);
    EXPECT_EQ(bitmap->GetBitsPerPixel(), 24);
    // Painting a finished cell must not start another drawing, so the count stays at 1 after the
    // events have run.
    grid->grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(listener.told.size(), 1u);
}

// Neither a spread nor a listener is needed here, because nothing is ever drawn in the background.
TEST(WebTemplateSpreadCell, AClickTogglesTheBoxAndACellThatNeverDrawsStartsNothing)
{
    WebTemplateSpreadCell cell(nullptr, nullptr, false);
    EXPECT_TRUE(cell.IsChecked()) << "a spread starts chosen";
    // The click returns the new state, not the old one: from checked it gives false, and the next
    // click gives true.
    EXPECT_FALSE(cell.OnLButtonDown());
    EXPECT_FALSE(cell.IsChecked());
    EXPECT_TRUE(cell.OnLButtonDown());
    QImage image(150, 150, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Draws straight into an image, without a grid or a window; this counts as a first paint, yet
    // no thread may start.
    cell.Draw(painter, image.rect(), false);
    EXPECT_FALSE(cell.HasStartedThread()) << "drawn on first paint only when asked";
}

} // namespace

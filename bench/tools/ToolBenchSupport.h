#pragma once

// What the tool benchmarks share: a one-page site, a page view on screen
// with a tool in hand, the view's repaint of one step composed into a
// frame, and drawing one object alone where the view draws it.

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <chrono>
#include <memory>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace ToolBench {

constexpr int kPageWidth = 612000;
constexpr int kPageHeight = 792000;

// A site of one letter-sized page, opened as from a file.
inline std::unique_ptr<DornelDoc> MakeOnePageSite()
{
    auto document = std::make_unique<DornelDoc>();
    auto* spread = new Spread(document.get(), 0);
    spread->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), nullptr, -1);
    document->GetSpreads().Add(spread);
    document->OnDocumentOpened(CString(u"bench.tsy"));
    return document;
}

inline Spread* FirstSpread(DornelDoc& document)
{
    return document.GetSpreads().GetAt(0);
}

// A 1024 x 768 page view on screen, with its scroll bars, once its first
// events are handled, and the tool of the class in hand.
struct ToolView
{
    explicit ToolView(DornelDoc& document, const CRuntimeClass* toolClass = CRuntimeClass::FromName("SelectTool"))
    {
        view.SetDocument(&document);
        view.resize(1024, 768);
        view.show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        view.OnInitialUpdate();
        view.OnActivateView(true, &view, nullptr);
        view.SetCurrentToolByClass(toolClass, true, true);
    }
    ~ToolView() { view.OnDestroy(); }
    ToolView(const ToolView&) = delete;
    ToolView& operator=(const ToolView&) = delete;
    // A point of the object, in its own units, in the view's pixels.
    CPoint ClientOf(const DrawObject& object, CPoint local)
    {
        view.GetTileEngine()->GetObjectTransform(&object, false).ApplyTo(static_cast<POINT&>(local));
        return view.PaperToClient(local);
    }
    DornelView view;
};

inline double Milliseconds(std::chrono::steady_clock::duration elapsed)
{
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// Draws the object alone into an image of the view's size, where the view
// draws it: the view's map from paper to pixels, the object's to paper.
inline void DrawAlone(DornelView& view, DrawObject& object, QImage& image)
{
    VorelGDI::CRenderContextStack context(image, 96);
    context.SetViewTransform(view.GetPaperToClient());
    context.PushWorldTransform(view.GetTileEngine()->GetObjectTransform(&object, false));
    object.Render(context);
    context.PopWorldTransform();
}

// The pixels of an image drawn on white that are not white: what a drawing
// alone covered, so a reference that drew next to nothing shows.
inline double InkedPixels(const QImage& image)
{
    double inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            inked += line[x] != 0xFFFFFFFFu ? 1 : 0;
    }
    return inked;
}

// Takes the viewport's next paint event, the area the step asked to have
// drawn again, and composes just that into the frame with the XOR feedback
// over it, as the paint would.
class StepRepaint : public QObject
{
public:
    StepRepaint(DornelView& view, QImage& frame) : m_view(view), m_frame(frame)
    {
        m_view.viewport()->installEventFilter(this);
    }
    ~StepRepaint() override { m_view.viewport()->removeEventFilter(this); }
    // Delivers the pending update; returns the area drawn.
    QRegion Paint()
    {
        m_painted = QRegion();
        Sync(m_view);
        return m_painted;
    }
    // The window's repaint of every area waiting to be drawn.
    static void Sync(QWidget& widget)
    {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(widget.window(), &request);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view.viewport() || event->type() != QEvent::Paint)
            return false;
        m_painted = static_cast<QPaintEvent*>(event)->region();
        QPainter painter(&m_frame);
        m_view.OnDraw(painter, m_painted);
        painter.setClipRegion(m_painted);
        m_view.GetXorOverlay().Compose(painter);
        return true;
    }

private:
    DornelView& m_view;
    QImage& m_frame;
    QRegion m_painted;
};

} // namespace ToolBench

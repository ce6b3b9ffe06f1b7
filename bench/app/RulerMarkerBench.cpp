#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "ui/Ruler.h"
#include "ui/RulerMan.h"

namespace {

std::unique_ptr<DornelDoc> MakeSite()
{
    auto document = std::make_unique<DornelDoc>();
    auto* spread = new Spread(document.get(), 0);
    spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
    document->GetSpreads().Add(spread);
    document->OnDocumentOpened(CString(u"bench.tsy"));
    return document;
}

struct OpenSite
{
    OpenSite()
    {
        view.SetDocument(document.get());
        view.resize(1024, 768);
        view.show();
        view.OnInitialUpdate();
        view.OnActivateView(true, &view, nullptr);
    }
    ~OpenSite() { view.OnDestroy(); }

    // The application comes before any window.
    QApplication& application = BenchApplication();
    std::unique_ptr<DornelDoc> document = MakeSite();
    DornelView view;
    QImage target{1024, 768, QImage::Format_ARGB32_Premultiplied};
};

// One pointer move over the view: both rulers move their marker and paint
// the two strips that changed (painted here at once, as a paint event
// would).
double MarkerMove(OpenSite& site, int x)
{
    RulerMan& rulers = *site.view.GetRulerManager();
    Ruler& top = *rulers.GetHorizontalRuler();
    Ruler& left = *rulers.GetVerticalRuler();
    const auto start = std::chrono::steady_clock::now();
    rulers.UpdateMouseMarkers(site.view.viewport()->mapToGlobal(QPoint(x, x / 2 + 40)));
    top.render(&site.target, QPoint(), QRegion(QRect(x - 2, 0, 4, Ruler::kInnerEdge)), QWidget::DrawWindowBackground);
    left.render(&site.target, QPoint(), QRegion(QRect(0, x / 2 + 38, Ruler::kInnerEdge, 4)),
                QWidget::DrawWindowBackground);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The view painting the same strips of its own.
double ViewStrips(OpenSite& site, int x)
{
    const auto start = std::chrono::steady_clock::now();
    QPainter painter(&site.target);
    site.view.OnDraw(painter, QRegion(QRect(x - 2, 30, 4, Ruler::kInnerEdge)) +
                                  QRegion(QRect(30, x / 2 + 38, Ruler::kInnerEdge, 4)));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RulerMarkersOfAPointerMove(benchmark::State& state)
{
    OpenSite site;
    int x = 100;
    for (auto _ : state) {
        MarkerMove(site, x);
        x = x >= 900 ? 100 : x + 3;
    }
}
BENCHMARK(BM_RulerMarkersOfAPointerMove)->Unit(benchmark::kMicrosecond);

// The markers against the view's repaint of the same strips, in the same
// run: "ratio" is the markers' time over the view's (aim: at most 1.2).
void BM_RulerMarkersAgainstTheViewsStrips(benchmark::State& state)
{
    OpenSite site;
    int x = 100;
    double markers = 0;
    double strips = 0;
    for (auto _ : state) {
        markers += MarkerMove(site, x);
        strips += ViewStrips(site, x);
        x = x >= 900 ? 100 : x + 3;
    }
    state.counters["ratio"] = strips > 0 ? markers / strips : 0;
}
BENCHMARK(BM_RulerMarkersAgainstTheViewsStrips)->Unit(benchmark::kMicrosecond);

} // namespace

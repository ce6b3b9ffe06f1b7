// The Objects tab's tree on a layer of 5,000 objects, opened.
// Refresh after one object moved (hint 7), against building a plain
// QStandardItemModel of the same rows with thumbnails from scratch in the
// same run: aim at most a tenth of it.
// The view selecting 1,000 rows (hint 3), against selecting the same rows
// of a plain QTreeView over a QStandardItemModel: aim below 16 ms and at
// most twice it.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>
#include <numbers>

#include "BenchApplication.h"
#include "BenchStatistics.h"
#include "app/studio/ObjectBrowserCtrl.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/ArcObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "ui/previews/ObjectThumbnailRenderer.h"

namespace {

constexpr int kObjects = 5000;
// Both sides select every second row, so these spread over rows 0 to 1,998 of the 5,000 and never
// form one contiguous block.
constexpr int kSelected = 1000;

// A full turn of 2 pi makes the arc a circle. Its centre lies at (radius, radius), so the bounding
// box starts at the origin and the translation puts that corner at (x, y).
ArcObject* Disc(int x, int y, int radius, DWORD colour)
{
    auto* disc = new ArcObject;
    disc->SetArc(CPoint(radius, radius), radius, radius, 0, 2 * std::numbers::pi, 0, true);
    const VorelGDI::CFillSolid fill(colour);
    disc->SetBrushFill(&fill);
    disc->SetTransform(V2DLtTranslate(x, y));
    return disc;
}

// A document with one filled layer, a view and the object tree, all live and shown. The member
// order matters: the document is declared first and so destroyed last, after the view and tree
// that were given pointers to it.
struct Site
{
    Site()
    {
        BenchApplication();
        document = std::make_unique<DornelDoc>();
        auto* spread = new Spread(document.get(), 0);
        spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        document->GetSpreads().Add(spread);
        layer = spread->GetNextLayer();
        // A grid of 50 columns and 100 rows. The last disc, i = 4,999, starts at 49 * 12,000 =
        // 588,000 across and 99 * 7,000 = 693,000 along; with its diameter of 10,000 it still fits
        // the page of 612,000 by 792,000. Adding i to the colour makes every disc's colour
        // different.
        for (int i = 0; i < kObjects; ++i)
            layer->AddObject(Disc(i % 50 * 12000, i / 50 * 7000, 5000, 0x204080u + DWORD(i)), true);
        document->OnDocumentOpened(CString(u"bench.tsy"));
        view = std::make_unique<DornelView>();
        view->SetDocument(document.get());
        view->resize(800, 600);
        view->show();
        view->OnInitialUpdate();
        view->OnActivateView(true, view.get(), nullptr);
        tree = std::make_unique<ObjectBrowserCtrl>();
        tree->resize(250, 600);
        tree->show();
        tree->SetDocument(document.get());
        tree->SetView(view.get());
        // Opened from the top down, document, spread and then layer, so that the object rows lie
        // in an open branch. The events are then run so that pending layout and painting do not
        // fall into the first timing.
        tree->topLevelItem(0)->setExpanded(true);
        tree->FindRow(spread)->setExpanded(true);
        tree->FindRow(layer)->setExpanded(true);
        QApplication::processEvents();
    }
    // The tree goes first, since it was given both the view and the document. The view's OnDestroy
    // is then called while the document is still alive.
    ~Site()
    {
        tree.reset();
        view->OnDestroy();
    }

    std::unique_ptr<DornelDoc> document;
    std::unique_ptr<DornelView> view;
    std::unique_ptr<ObjectBrowserCtrl> tree;
    // Borrowed from the spread, not owned here.
    Layer* layer = nullptr;
};

// The plain model of the same rows: a label and a thumbnail each.
double PlainModelMilliseconds(Site& site)
{
    // The renderer, the model and all rows are built inside the timed span. The model's
    // destruction is not, because the elapsed time is read before the locals go.
    QElapsedTimer timer;
    timer.start();
    ObjectThumbnailRenderer renderer(18, 18);
    QStandardItemModel model;
    auto* layerRow = new QStandardItem(QStringLiteral("Layer 1"));
    model.appendRow(layerRow);
    for (Tree* child = site.layer->GetFirstChild(); child; child = child->GetNextSibling()) {
        // The cast is unchecked and relies on the layer's children being drawing objects, as the
        // discs added by Site are.
        auto* object = static_cast<DrawObject*>(child);
        auto* row = new QStandardItem(QStringLiteral("wwwwwwwwwwwwwwwwwwwwwwwwww"));
        row->setData(renderer.Render(object, Qt::white), Qt::DecorationRole);
        layerRow->appendRow(row);
    }
    benchmark::DoNotOptimize(model.rowCount());
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_ObjectTreeRefreshAfterOneObjectMoved(benchmark::State& state)
{
    // Each benchmark's own, gone before the application.
    Site site;
    DrawObject* moved = static_cast<DrawObject*>(site.layer->GetFirstChild()->GetNextSibling());
    std::vector<double> refreshes;
    std::vector<double> plains;
    for (auto _ : state) {
        // Moved to the top and back, a re-placed row each time.
        moved->Unlink();
        site.layer->AppendChild(moved);
        // Built before the clock starts, so only the tree's handling of the hint is timed. It
        // names the one object that was moved.
        Selection hint(site.document.get(), moved);
        QElapsedTimer timer;
        timer.start();
        site.tree->OnDocumentHint(7, &hint);
        const double refresh = double(timer.nsecsElapsed()) / 1e6;
        refreshes.push_back(refresh);
        // Rebuilt from scratch in every iteration, next to the refresh it is compared with. Its
        // time goes only into the counters, not into the iteration time.
        plains.push_back(PlainModelMilliseconds(site));
        state.SetIterationTime(refresh / 1000.0);
    }
    // Medians of the iterations: the machine is shared.
    const double refresh = Median(refreshes);
    const double plain = Median(plains);
    state.counters["refresh_ms"] = refresh;
    state.counters["plain_model_ms"] = plain;
    state.counters["refresh_vs_plain"] = plain > 0 ? refresh / plain : 0;
}
BENCHMARK(BM_ObjectTreeRefreshAfterOneObjectMoved)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// The old selection is cleared first, inside the timed span, so that every call has 1,000 rows to
// select anew. Each row is a separate select call, with the selection model's signalling for each.
double PlainSelectMilliseconds(QTreeView& view, QStandardItemModel& model)
{
    // The layer's row; the object rows are its children, so their indexes need it as parent.
    const QModelIndex parent = model.index(0, 0);
    QElapsedTimer timer;
    timer.start();
    view.selectionModel()->clearSelection();
    for (int i = 0; i < kSelected; ++i)
        view.selectionModel()->select(model.index(i * 2, 0, parent), QItemSelectionModel::Select);
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_ObjectTreeSelectsAThousandRows(benchmark::State& state)
{
    Site site;
    Selection selection(site.document.get());
    int index = 0;
    // Takes the children at even positions, matching the `i * 2` of PlainSelectMilliseconds. With
    // 5,000 objects it stops after the one at position 1,998, the thousandth.
    for (Tree* child = site.layer->GetFirstChild(); child && selection.GetCount() < kSelected;
         child = child->GetNextSibling(), ++index)
        if (index % 2 == 0)
            selection.AddObject(static_cast<DrawObject*>(child), true);

    // Declared before the view, which does not own its model, so that the model outlives it.
    QStandardItemModel model;
    auto* layerRow = new QStandardItem(QStringLiteral("Layer 1"));
    model.appendRow(layerRow);
    // Text only, without thumbnails: here the selecting is timed, not the building of rows.
    for (int i = 0; i < kObjects; ++i)
        layerRow->appendRow(new QStandardItem(QStringLiteral("wwwwwwwwwwwwwwwwwwwwwwwwww")));
    QTreeView plainView;
    plainView.setModel(&model);
    plainView.setSelectionMode(QAbstractItemView::MultiSelection);
    plainView.resize(250, 600);
    plainView.show();
    // Expanded and settled like the object tree, so that both views select among rows of an open
    // branch.
    plainView.expandAll();
    QApplication::processEvents();

    std::vector<double> selectings;
    std::vector<double> plains;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        site.tree->OnDocumentHint(3, &selection);
        const double selecting = double(timer.nsecsElapsed()) / 1e6;
        selectings.push_back(selecting);
        plains.push_back(PlainSelectMilliseconds(plainView, model));
        state.SetIterationTime(selecting / 1000.0);
    }
    const double selecting = Median(selectings);
    const double plain = Median(plains);
    state.counters["select_ms"] = selecting;
    state.counters["plain_view_ms"] = plain;
    state.counters["select_vs_plain"] = plain > 0 ? selecting / plain : 0;
    // Lets a reader check that the hint took effect: kSelected rows are expected.
    state.counters["rows_selected"] = site.tree->GetSelectedCount();
}
BENCHMARK(BM_ObjectTreeSelectsAThousandRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

// The Site Manager on a 1,000-page site with three pictures a page:
// - collecting every resource use (CollectAll) against an InfoVisitor walk
//   of the same site (aim within 3x);
// - filling and sorting the 3,000-row Resource list against filling and
//   sorting a plain QStandardItemModel with the same texts (aim under
//   150 ms and within 3x);
// - filling the File page's tree against a plain QTreeView over a
//   QStandardItemModel of the same items (aim under 200 ms and within 3x).
// - filling the Hyperlink list over 1,000 pages with five linked hot spots
//   each (5,000 links) against an InfoVisitor walk of the same site (aim
//   within 4x).
// Each reference is timed in the same run, so the ratios compare like
// with like on this machine.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "BenchPerUnit.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/Hyperlink.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/HotSpot.h"
#include "model/visitors/InfoVisitor.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "web/publish/ui/WebFileTreeCtrlVisitor.h"
#include "web/sitemanager/WebResourceListItem.h"
#include "web/sitemanager/WebResourceUpdateVisitor.h"
#include "web/sitemanager/ui/WebFileManagerTree.h"
#include "web/sitemanager/ui/WebSiteManagerHyperlinkListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerResourceListCtrl.h"

namespace {

constexpr int kPages = 1000;
constexpr int kPicturesPerPage = 3;

QByteArray Png(int shade)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(shade % 256, (shade * 7) % 256, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct PictureSite
{
    PictureSite()
    {
        document.SetDocModel(std::make_unique<DocModelMultiple>());
        document.GetDocModel()->CreateDefaultSpreads();
        while (document.GetNumPages() < kPages)
            document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
        for (int page = 0; page < document.GetSpreadCount(); ++page)
            for (int i = 0; i < kPicturesPerPage; ++i) {
                const QByteArray bytes = Png(page * kPicturesPerPage + i);
                Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
                resource->Create(bytes.constData(), bytes.size(), nullptr);
                resource->SetFileName(CString(QStringLiteral("picture%1-%2.png").arg(page).arg(i)));
                document.GetResourceManager()->AddResource(resource.get());
                auto* picture = new BitmapObject(resource.get());
                picture->SetTransform(V2DLtGeneral(V2DLtTranslate(72000 * (i + 1), 72000)));
                document.GetSpread(page)->GetNextLayer()->AddObject(picture, true);
            }
    }
    DornelDoc document;
};

PictureSite& Site()
{
    static PictureSite site;
    return site;
}

constexpr int kLinksPerPage = 5;

struct LinkSite
{
    explicit LinkSite(int pages = kPages)
    {
        document.SetDocModel(std::make_unique<DocModelMultiple>());
        document.GetDocModel()->CreateDefaultSpreads();
        while (document.GetNumPages() < pages)
            document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
        for (int page = 0; page < document.GetSpreadCount(); ++page)
            for (int i = 0; i < kLinksPerPage; ++i) {
                auto* spot = new HotSpot;
                spot->SetTransform(V2DLtGeneral(V2DLtTranslate(72000 * (i + 1), 72000)));
                document.GetSpread(page)->GetNextLayer()->AddObject(spot, true);
                auto* link = new Hyperlink;
                link->SetURL(CString(QStringLiteral("http://example.org/%1/%2").arg(page).arg(i)));
                spot->SetHyperlink(link);
            }
    }
    DornelDoc document;
};

LinkSite& Links()
{
    static LinkSite site;
    return site;
}

double MsOf(QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void BM_CollectAllAgainstAnInfoWalk(benchmark::State& state)
{
    DornelDoc& document = Site().document;
    double collectMs = 0;
    std::size_t rows = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        WebResourceUpdateVisitor visitor(&document);
        visitor.CollectAll();
        rows = visitor.GetRows().size();
        collectMs += MsOf(timer);
    }
    constexpr int kRounds = 5;
    int objects = 0;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        InfoVisitor walk(&document, true, false);
        walk.VisitDocument(&document);
        objects = walk.ObjectCount;
    }
    const double referenceMs = MsOf(timer) / kRounds;
    const double perRun = collectMs / static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["objects"] = objects;
    state.counters["reference_ms"] = referenceMs;
    state.counters["vs_reference"] = perRun / referenceMs;
}
BENCHMARK(BM_CollectAllAgainstAnInfoWalk)->Unit(benchmark::kMillisecond);

void BM_ResourceListFillAndSortAgainstAPlainModel(benchmark::State& state)
{
    BenchApplication();
    DornelDoc& document = Site().document;
    WebSiteManagerResourceListCtrl list;
    list.resize(900, 500);
    list.InitForDocument(&document, nullptr, true);
    double fillMs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        list.InitForDocument(&document, nullptr, false);
        list.SortByColumn(WebSiteManagerResourceListCtrl::NameColumn, false);
        fillMs += MsOf(timer);
    }
    // The same texts in a plain model, sorted by the first column.
    std::vector<QStringList> texts;
    for (int row = 0; row < list.GetRowCount(false); ++row) {
        QStringList line;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            line << list.GetItemText(row, column).ToQString();
        texts.push_back(line);
    }
    constexpr int kRounds = 5;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        QStandardItemModel model(0, list.GetColumnCount());
        for (const QStringList& line : texts) {
            QList<QStandardItem*> items;
            for (const QString& text : line)
                items << new QStandardItem(text);
            model.appendRow(items);
        }
        model.sort(0, Qt::DescendingOrder);
    }
    const double referenceMs = MsOf(timer) / kRounds;
    const double perRun = fillMs / static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(texts.size());
    state.counters["reference_ms"] = referenceMs;
    state.counters["vs_reference"] = perRun / referenceMs;
}
BENCHMARK(BM_ResourceListFillAndSortAgainstAPlainModel)->Unit(benchmark::kMillisecond);

void BM_FileTreeFillAgainstAPlainTreeView(benchmark::State& state)
{
    BenchApplication();
    DornelDoc& document = Site().document;
    WebFileManagerTree tree(&document);
    tree.InitImageList();
    double fillMs = 0;
    QElapsedTimer timer;
    int rows = 0;
    for (auto _ : state) {
        timer.start();
        tree.Reset();
        WebFileTreeCtrlVisitor(&document, tree).Run();
        fillMs += MsOf(timer);
        rows = tree.topLevelItem(0) ? tree.topLevelItem(0)->childCount() : 0;
    }
    QStringList labels;
    for (int i = 0; tree.topLevelItem(0) && i < tree.topLevelItem(0)->childCount(); ++i)
        labels << tree.topLevelItem(0)->child(i)->text(0);
    constexpr int kRounds = 5;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        QStandardItemModel model;
        auto* root = new QStandardItem(QStringLiteral("site"));
        model.appendRow(root);
        for (const QString& label : labels)
            root->appendRow(new QStandardItem(label));
        QTreeView view;
        view.setModel(&model);
        view.expandAll();
    }
    const double referenceMs = MsOf(timer) / kRounds;
    const double perRun = fillMs / static_cast<double>(state.iterations());
    state.counters["rows"] = rows;
    state.counters["reference_ms"] = referenceMs;
    state.counters["vs_reference"] = perRun / referenceMs;
}
BENCHMARK(BM_FileTreeFillAgainstAPlainTreeView)->Unit(benchmark::kMillisecond);

void BM_HyperlinkListFillAgainstAnInfoWalk(benchmark::State& state)
{
    BenchApplication();
    DornelDoc& document = Links().document;
    WebSiteManagerHyperlinkListCtrl list;
    list.resize(900, 500);
    list.PresetFilters(WebSiteManagerHyperlinkListCtrl::kAllPages, WebSiteManagerHyperlinkListCtrl::ObjectLinks);
    list.InitForDocument(&document, nullptr, true);
    double fillMs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        list.InitForDocument(&document, nullptr, false);
        fillMs += MsOf(timer);
    }
    constexpr int kRounds = 5;
    int objects = 0;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        InfoVisitor walk(&document, true, false);
        walk.VisitDocument(&document);
        objects = walk.ObjectCount;
    }
    const double referenceMs = MsOf(timer) / kRounds;
    const double perRun = fillMs / static_cast<double>(state.iterations());
    state.counters["rows"] = list.GetRowCount(false);
    state.counters["objects"] = objects;
    state.counters["reference_ms"] = referenceMs;
    state.counters["vs_reference"] = perRun / referenceMs;
}
BENCHMARK(BM_HyperlinkListFillAgainstAnInfoWalk)->Unit(benchmark::kMillisecond);

// The Hyperlink list of a site of rows / 5 pages, every row ticked, filled
// again as a refresh does: the ticked records kept, the rows collected and
// each tick given back to the row of the same link.
struct TickedLinkList
{
    explicit TickedLinkList(int rows) : site(rows / kLinksPerPage)
    {
        list.resize(900, 500);
        list.PresetFilters(WebSiteManagerHyperlinkListCtrl::kAllPages, WebSiteManagerHyperlinkListCtrl::ObjectLinks);
        list.InitForDocument(&site.document, nullptr, true);
        for (int row = 0; row < list.GetRowCount(false); ++row)
            list.GetRowCells(row)[WebToolsListCtrl::TickColumn].value = 1;
    }
    // Milliseconds of one refresh; -1 when a tick or a row was lost.
    double Refresh()
    {
        QElapsedTimer timer;
        timer.start();
        list.InitForDocument(&site.document, nullptr, false);
        const double ms = MsOf(timer);
        for (int row = 0; row < list.GetRowCount(false); ++row)
            if (!list.IsRowTicked(row))
                return -1;
        return ms;
    }
    int Rows() const { return list.GetRowCount(false); }
    LinkSite site;
    WebSiteManagerHyperlinkListCtrl list;
};

// The refresh of N ticked rows, by turns with one of 500 in the same run:
// per_row_ratio, the time a row at N over that at 500, shows a restore that
// grows faster than the list.
void BM_RestoreTicks(benchmark::State& state)
{
    BenchApplication();
    const int rows = static_cast<int>(state.range(0));
    TickedLinkList measured(rows);
    TickedLinkList reference(500);
    if (measured.Rows() != rows || reference.Rows() != 500) {
        state.SkipWithError("the lists hold other rows");
        return;
    }
    TimePerUnitByTurns(
        state, rows, [&measured] { return measured.Refresh(); }, 500, [&reference] { return reference.Refresh(); },
        "row", "a tick was lost");
}
BENCHMARK(BM_RestoreTicks)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

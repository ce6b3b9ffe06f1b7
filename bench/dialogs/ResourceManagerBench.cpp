// The resource list's fill, against the same texts put into the same kind
// of list in the same run:
// - BM_ResourceManagerFill5000 (and 500, for the growth): the Resources
//   page of the resource list filled with every use of a site whose 5,000
//   pictures share 50 embedded files, and sorted by name; against
//   BM_PlainReportList5000: the rows' texts, worked out beforehand, put
//   into a plain QTreeWidget and sorted by its first column. Aim: at most
//   3 times, and the 5,000 fill at most about ten times the 500 one.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTreeWidget>

#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "dialogs/resources/ResourceColumnType.h"
#include "dialogs/resources/ResourceManPageMain.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

constexpr int kFiles = 50;

void BuildSite(DornelDoc& document, int uses)
{
    document.GetDocModel()->CreateDefaultSpreads();
    std::vector<Kernel::CPtr<VorelGDI::BitmapResource>> files;
    for (int i = 0; i < kFiles; ++i) {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(qRgb(i * 5, 100, 200 - i * 3));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        resource->Create(bytes.constData(), bytes.size(), nullptr);
        resource->SetFileName(CString(QStringLiteral("/pictures/file%1.png").arg(i)));
        document.GetResourceManager()->AddResource(resource.get());
        files.push_back(resource);
    }
    Layer* layer = document.GetSpread(0)->GetNextLayer();
    for (int i = 0; i < uses; ++i) {
        auto* picture = new BitmapObject(files[size_t(i % kFiles)].get());
        picture->SetTransform(V2DLtGeneral(V2DLtTranslate((i % 100) * 7500, (i / 100) * 7500)));
        layer->AddObject(picture, false);
    }
}

// The page's cells, row by row, as the plain list gets them.
std::vector<QStringList> RowTexts(ResourceManPageMain& page)
{
    std::vector<QStringList> rows;
    for (int row = 0; row < page.GetRowCount(); ++row) {
        QStringList cells;
        for (int cell = 0; cell < int(page.GetColumns().size()); ++cell)
            cells << page.GetCellText(row, cell).ToQString();
        rows.push_back(cells);
    }
    return rows;
}

void FillPlain(QTreeWidget& list, const std::vector<QStringList>& rows, int columns)
{
    list.clear();
    list.setColumnCount(columns);
    QList<QTreeWidgetItem*> items;
    for (const QStringList& cells : rows)
        items << new QTreeWidgetItem(cells);
    list.addTopLevelItems(items);
    list.sortItems(0, Qt::AscendingOrder);
    for (int i = 0; i < columns; ++i)
        list.resizeColumnToContents(i);
}

// The site of that many uses, its page filled once, and the rows' texts.
struct FilledPage
{
    explicit FilledPage(int uses)
    {
        BuildSite(document, uses);
        page = std::make_unique<ResourceManPageMain>(&document, nullptr);
        page->InitDialog();
        rows = RowTexts(*page);
    }
    // The application comes before any widget.
    QApplication& application = BenchApplication();
    DornelDoc document;
    std::unique_ptr<ResourceManPageMain> page;
    std::vector<QStringList> rows;
    QTreeWidget plain;
};

void BM_ResourceManagerFill(benchmark::State& state)
{
    FilledPage filled(int(state.range(0)));
    ResourceManPageMain& page = *filled.page;
    qint64 fillNs = 0;
    qint64 plainNs = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        page.Refresh(false);
        page.SortBy(RCT_Name);
        const qint64 fill = timer.nsecsElapsed();
        fillNs += fill;
        state.SetIterationTime(double(fill) / 1e9);
        state.PauseTiming();
        timer.restart();
        FillPlain(filled.plain, filled.rows, int(page.GetColumns().size()));
        plainNs += timer.nsecsElapsed();
        state.ResumeTiming();
        ++runs;
    }
    state.counters["fill_ms"] = double(fillNs) / 1e6 / runs;
    state.counters["plain_ms"] = double(plainNs) / 1e6 / runs;
    state.counters["fill_vs_plain"] = plainNs > 0 ? double(fillNs) / double(plainNs) : 0;
}

void BM_PlainReportList(benchmark::State& state)
{
    FilledPage filled(int(state.range(0)));
    for (auto _ : state)
        FillPlain(filled.plain, filled.rows, int(filled.page->GetColumns().size()));
}

} // namespace

BENCHMARK(BM_ResourceManagerFill)->Name("BM_ResourceManagerFill500")->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ResourceManagerFill)->Name("BM_ResourceManagerFill5000")->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainReportList)->Name("BM_PlainReportList5000")->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

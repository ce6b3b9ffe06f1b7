// A PDF of pages of shapes, text and a picture imported as editable pages,
// against poppler drawing the same pages at 96 dpi, timed by turns in the
// same run; at 10 and at 100 pages, so that the cost per page shows
// whether the import stays linear.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchApplication.h"
#include "BenchStatistics.h"
#include "document/DornelDoc.h"
#include "import/PdfImporter.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "platform/pdfimport/PdfDocument.h"

namespace {

// Letter pages, each with 60 filled and outlined shapes, ten lines of text
// and one picture.
QByteArray Pages(int count)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        for (int page = 0; page < count; ++page) {
            if (page > 0)
                writer.newPage();
            painter.setPen(QPen(Qt::black, 1));
            for (int i = 0; i < 60; ++i) {
                painter.setBrush(QColor::fromHsv((i * 37 + page) % 360, 200, 220));
                const QRectF box(20 + (i % 10) * 55, 20 + (i / 10) * 60, 45, 40);
                if (i % 2)
                    painter.drawEllipse(box);
                else
                    painter.drawRect(box);
            }
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
            for (int line = 0; line < 10; ++line)
                painter.drawText(QPointF(40, 420 + line * 18),
                                 QStringLiteral("Page %1, line %2 of the text set on this page").arg(page + 1).arg(line + 1));
            painter.drawImage(QRectF(400, 600, 128, 128), picture);
        }
    }
    return bytes;
}

struct PdfFile
{
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;

    explicit PdfFile(int pages) : path(dir.filePath(QStringLiteral("pages.pdf"))), bytes(Pages(pages))
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

bool Import(const PdfFile& file)
{
    DornelDoc document;
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    PdfImporter importer;
    return importer.Open(file.path) && importer.Import(document, nullptr, -1);
}

// The reference: the same file opened by poppler and each page drawn.
void Render(const PdfFile& file)
{
    QString error;
    const std::unique_ptr<PdfDocument> document = PdfDocument::Open(file.bytes, error);
    for (int page = 1; document && page <= document->GetPageCount(); ++page)
        benchmark::DoNotOptimize(document->RenderPage(page, 96, qint64(1) << 26));
}

void BM_ImportPdf100Pages(benchmark::State& state)
{
    // Text is set with the machine's faces.
    BenchApplication();
    const int pages = int(state.range(0));
    const PdfFile file(pages);
    for (auto _ : state)
        benchmark::DoNotOptimize(Import(file));
    const PairedTimes times = TimeByTurns(3, [&] { Import(file); }, [&] { Render(file); });
    state.counters["ms_per_page"] = times.workMs / pages;
    state.counters["render_ms"] = times.referenceMs;
    state.counters["vs_render"] = times.wallRatio;
    state.counters["cpu_vs_render"] = times.cpuRatio;
}
BENCHMARK(BM_ImportPdf100Pages)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PopplerRenderPdf100Pages(benchmark::State& state)
{
    BenchApplication();
    const int pages = int(state.range(0));
    const PdfFile file(pages);
    for (auto _ : state)
        Render(file);
}
BENCHMARK(BM_PopplerRenderPdf100Pages)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// How long the UI thread waits to wake while the export cache's worker
// draws one picture into the cache: the worker holds the documents (the
// document work lock) for its piece of work, and the UI thread takes the
// same lock each time it wakes.

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "BenchApplication.h"
#include "document/DocumentWorkLock.h"
#include "document/DornelDoc.h"
#include "document/gallery/CExportCache.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/pictures/BitmapObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "web/export/CExportCacheThread.h"

namespace {

constexpr int kPx = 750;

// A photo-like picture of the width given (4:3): ramps and a disc, so that
// its JPEG is not trivially small.
QByteArray LargePicture(int width)
{
    const int height = width * 3 / 4;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(255 * x / width, 255 * y / height, (x * y) % 251);
    }
    QPainter painter(&image);
    painter.setBrush(QColor(40, 30, 20));
    painter.drawEllipse(QRectF(width * 0.2, height * 0.2, width * 0.45, height * 0.55));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One page with the picture shown at a quarter of its size, published as
// a JPEG, so that the cache draws it (resampled and compressed).
class CachedPictureSite
{
public:
    explicit CachedPictureSite(int width) : m_pInfo(new LayerInfo)
    {
        m_document.SetQuiet(true);
        auto* spread = new Spread(&m_document, 0);
        spread->GetNextLayer()->SetInfo(m_pInfo.get());
        spread->InsertPage(new Page(0, 0, 4000 * kPx, 4000 * kPx), nullptr, -1);
        m_document.GetSpreads().Add(spread);
        m_document.SetExportCacheFolder(CString(m_cache.path()));
        const QByteArray bytes = LargePicture(width);
        m_pResource = new VorelGDI::BitmapResource;
        m_pResource->Create(bytes.constData(), bytes.size(), nullptr);
        m_pResource->SetFileName(CString(u"photo.png"));
        m_pPicture = new BitmapObject(m_pResource.get());
        m_pPicture->ApplyScale(V2DLtScale(kPx / 4, kPx / 4));
        m_pPicture->SetTransform(V2DLtGeneral(V2DLtTranslate(20 * kPx, 30 * kPx)));
        WebExportInfo* info = m_pPicture->GetWebExportInfo(true);
        info->SetWebPictureOption(1);
        info->SetWebPicType(2);
        info->SetOverrideJpegCompression(true);
        info->SetOwnJpegCompression(75);
        spread->GetNextLayer()->AddObject(m_pPicture, true);
    }

    DornelDoc& Document() { return m_document; }
    void FreePicture() { m_pResource->FreeResource(); }
    BitmapObject* Picture() const { return m_pPicture; }

private:
    QTemporaryDir m_cache;
    DornelDoc m_document;
    Kernel::CPtr<LayerInfo> m_pInfo;
    Kernel::CPtr<VorelGDI::BitmapResource> m_pResource;
    BitmapObject* m_pPicture = nullptr;
};

// Per iteration: the worker draws the picture while this thread, as the
// UI thread does when it wakes, takes the document work lock every
// millisecond. Manual time is the drawing; the counters give the longest
// and the mean wait for the lock. The second argument 1 lets the picture
// go from memory first (as after opening a site), so the worker decodes it.
void BM_UiWakeWhileCacheDraws(benchmark::State& state)
{
    BenchApplication();
    CachedPictureSite site(int(state.range(0)));
    CExportCache& cache = site.Document().UseExportCache();
    double longest = 0;
    double waited = 0;
    long wakes = 0;
    for (auto _ : state) {
        CExportCacheThread worker(cache);
        if (state.range(1))
            site.FreePicture();
        cache.AddObject(site.Picture(), nullptr);
        QElapsedTimer drawing;
        drawing.start();
        worker.Start();
        while (worker.IsExecuting()) {
            QElapsedTimer wake;
            wake.start();
            {
                const std::lock_guard<DocumentWorkLock::Mutex> ui(DocumentWorkLock::GetMutex());
            }
            const double ms = wake.nsecsElapsed() / 1e6;
            longest = std::max(longest, ms);
            waited += ms;
            ++wakes;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        worker.WaitUntilFinished();
        state.SetIterationTime(drawing.nsecsElapsed() / 1e9);
        if (worker.GetDrawnCount() != 1)
            state.SkipWithError("the picture was not drawn");
    }
    state.counters["longest_ui_wait_ms"] = longest;
    state.counters["mean_ui_wait_ms"] = wakes ? waited / double(wakes) : 0;
}

} // namespace

BENCHMARK(BM_UiWakeWhileCacheDraws)
    ->Args({800, 0})
    ->Args({4000, 0})
    ->Args({4000, 1})
    ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

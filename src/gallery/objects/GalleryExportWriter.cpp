/*
 * Runs naming and writing as one background task at a time; Start joins the previous task before
 * it launches the next.
 */
#include "gallery/objects/GalleryExportWriter.h"

#include "platform/common/files/DeferredFileSync.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

void GalleryExportWriter::Start(CGalleryObject& set, CGalleryImage& image, GalleryExportJob job)
{
    Wait();
    m_pWriting = &image;
    // The set and the image are captured by reference and must outlive the task, while the job is
    // moved in and belongs to it.
    m_write.emplace([this, &set, &image, job = std::move(job)] {
        const DeferredFileSync::Scope scope(m_batch);
        if (NameGalleryExport(set, image, job))
            WriteGalleryExport(set, image, job);
    });
}

void GalleryExportWriter::Wait()
{
    if (!m_write)
        return;
    // Taken out first, so that a write that threw leaves no wait behind.
    PooledTask write = std::move(*m_write);
    m_write.reset();
    m_pWriting = nullptr;
    write.Wait();
}

void GalleryExportWriter::WaitFor(const CGalleryImage& image)
{
    if (m_pWriting == &image)
        Wait();
}

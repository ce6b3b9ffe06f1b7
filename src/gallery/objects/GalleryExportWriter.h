#pragma once

#include <optional>

#include "gallery/objects/WriteGalleryExportFiles.h"
#include "platform/common/threads/PooledTask.h"

class CGalleryImage;
class CGalleryObject;
class DeferredFileSync;

// Names a loaded image and writes its export files on a kept thread while
// the load thread decodes the next picture: naming, encoding and writing
// cost about a third of the decoding. One write is under way at a time, so
// that each name is chosen with the files before it on disk, and the image
// and its files are the write's until it ends.
class GalleryExportWriter
{
public:
    // New files join the batch, to be synced with the load thread's own.
    explicit GalleryExportWriter(DeferredFileSync& batch) : m_batch(batch) {}
    ~GalleryExportWriter() { Wait(); }
    GalleryExportWriter(const GalleryExportWriter&) = delete;
    GalleryExportWriter& operator=(const GalleryExportWriter&) = delete;

    // Waits for the write under way, then begins the image's: its name
    // while it has none, then its files.
    void Start(CGalleryObject& set, CGalleryImage& image, GalleryExportJob job);
    // Waits for the write under way, if any.
    void Wait();
    // Waits when the write under way is the image's.
    void WaitFor(const CGalleryImage& image);

private:
    DeferredFileSync& m_batch;
    std::optional<PooledTask> m_write;
    const CGalleryImage* m_pWriting = nullptr;
};

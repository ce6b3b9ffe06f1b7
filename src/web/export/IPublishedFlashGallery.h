#pragma once

class HTMLExport;

// What the page writer asks of a Flash gallery, which lives above the
// exporter: before its movie is written, its pictures and player files
// brought up to date and the movie pointed at the published files; after,
// the movie pointed back at its preview files.
class IPublishedFlashGallery
{
public:
    virtual ~IPublishedFlashGallery() = default;
    virtual void PrepareFlashOutput(HTMLExport& exporter) = 0;
    virtual void FinishFlashOutput() = 0;

protected:
    IPublishedFlashGallery() = default;
    IPublishedFlashGallery(const IPublishedFlashGallery&) = default;
    IPublishedFlashGallery& operator=(const IPublishedFlashGallery&) = default;
};

#pragma once

class HTMLExport;
class HTMLExportVisitor;

// What the page writer asks of a photo gallery, which lives above the
// exporter: its pictures brought up to date and copied into the site, then
// its own markup and scripts.
class IPublishedGallery
{
public:
    virtual ~IPublishedGallery() = default;
    virtual void PrepareGalleryOutput(HTMLExport& exporter) = 0;
    virtual void WriteGalleryHtml(HTMLExport& exporter, HTMLExportVisitor& visitor) = 0;

protected:
    IPublishedGallery() = default;
    IPublishedGallery(const IPublishedGallery&) = default;
    IPublishedGallery& operator=(const IPublishedGallery&) = default;
};

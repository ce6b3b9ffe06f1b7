#pragma once

#include <vector>

#include "gallery/objects/PhotoGallery_Base.h"

class CGalleryImage;

// The thumbnail grid of gallery types 7 to 10: the thumbnails in rows of
// cells inside the gallery, each opening its picture through a plain link
// (7), a new pop-up (8), one pop-up the gallery reuses (9) or the
// lightbox (10). The link follows the gallery's type; LinkTarget mirrors
// it for the settings page.
class PhotoGallery_ThumbGrid : public PhotoGallery_Base
{
    DECLARE_SERIAL(PhotoGallery_ThumbGrid)

public:
    static const AttributeTable<PhotoGallery_ThumbGrid>& GetAttributeTable();

    PhotoGallery_ThumbGrid() = default;
    PhotoGallery_ThumbGrid(const PhotoGallery_ThumbGrid& other) = default;
    ~PhotoGallery_ThumbGrid() override = default;

    // One thumbnail's place inside the gallery.
    struct Cell
    {
        const CGalleryImage* image;
        CRect rect;
    };
    // The cached images in position order, laid out in rows; with
    // firstTen the walk stops at the first image past position 10.
    std::vector<Cell> Layout(const CGalleryObject& set, bool firstTen) const;

    PhotoGallery_Base* Clone() const override { return new PhotoGallery_ThumbGrid(*this); }
    void ApplyStyleDefaults(int galleryType) override;
    void WriteHtml(PhotoGalleryObject& gallery, HTMLExport& exporter, HTMLExportVisitor& visitor) override;
    QByteArray BuildPreviewHtml(const PhotoGalleryObject& gallery, bool scrolling, bool black) const override;

    int GetThumbSize() const { return m_thumbSize; }
    void SetThumbSize(int size) { m_thumbSize = size; }
    int GetHorizSpace() const { return m_horizSpace; }
    void SetHorizSpace(int space) { m_horizSpace = space; }
    int GetVertSpace() const { return m_vertSpace; }
    void SetVertSpace(int space) { m_vertSpace = space; }
    int GetLinkTarget() const { return m_linkTarget; }
    void SetLinkTarget(int target) { m_linkTarget = target; }

    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    int m_thumbSize = 100;
    int m_horizSpace = 50;
    int m_vertSpace = 50;
    int m_linkTarget = 3;
};

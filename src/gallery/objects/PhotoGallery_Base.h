#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;
class CGalleryManager;
class CGalleryObject;
class HTMLExport;
class HTMLExportVisitor;
class PhotoGalleryObject;

// The layout settings of a JavaScript gallery and the writer of its
// published markup. Every style keeps the gallery's rectangle in page
// pixels; the slideshow and the thumbnail grid add their own settings.
class PhotoGallery_Base : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(PhotoGallery_Base)

public:
    static const AttributeTable<PhotoGallery_Base>& GetAttributeTable();
    static constexpr CRect kDefaultRect{100, 100, 490, 410};

    PhotoGallery_Base() = default;
    PhotoGallery_Base(const PhotoGallery_Base& other);
    ~PhotoGallery_Base() override = default;

    const CRect& GetGalleryRect() const { return m_galleryRect; }
    void SetGalleryRect(const CRect& rect) { m_galleryRect = rect; }
    int GetWidth() const { return m_galleryRect.Width(); }
    int GetHeight() const { return m_galleryRect.Height(); }

    virtual PhotoGallery_Base* Clone() const { return new PhotoGallery_Base(*this); }
    // Takes the other style's rectangle.
    virtual void CopyBase(const PhotoGallery_Base& other) { m_galleryRect = other.m_galleryRect; }
    virtual void ApplyStyleDefaults(int galleryType) {}
    virtual void WriteHtml(PhotoGalleryObject& gallery, HTMLExport& exporter, HTMLExportVisitor& visitor) {}
    // The stand-alone page the live preview and the captured picture are
    // made from: it lies in the image set's export folder.
    virtual QByteArray BuildPreviewHtml(const PhotoGalleryObject& gallery, bool scrolling, bool black) const;
    bool WritePreviewHtml(const PhotoGalleryObject& gallery, const CString& path, bool scrolling,
                          bool black) const;
    // The button and loading pictures a preview page names, into the folder.
    virtual void CopyPreviewButtons(const CString& folder) const {}
    virtual void CopyMissingPreviewButtons(const CString& folder) const {}
    // Hands those files of the set's export folder to the manager, or
    // deletes them without one.
    virtual void ReleasePreviewButtons(const CGalleryObject& set, CGalleryManager* manager, bool keep) const {}
    virtual void SetGalleryWidth(int oldWidth, int newWidth);
    virtual void SetGalleryHeight(int oldHeight, int newHeight);

    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CRect m_galleryRect = kDefaultRect;
};

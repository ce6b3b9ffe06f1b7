#pragma once

#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

class CGalleryObject;
class DornelDoc;

// Brings every photo gallery of a walk to one operation that gets its
// image set, whatever the gallery's kind.
class PhotoGalleryVisitor : public Visitor
{
public:
    int VisitDrawObject(DrawObject* object) override;
    int VisitPhotoGalleryObject(PhotoGalleryObject* gallery) override;
    int VisitFlashPhotoGalleryObject(FlashPhotoGalleryObject* gallery) override;
    int VisitFlashSlideGalleryObject(FlashSlideGalleryObject* gallery) override;
    // Nothing here.
    virtual void VisitGallery(CGalleryObject& set);
};

// Before the site's files are gathered: a Flash gallery's player files
// written again from its images, then every set's stale pictures queued to
// be written again.
class PhotoGalleryNormalizeVisitor : public PhotoGalleryVisitor
{
public:
    int VisitFlashPhotoGalleryObject(FlashPhotoGalleryObject* gallery) override;
    int VisitFlashSlideGalleryObject(FlashSlideGalleryObject* gallery) override;
    void VisitGallery(CGalleryObject& set) override;
};

// The site's scheme colours changed: each slide-show gallery writes its
// parameter files again with the colours its keys follow.
class PhotoGallerySchemeColourVisitor : public PhotoGalleryVisitor
{
public:
    explicit PhotoGallerySchemeColourVisitor(DornelDoc* document) : m_pDocument(document) {}
    int VisitFlashSlideGalleryObject(FlashSlideGalleryObject* gallery) override;
    // The walk over the document, as the document asks for it.
    static void ApplyTo(DornelDoc& document);

private:
    DornelDoc* m_pDocument;
};

// The photo files of the galleries' images, in walk and list order; a
// file two galleries show is listed twice. Sets whose photos are kept in
// the document give none.
class PhotoGalleryNameVisitor : public PhotoGalleryVisitor
{
public:
    void VisitGallery(CGalleryObject& set) override;
    const std::vector<CString>& GetNames() const { return m_names; }

private:
    std::vector<CString> m_names;
};

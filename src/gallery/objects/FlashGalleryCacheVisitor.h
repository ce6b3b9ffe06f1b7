#pragma once

#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

// The photo galleries' cache files of a document, for a support upload:
// each gallery's image cache, and a slide show's parameter file too. Only
// files that exist are listed.
class FlashGalleryCacheVisitor : public Visitor
{
public:
    int VisitVideoObject(VideoObject* video) override;
    int VisitPhotoGalleryObject(PhotoGalleryObject* gallery) override;
    const std::vector<CString>& GetPaths() const { return m_paths; }

private:
    void AddExisting(const CString& path);

    std::vector<CString> m_paths;
};

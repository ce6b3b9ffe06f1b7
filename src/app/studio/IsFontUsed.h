#pragma once

#include "app/studio/DocumentFaceFilter.h"

// The font's face is one the document's text uses. The names are
// collected when first asked after the document changed or was marked
// stale.
class IsFontUsed : public DocumentFaceFilter
{
public:
    // Stores the document and collects its names at once.
    void SetDocument(DornelDoc* document);

protected:
    std::vector<CString> CollectFaces() const override;
};

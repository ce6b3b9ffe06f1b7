#pragma once

#include "app/studio/DocumentFaceFilter.h"

// The font's face is that of one of the document's text styles, each
// style taken with everything it inherits.
class IsFontInStyles : public DocumentFaceFilter
{
public:
    // Stores the document (null for none) and marks the names stale.
    void SetDocument(DornelDoc* document);

protected:
    std::vector<CString> CollectFaces() const override;
};

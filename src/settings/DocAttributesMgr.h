#pragma once

#include "settings/AppAttributesMgr.h"

class DornelDoc;

// A document's defaults for new objects: the application's object defaults
// when the document is made, then what the document file stores.
class DocAttributesMgr : public AppAttributesMgr
{
    DECLARE_SERIAL(DocAttributesMgr)

public:
    // Empty, for creation by class; registers nothing.
    DocAttributesMgr() = default;
    // Takes the application's current object defaults, checked against the
    // style sheet (may be null).
    DocAttributesMgr(DornelDoc* document, const Story::CStyleSheet* styleSheet);

    DornelDoc* GetDocument() const { return m_pDocument; }

    // Registers the object defaults from the application manager.
    void SetDefaults(const Story::CStyleSheet* styleSheet);
    void SetDefaults() override { SetDefaults(nullptr); }

    // A 32-bit length, then the keys as one property object. Loading merges:
    // keys the archive lacks keep their values.
    void Serialize(CArchive& ar) override;

private:
    DornelDoc* m_pDocument = nullptr;
};

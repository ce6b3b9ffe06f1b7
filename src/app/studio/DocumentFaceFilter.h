#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "ui/controls/FontMetaFunctor.h"

class DornelDoc;

// A font filter that answers whether a font's face is among names taken
// from a document; the names are taken again when first asked after they
// were marked stale.
class DocumentFaceFilter : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override;
    DornelDoc* GetDocument() const { return m_pDocument; }
    void SetStale(bool stale) { m_bStale = stale; }
    bool IsStale() const { return m_bStale; }

protected:
    // The face names of the document (which may be null).
    virtual std::vector<CString> CollectFaces() const = 0;
    void SetFilteredDocument(DornelDoc* document) { m_pDocument = document; }
    void Collect();

private:
    std::vector<CString> m_names;
    DornelDoc* m_pDocument = nullptr;
    bool m_bStale = true;
};

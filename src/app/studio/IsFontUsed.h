#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "ui/controls/FontMetaFunctor.h"

class DornelDoc;

// The font's face is one the document's text uses. The names are
// collected when first asked after the document changed or was marked
// stale.
class IsFontUsed : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override;
    // Stores the document and collects its names at once.
    void SetDocument(DornelDoc* document);
    DornelDoc* GetDocument() const { return m_pDocument; }
    void SetStale(bool stale) { m_bStale = stale; }
    bool IsStale() const { return m_bStale; }

private:
    void Collect();

    std::vector<CString> m_names;
    bool m_bStale = true;
    DornelDoc* m_pDocument = nullptr;
};

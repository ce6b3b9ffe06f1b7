#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "ui/controls/FontMetaFunctor.h"

class DornelDoc;

// The font's face is that of one of the document's text styles, each
// style taken with everything it inherits.
class IsFontInStyles : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override;
    // Stores the document (null for none) and marks the names stale.
    void SetDocument(DornelDoc* document);
    DornelDoc* GetDocument() const { return m_pDocument; }
    void SetStale(bool stale) { m_bStale = stale; }
    bool IsStale() const { return m_bStale; }

private:
    void Collect();

    std::vector<CString> m_names;
    DornelDoc* m_pDocument = nullptr;
    bool m_bStale = true;
};

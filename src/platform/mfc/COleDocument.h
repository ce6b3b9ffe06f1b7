#pragma once

#include "platform/mfc/CDocument.h"

// A document that keeps its file as a root storage. There is no OLE here:
// the root storage is only a flag saying whether the document holds one,
// with the two flags saving consults.
class COleDocument : public CDocument
{
    DECLARE_DYNAMIC(COleDocument)

public:
    COleDocument() = default;
    ~COleDocument() override = default;

    bool HasRootStorage() const { return m_lpRootStg; }
    void SetRootStorage(bool held) { m_lpRootStg = held; }
    // Lets go of the root storage.
    void ReleaseRootStorage() { m_lpRootStg = false; }

protected:
    // Whether the document holds a root storage.
    bool m_lpRootStg = false;
    // The save goes to the file the document was loaded from.
    bool m_bSameAsLoad = true;
    // The storage saved to becomes the document's own.
    bool m_bRemember = true;
};

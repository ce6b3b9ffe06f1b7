#pragma once

#include <QByteArray>

#include "settings/AppAttributesMgr.h"

class DornelDoc;
class IDocument;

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
    // The document the archive form reads for: scheme colours among the
    // defaults then follow its scheme rather than a copy of it.
    void SetSessionDocument(IDocument* document) { m_pSessionDocument = document; }

    // Registers the object defaults from the application manager.
    void SetDefaults(const Story::CStyleSheet* styleSheet);
    void SetDefaults() override { SetDefaults(nullptr); }

    // A 32-bit length, then the keys as one property object. Loading merges:
    // keys the archive lacks keep their values.
    void Serialize(CArchive& ar) override;
    // The loading half of the archive form, on the bytes behind the length:
    // a damaged store changes nothing and raises CArchiveException.
    void LoadStored(const QByteArray& bytes);

private:
    DornelDoc* m_pDocument = nullptr;
    IDocument* m_pSessionDocument = nullptr;
};

#pragma once

#include "model/visitors/Visitor.h"

class IDornelDoc;

// Applies the EPS preview options to every EPS picture of a document: the
// preview on or off, and (unless 0) its resolution. A change drops the
// picture's kept preview.
class EPSVisitor : public Visitor
{
public:
    EPSVisitor() = default;

    void Apply(IDornelDoc* document, bool previewEnabled, int previewDpi);
    int VisitSMetaFileObject(SMetaFileObject* object) override;

    bool PreviewEnabled = false;
    int PreviewDpi = 0;
};

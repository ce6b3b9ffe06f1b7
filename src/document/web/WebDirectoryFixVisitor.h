#pragma once

#include "document/web/WebFileDirUpdateVisitor.h"

// Binds every folder reference of the document to a folder that exists:
// a saved path is resolved in the document's folder tree and stored again,
// so a folder that is gone gives way to the site root and every other path
// comes out in its normal form. Run after a document is loaded.
class WebDirectoryFixVisitor : public WebFileDirUpdateVisitor
{
public:
    explicit WebDirectoryFixVisitor(DornelDoc& document);

    void UpdateOutputFile(WebSiteDirectoryConnection& file) const override;
};

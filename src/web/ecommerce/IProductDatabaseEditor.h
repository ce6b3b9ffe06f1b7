#pragma once

class EComm_MM_Provider;
class IDornelDoc;

// The product database editor ("ProductDatabaseEditorRequest", made by
// run-time class): a table of the products of the provider's file, written
// back on OK.
class IProductDatabaseEditor
{
public:
    virtual ~IProductDatabaseEditor() = default;
    // True when the user ended with OK (the file was written). The document
    // may be null.
    virtual bool Run(IDornelDoc* document, EComm_MM_Provider& provider, int providerNumber) = 0;
};

#pragma once

class CADO_MM_Provider;
class IDornelDoc;

// The e-commerce list of an external source's records
// ("ECommMergePreviewRequest", made by run-time class), whose records are
// added and edited through the cart's wizard.
class IECommMergePreview
{
public:
    virtual ~IECommMergePreview() = default;
    // True when the user ended with OK.
    virtual bool Run(IDornelDoc* document, CADO_MM_Provider& provider, int providerNumber) = 0;
};

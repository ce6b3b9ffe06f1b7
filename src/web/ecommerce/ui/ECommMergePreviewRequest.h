#pragma once

#include "platform/mfc/CObject.h"
#include "web/ecommerce/IECommMergePreview.h"

// The merge list of an ODBC product source as the product databases ask
// for it by name.
class ECommMergePreviewRequest : public CObject, public IECommMergePreview
{
    DECLARE_DYNCREATE(ECommMergePreviewRequest)

public:
    bool Run(IDornelDoc* document, CADO_MM_Provider& provider, int providerNumber) override;
};

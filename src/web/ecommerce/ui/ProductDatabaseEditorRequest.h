#pragma once

#include "platform/mfc/CObject.h"
#include "web/ecommerce/IProductDatabaseEditor.h"

// The product database editor as the product databases ask for it by name.
class ProductDatabaseEditorRequest : public CObject, public IProductDatabaseEditor
{
    DECLARE_DYNCREATE(ProductDatabaseEditorRequest)

public:
    bool Run(IDornelDoc* document, EComm_MM_Provider& provider, int providerNumber) override;
};

#pragma once

#include "web/ecommerce/ECommFormLayoutMgr.h"

// Items stacked, each a large picture with the texts beside it and the
// option controls below.
class ECommFormLayoutMgrBigPic : public ECommFormLayoutMgr
{
    DECLARE_SERIAL(ECommFormLayoutMgrBigPic)

public:
    CString GetName() const override;
    unsigned GetIconId() const override { return 15021; }
    unsigned GetCapabilities() const override;

    // Items stacked: a large picture with name, price and descriptions
    // beside it, the option controls in a row below.
    void Layout() override;

    // The kind stores nothing of its own.
    static const AttributeTable<ECommFormLayoutMgrBigPic>& GetAttributeTable();
};

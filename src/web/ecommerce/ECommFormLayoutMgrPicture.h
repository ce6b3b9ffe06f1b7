#pragma once

#include "web/ecommerce/ECommFormLayoutMgr.h"

// Items stacked, each a picture with its descriptions, then a row of
// name, price and controls.
class ECommFormLayoutMgrPicture : public ECommFormLayoutMgr
{
    DECLARE_SERIAL(ECommFormLayoutMgrPicture)

public:
    CString GetName() const override;
    unsigned GetIconId() const override { return 15024; }
    unsigned GetCapabilities() const override;

    // Items stacked: picture and descriptions, then name and price in a
    // column with the option controls beside them.
    void Layout() override;

    // The kind stores nothing of its own.
    static const AttributeTable<ECommFormLayoutMgrPicture>& GetAttributeTable();
};

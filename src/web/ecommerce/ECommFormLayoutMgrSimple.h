#pragma once

#include "web/ecommerce/ECommFormLayoutMgr.h"

// A table with a row per item and the labels above the controls: the
// layout new forms get.
class ECommFormLayoutMgrSimple : public ECommFormLayoutMgr
{
    DECLARE_SERIAL(ECommFormLayoutMgrSimple)

public:
    CString GetName() const override;
    unsigned GetIconId() const override { return 15025; }
    unsigned GetCapabilities() const override;

    // The kind stores nothing of its own.
    static const AttributeTable<ECommFormLayoutMgrSimple>& GetAttributeTable();
};

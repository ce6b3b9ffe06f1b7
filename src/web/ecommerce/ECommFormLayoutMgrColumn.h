#pragma once

#include "web/ecommerce/ECommFormLayoutMgr.h"

// Items stacked, each a centred column with the descriptions beside it.
class ECommFormLayoutMgrColumn : public ECommFormLayoutMgr
{
    DECLARE_SERIAL(ECommFormLayoutMgrColumn)

public:
    CString GetName() const override;
    unsigned GetIconId() const override { return 15022; }
    unsigned GetCapabilities() const override;

    // Items stacked: a centred column of picture, name, price and
    // controls, the descriptions to its right.
    void Layout() override;

    // The kind stores nothing of its own.
    static const AttributeTable<ECommFormLayoutMgrColumn>& GetAttributeTable();
};

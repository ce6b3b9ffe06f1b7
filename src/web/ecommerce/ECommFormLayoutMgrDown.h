#pragma once

#include "web/ecommerce/ECommFormLayoutMgr.h"

// Items stacked in a fixed width, read from the top left downwards.
class ECommFormLayoutMgrDown : public ECommFormLayoutMgr
{
    DECLARE_SERIAL(ECommFormLayoutMgrDown)

public:
    CString GetName() const override;
    unsigned GetIconId() const override { return 15023; }
    unsigned GetCapabilities() const override;

    // Items stacked, each a fixed width: name and price on the first line,
    // picture and description below, then a line per option.
    void Layout() override;

    // The kind stores nothing of its own.
    static const AttributeTable<ECommFormLayoutMgrDown>& GetAttributeTable();
};

#pragma once

#include "web/ecommerce/ECommFormLayoutMgr.h"

// The search box and its button in one row; not offered in the wizard.
class ECommFormLayoutMgrSearch : public ECommFormLayoutMgr
{
    DECLARE_SERIAL(ECommFormLayoutMgrSearch)

public:
    CString GetName() const override;
    unsigned GetIconId() const override { return 0; }
    unsigned GetCapabilities() const override;

    // The search box and the button in one row.
    void Layout() override;
    // The search box, then the button.
    void TabOrder() override;

    // The kind stores nothing of its own.
    static const AttributeTable<ECommFormLayoutMgrSearch>& GetAttributeTable();
};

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

    // One row per item, the labels above the controls, the button to the
    // right of the last row.
    void Layout() override;

    // The kind stores nothing of its own.
    static const AttributeTable<ECommFormLayoutMgrSimple>& GetAttributeTable();

private:
    // Column widths, measured afresh by each layout.
    struct Columns
    {
        int include = 0;
        int picture = 0;
        int name = 0;
        int options[ECommVisitorItem::kOptionSlots] = {};
        int quantity = 0;
        int price = 0;
        int button = 0;
    };

    void Measure(ECommObjectVisitor& items, int count);
    // The prompt says "next" for an edit box or combo box only.
    void MarkPromptLabelNext(ECommVisitorItem& item, int option);

    Columns m_Columns;
    int m_nHeaderHeight = 0;
};

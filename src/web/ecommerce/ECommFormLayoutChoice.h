#pragma once

#include "platform/kernel/ClonePtr.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"

// What the wizard's form layout page decided: the layout kind, the labels
// shown, the placeholders of a repeating form, and whether the form is laid
// out again now.
struct ECommFormLayoutChoice
{
    // Null: the form keeps the manager it has.
    Kernel::ClonePtr<ECommFormLayoutMgr> m_pManager;
    bool m_bShowName = true;
    bool m_bShowPrice = true;
    // The items of a multi-item form differ: their labels stay as they are.
    bool m_bShowNameMixed = false;
    bool m_bShowPriceMixed = false;
    bool m_bShowMergedImage = true;
    bool m_bShowShort = true;
    bool m_bShowLong = true;
    bool m_bReformatAfterMerge = false;
    bool m_bDummyQuantity = false;
    // 0 to the provider's limit.
    int m_nDummyOptions = 0;
    bool m_bReformatNow = false;
};

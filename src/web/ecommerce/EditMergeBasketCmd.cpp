/*
 * Swaps two flags between the command and the merge part, so each run leaves the part's former
 * pair here for the next run to restore.
 */
#include "web/ecommerce/EditMergeBasketCmd.h"

#include <utility>

#include "model/merge/MergeObject.h"

EditMergeBasketCmd::EditMergeBasketCmd(MergeObject& merge, bool clear, bool display)
    : m_Merge(merge), m_bClear(clear), m_bDisplay(display)
{
}

CString EditMergeBasketCmd::GetDescription(int) const
{
    return u"Edit Form Properties";
}

void EditMergeBasketCmd::Do()
{
    std::swap(m_Merge.m_bRomanClearBasket, m_bClear);
    std::swap(m_Merge.m_bRomanDisplayCart, m_bDisplay);
}

/*
 * Edits the list and tab stop entries of a paragraph delta, storing new values instead of changing
 * those already held.
 */
#include "platform/story/atts/CParaAttsDelta.h"

#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CTabStopsDelta.h"

namespace Story {

IMPLEMENT_SERIAL(CParaAttsDelta, VCObject, 0)

void CParaAttsDelta::Add(const CListAtt* list, int level)
{
    Kernel::CPtr<CListAtts> lists;
    CAttValue held;
    // The held lists are cloned, so their other levels survive and anyone sharing the old object
    // sees no change.
    if (Get(ParaAtt::List, held) && dynamic_cast<const CListAtts*>(held.GetAtt()))
        lists = Kernel::CPtr<CListAtts>(static_cast<const CListAtts*>(held.GetAtt())->Clone());
    else
        lists = Kernel::CPtr<CListAtts>(new CListAtts);
    lists->SetAt(level, list);
    Add(ParaAtt::List, Kernel::CPtr<const CAtt>(lists.get()));
}

void CParaAttsDelta::SetTabStopsDelta(Kernel::CPtr<const CTabStopsDelta> tabs)
{
    // Null removes only an edit; a tab stop entry with another operation stays.
    if (tabs)
        SetEdit(ParaAtt::TabStops, CAttValue(Kernel::CPtr<const CAtt>(tabs.get())));
    else if (GetTabStopsDelta())
        Remove(ParaAtt::TabStops);
}

const CTabStopsDelta* CParaAttsDelta::GetTabStopsDelta() const
{
    for (const Entry& e : GetEntries())
        if (e.op == Op::Edit && e.Key() == CAttKey(ParaAtt::TabStops))
            return dynamic_cast<const CTabStopsDelta*>(e.value.GetAtt());
    return nullptr;
}

} // namespace Story

/*
 * Builds a one-level list from the engine's defaults once, in the constructor, and afterwards only
 * hands it out inside paragraph changes or compares other lists with its kind.
 */
#include "text/commands/TextListPreset.h"

#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"

using namespace Story;

TextListPreset::TextListPreset(Kind kind) : m_kind(kind)
{
    auto* lists = new CListAtts;
    m_list = Kernel::CPtr<const CListAtts>(lists);
    // The engine's defaults alternate bullets and numbers by level.
    CListAtts defaults;
    defaults.SetDefaultAt(0);
    defaults.SetDefaultAt(1);
    const CListAtt* model = defaults.GetAt(kind == Bullets ? 0 : 1);
    Kernel::CPtr<CListAtt> first(new CListAtt(*model));
    // Numbers are modelled on level 1, so the indent of level 0 is put back to keep both kinds
    // equally far left.
    first->SetLeftIndent(defaults.GetAt(0)->GetLeftIndent());
    if (kind == Numbers)
        first->SetMarker({{CString(), 0}, {CString(u"."), -1}});
    lists->SetAt(0, first.get());
}

// Only the first level's type is compared, so a list with another marker or indent still matches.
bool TextListPreset::Matches(const CListAtts* lists) const
{
    if (!lists || lists->IsNone())
        return false;
    const CListAtt* first = lists->GetAt(0);
    return first && first->GetType() == (m_kind == Bullets ? ParaList::Bullet : ParaList::Number);
}

Kernel::CPtr<CParaAttsDelta> TextListPreset::GetListDelta() const
{
    Kernel::CPtr<CParaAttsDelta> delta(new CParaAttsDelta);
    delta->Add(ParaAtt::List, Kernel::CPtr<const CAtt>(m_list.get()));
    return delta;
}

Kernel::CPtr<CParaAttsDelta> TextListPreset::GetNoListDelta() const
{
    Kernel::CPtr<CParaAttsDelta> delta(new CParaAttsDelta);
    // An empty set of list attributes stands for no list.
    delta->Add(ParaAtt::List, Kernel::CPtr<const CAtt>(new CListAtts));
    return delta;
}

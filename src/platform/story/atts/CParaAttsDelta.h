#pragma once

#include "platform/story/atts/CAttsDeltaOf.h"

namespace Story {

class CListAtt;
class CTabStopsDelta;

// Changes to paragraph attributes.
class CParaAttsDelta : public CAttsDeltaOf<ParaAttsFamily>
{
    DECLARE_SERIAL(CParaAttsDelta)
public:
    CParaAttsDelta() = default;
    CParaAttsDelta(const CParaAttsDelta&) = default;

    using CAttsDeltaOf::Add;
    // Sets the list attributes (paragraph attribute 0) to one list of that
    // attribute at the level, the other levels at their defaults.
    void Add(const CListAtt* list, int level);
    // Tab stops: a tab-stop delta adds and removes single stops of what the
    // paragraph holds; null removes it from the delta.
    void SetTabStopsDelta(Kernel::CPtr<const CTabStopsDelta> tabs);
    const CTabStopsDelta* GetTabStopsDelta() const;
};

} // namespace Story

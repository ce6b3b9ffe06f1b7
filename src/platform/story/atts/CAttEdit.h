#pragma once

#include "platform/story/atts/CAtt.h"

namespace Story {

// An attribute that a delta applies as a change to the attribute a set
// already holds rather than as a replacement (tab-stop deltas add and
// remove single stops).
class CAttEdit : public CAtt
{
    DECLARE_DYNAMIC(CAttEdit)
public:
    // The attribute after the change; current may be null (nothing held).
    virtual Kernel::CPtr<const CAtt> ApplyTo(const CAtt* current) const = 0;
    // One edit with the effect of this one followed by later.
    virtual Kernel::CPtr<const CAttEdit> Then(const CAttEdit& later) const = 0;
    // Whether applying the edit to current would change nothing.
    virtual bool IsSatisfiedBy(const CAtt* current) const = 0;
    virtual bool IsEmpty() const = 0;

protected:
    CAttEdit() = default;
    CAttEdit(const CAttEdit&) = default;
};

} // namespace Story

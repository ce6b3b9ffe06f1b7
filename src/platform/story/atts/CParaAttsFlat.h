#pragma once

#include "platform/story/atts/CAttsFlatOf.h"

namespace Story {

// A writable value for every paragraph attribute.
class CParaAttsFlat : public CAttsFlatOf<ParaAttsFamily>
{
    DECLARE_SERIAL(CParaAttsFlat)
public:
    using CAttsFlatOf::CAttsFlatOf;
    CParaAttsFlat() = default;
};

} // namespace Story

#pragma once

#include "platform/story/atts/CAttsOf.h"

namespace Story {

class CParaAttsDelta;
class CParaAttsFlat;

// The attributes of a paragraph: immutable and shared.
class CParaAtts : public CAttsOf<ParaAttsFamily>
{
private:
    explicit CParaAtts(const CAttsValues& values) : CAttsOf(values) {}
    friend class CAttsOf<ParaAttsFamily>;
};

} // namespace Story

#pragma once

#include "platform/story/atts/CAttsOf.h"

namespace Story {

class CGlyphAttsDelta;
class CGlyphAttsFlat;

// The character attributes of a run of text: immutable and shared.
class CGlyphAtts : public CAttsOf<GlyphAttsFamily>
{
public:
    int GetLanguageCode() const { return Get(GlyphInt::Language); }

private:
    explicit CGlyphAtts(const CAttsValues& values) : CAttsOf(values) {}
    friend class CAttsOf<GlyphAttsFamily>;
};

} // namespace Story

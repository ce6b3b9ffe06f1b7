#pragma once

namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
} // namespace Story

// Default text attributes as an attribute manager holds them (the settings'
// stored key): a paragraph and a glyph delta, either may be missing.
class IStoryDefaults
{
public:
    virtual ~IStoryDefaults() = default;
    virtual const Story::CParaAttsDelta* GetParaDelta() const = 0;
    virtual const Story::CGlyphAttsDelta* GetGlyphDelta() const = 0;
    // Each keeps its own copy; null clears.
    virtual void SetParaDelta(const Story::CParaAttsDelta* delta) = 0;
    virtual void SetGlyphDelta(const Story::CGlyphAttsDelta* delta) = 0;
};

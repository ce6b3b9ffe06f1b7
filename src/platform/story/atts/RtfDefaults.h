#pragma once

namespace Story {

class CGlyphAttsDelta;
class CParaAttsDelta;

// Sets the attributes a plain document's text starts with (font, size,
// weight, slant, underline, script, capitals, strikeout, spacing,
// language) to the engine's defaults, so that the delta states them
// outright rather than leaving them to a style.
void SetToRtfDefault(CGlyphAttsDelta& delta);
// The same for alignment, indents, spacing and leading.
void SetToRtfDefault(CParaAttsDelta& delta);

} // namespace Story

#pragma once

namespace Story {
class CParagraph;
class CStory;
} // namespace Story

// Frame and table text keeps no outline, transparency or non-solid colour:
// text read from a document with them is put back to the program's
// defaults. Art text keeps them.
namespace TextEffects {

// Cleans every run of the story; nothing for null.
void StripTextEffects(Story::CStory* story);
// Cleans the glyph states [start, end) of the paragraph, which share the
// attribute set of the state at start.
void StripRunEffects(Story::CParagraph& paragraph, int start, int end);

} // namespace TextEffects

#pragma once

#include "platform/mfc/Types.h"

class DornelDoc;

namespace Story {
class CGlyphAttsFlat;
class CParaAttsFlat;
} // namespace Story

// A style's character and paragraph attributes edited in the text options
// dialog, opened on the page for the document with the style's values: on
// OK the changes go into the set. True whenever the dialog showed.
bool EditStyleCharacters(DornelDoc& document, UINT page, Story::CGlyphAttsFlat& flat);
bool EditStyleParagraphs(DornelDoc& document, UINT page, Story::CParaAttsFlat& flat);

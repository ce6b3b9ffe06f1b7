#pragma once

#include "platform/mfc/CString.h"

class CmdTransaction;

namespace Story {
class CSelection;
}

// Replaces the characters of [start, end) in the selection's story with the
// text while every glyph that is not a character (fields, anchors and the
// like) stays where it is: the runs of characters between them are filled
// from the right, surplus runs on the left become empty and surplus text
// goes in at the start. Each run's change is a command of the transaction.
// The selection is hidden meanwhile; it is not moved.
void ReplaceTextKeepingGlyphs(int start, int end, const CString& text, Story::CSelection& selection,
                              CmdTransaction& transaction);

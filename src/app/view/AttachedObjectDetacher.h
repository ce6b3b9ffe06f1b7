#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/story/selection/CSelection.h"

class DornelDoc;
class DornelView;
class GlyphObject;
class Layer;
class Spread;

// Takes an object placed in text out of it onto a spread of the view, as
// dragging its attach point off the text and the attached-object dialog's
// detach choice both do.
class AttachedObjectDetacher
{
public:
    // The glyph's one character in its story, selected.
    static Story::CSelection GlyphCharacter(GlyphObject& glyph);

    // Whether the layer takes no dropped objects: hidden or locked, unless
    // every layer may be edited.
    static bool RefusesDrops(const Layer* layer);

    // The object goes onto the primary layer of the spread, moved by the
    // offset (paper units) from where the text shows it, in one "Edit
    // Attached Object" step; the spread becomes the view's current one. A
    // layer that takes no edits is refused with its message. True when the
    // object was taken out.
    static bool DetachIntoSpread(DornelView& view, DornelDoc& document, GlyphObject& glyph, Spread* spread,
                                 const CPoint& offset);

    // Taken out where the text shows it, onto the spread it stands on.
    static bool DetachInPlace(DornelView& view, DornelDoc& document, GlyphObject& glyph);
};

#pragma once

#include "model/commands/TreeConnection.h"

class DrawObject;

namespace Story {
class CGlyphPlaceHolder;
}

// The undo record of a drawable taken out of its tree: a TreeConnection
// that also keeps the glyph by which the object was anchored inline in
// text, so that the text side can anchor it again.
class Connection : public TreeConnection
{
public:
    explicit Connection(DrawObject* object);

    DrawObject* GetObject() const { return m_pObject; }
    // The inline-anchor glyph the object had when the record was made, or null.
    Story::CGlyphPlaceHolder* GetInlineAnchor() const { return m_pInlineAnchor; }

private:
    DrawObject* m_pObject;
    Story::CGlyphPlaceHolder* m_pInlineAnchor;
};

#pragma once

#include "commands/DocumentCmd.h"
#include "model/commands/TreeConnection.h"
#include "platform/geom/V2DLtGeneral.h"

class DrawObject;
class GlyphObject;
class Layer;

// Takes the object a glyph holds in text out of it and onto a layer, moved
// by the transform. The glyph itself is left where it is: taking it out of
// the text is the text command's part of the same step. Undo gives the
// object back to the glyph, in its old place in the tree. The document owns
// the object all along: on the layer when done, in the text when undone.
class DetachFromTextCmd : public DocumentCmd
{
public:
    DetachFromTextCmd(GlyphObject* glyph, Layer* layer, const V2DLtGeneral& move);
    ~DetachFromTextCmd() override;

    // "Edit Attached Object".
    CString GetDescription(int maxLength) const override;
    using DocumentCmd::Do;
    void Do() override;
    void Undo() override;
    void Redo() override;

    DrawObject* GetObject() const { return m_pObject; }

private:
    void Hint(LONG hint, DrawObject* object);
    // The text object that showed the object redraws without it, or with
    // it again.
    void RedrawHost();

    GlyphObject* m_pGlyph;
    Layer* m_pLayer;
    V2DLtGeneral m_move;
    DrawObject* m_pObject = nullptr;
    DrawObject* m_pHost = nullptr;
    // Where the object stood while the glyph held it.
    TreeConnection m_place;
    bool m_bDone = false;
};

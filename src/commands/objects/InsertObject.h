#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"

#include "commands/DocumentCmd.h"

class DrawObject;
class IDornelDoc;
class Layer;
class MergeArea;
class Selection;
class TreeConnection;

// Places a new object in the document as one undoable step: appended to a
// layer or a merge area, or placed relative to a target object. The caller
// makes the object and hands it over: the command owns it until it is
// placed, and again while the insertion stands undone (then through the
// tree-connection record). Placed, it belongs to the document, or to the
// glyph that anchors it in text.
class InsertObject : public DocumentCmd
{
public:
    // Where the object goes relative to the target.
    enum Mode : int
    {
        // Appended to the parent, or to the merge area.
        Append = 0,
        // Just before the node that contains the target.
        BeforeTargetsParent = 1,
        // First child of the target group.
        FirstChild = 2,
        // Before the target; anchored in its place when the target is
        // anchored in text.
        BeforeTarget = 3,
        // After the target; anchored one character after it when the target
        // is anchored in text.
        AfterTarget = 4
    };

    InsertObject(DrawObject* object, Layer* parent, bool rehome);
    // Into the merge area; the object is rehomed.
    InsertObject(DrawObject* object, MergeArea* mergeArea);
    InsertObject(DrawObject* object, DrawObject* target, int mode, bool rehome);
    ~InsertObject() override;

    void SetRehome(bool rehome) { m_bRehome = rehome; }

    void Do() override;
    void Undo() override;
    void Redo() override;

    DrawObject* GetObject() const { return m_pObject; }
    Layer* GetParentLayer() const { return m_pParent; }
    bool IsUndone() const { return m_pConnection != nullptr; }

protected:
    // An object and somewhere to put it.
    bool CanAct() const;
    // The document of the parent, else the target, else the merge area.
    IDornelDoc* GetDocument() const;

private:
    void Place();
    // The placement of the mode, before m_bPlaced is known.
    void PlaceInMode();
    // A glyph for the object in the story of the target's anchor, at the
    // anchor's place or one character after it.
    void AnchorInText(int offsetFromTarget);
    void Hint(LONG hint, Selection* selection);
    // The style the object came with (a copy made for this document by a
    // paste or duplication) joins the document's sheet with it.
    void AddMissingStyles();

    DrawObject* m_pObject;
    DrawObject* m_pTarget = nullptr;
    Layer* m_pParent = nullptr;
    MergeArea* m_pMergeArea = nullptr;
    std::unique_ptr<TreeConnection> m_pConnection;
    bool m_bRehome = false;
    int m_nMode = Append;
    // Whether Do put the object in; before that the command owns it.
    bool m_bPlaced = false;
    // What the object's style needed in the sheet, undone after it.
    std::vector<Kernel::CPtr<DocumentCmd>> m_StyleCmds;
};

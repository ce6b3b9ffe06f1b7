#pragma once

#include "commands/SelectionCmd.h"

class DrawObject;

// Puts the gallery edited in the gallery editor (a copy) into the document
// in place of the one there, which it keeps for Undo: one step. The
// command owns whichever of the two is out of the document. Undo and Redo
// make again the exported pictures whose size the edit changed; Do does
// not, as the editor has already made them.
class EditGalleryCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(EditGalleryCmd)

public:
    EditGalleryCmd(DrawObject* edited, DrawObject* previous);
    ~EditGalleryCmd() override;

    // "Edit Photo Gallery".
    CString GetDescription(int maxLength) const override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    void Undo() override;
    void Redo() override;

    bool IsEditedInDocument() const { return m_bEditedInDocument; }

private:
    void Swap(DrawObject* in, DrawObject* out, bool regenerate);

    DrawObject* m_pEdited;
    DrawObject* m_pPrevious;
    bool m_bEditedInDocument = false;
};

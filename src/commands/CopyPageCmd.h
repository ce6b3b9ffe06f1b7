#pragma once

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class DeleteCmd;
class DornelDoc;

// Copies one page, possibly of another document, into a fresh page of the
// target document: layers, master, guides, layout and the objects on it.
// Run in the step of the page insertion that made the target page; Undo
// takes only the copied objects off again, the rest goes with that page.
class CopyPageCmd : public DocumentCmd
{
public:
    CopyPageCmd(DornelDoc* sourceDocument, int sourcePage, DornelDoc* targetDocument, int targetPage);
    ~CopyPageCmd() override;

    void Undo() override;
    void Redo() override;
    void Do() override;

private:
    void CopyPage();

    DornelDoc* m_pSourceDocument;
    DornelDoc* m_pTargetDocument;
    int m_nSourcePage;
    int m_nTargetPage;
    // What Undo took off, held until the next Redo.
    Kernel::CPtr<DeleteCmd> m_pRemoval;
};

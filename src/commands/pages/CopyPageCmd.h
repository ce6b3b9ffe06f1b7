#pragma once

#include <vector>

#include "commands/DocumentCmd.h"
#include "model/commands/Connections.h"
#include "platform/kernel/CPtr.h"

class DeleteCmd;
class Layer;
class DornelDoc;
class Page;
class Spread;

// Copies one page, possibly of another document, into a fresh page of the
// target document: layers, master, guides, layout and the objects on it.
// Run in the step of the page insertion that made the target page; Undo
// takes the copied objects and the layers it added off again and gives back
// the layers it cleared away, the rest goes with that page.
class CopyPageCmd : public DocumentCmd
{
public:
    CopyPageCmd(DornelDoc* sourceDocument, int sourcePage, DornelDoc* targetDocument, int targetPage);
    ~CopyPageCmd() override;

    void Undo() override;
    void Redo() override;
    void Do() override;

    // The target page takes the source page's layout; nothing without a
    // target page.
    static void CopyPageLayout(const Spread& source, int sourceWithin, Page* target);

private:
    void CopyPage();

    DornelDoc* m_pSourceDocument;
    DornelDoc* m_pTargetDocument;
    int m_nSourcePage;
    int m_nTargetPage;
    // What Undo took off, held until the next Redo.
    Kernel::CPtr<DeleteCmd> m_pRemoval;
    // The target's layers that made way, out of the document while the copy
    // stands: the insertion's records of the page still name them.
    Connections m_ClearedLayers;
    // The layers the copy added, and their records while Undo holds them out.
    std::vector<Layer*> m_AddedLayers;
    Connections m_TakenLayers;
};

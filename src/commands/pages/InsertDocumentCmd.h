#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "commands/DocumentCmd.h"
#include "model/Selection.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"

class DornelDoc;
class Frame;
class Layer;
class Page;
class TreeConnection;

// Copies every page of another site document into this one as one step:
// new pages come in through a page insertion, then each source page's
// objects land on their target page, layer by layer or as one group per
// page, and text frames that continued each other's stories still do.
class InsertDocumentCmd : public DocumentCmd
{
public:
    enum Placement
    {
        BeforePage = 0,
        // The first source page lands on the reference page itself.
        OnPage = 1,
        AfterPage = 2
    };

    // The source is read by Do only; its owner keeps it open until then.
    InsertDocumentCmd(DornelDoc* target, int pageIndex, int placement, bool groupPerPage, bool keepPageSize,
                      DornelDoc* source);
    ~InsertDocumentCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

    const Selection& GetInsertedObjects() const { return m_Inserted; }
    // The first page that received a copy.
    int GetInsertionPage() const { return m_nFirstInserted; }

private:
    void InsertPages();
    void CopyPage(int targetPage, int sourcePage);
    void CopyPageLayer(int targetPage, int sourcePage, Layer* sourceLayer, int layerPosition);
    // Rebuilds the chains between the copies of chained source frames.
    void RelinkFrames(const Selection& sources, const Selection& copies);
    static void JoinFrames(Frame* first, Frame* next);
    void AddObject(Layer* layer, DrawObject* object);
    void SetPageRect(Page* page, const CRect& rect);
    void SwapPageRects();
    void SendPagesHint(LONG hint);
    void SendHint(LONG hint, CObject* object);

    DornelDoc* m_pTarget;
    DornelDoc* m_pSource;
    int m_nPageIndex;
    int m_nPlacement;
    bool m_bGroupPerPage;
    bool m_bKeepPageSize;
    int m_nInsertedPages = 0;
    // Where the new pages go, and the first page that receives a copy.
    int m_nFirstInserted = 0;
    Selection m_Inserted;
    std::vector<std::unique_ptr<TreeConnection>> m_Connections;
    std::map<Frame*, Frame*> m_FrameMap;
    // Pages given the source page's rectangle, with the other rectangle:
    // the reference page stays in the document when the step is undone.
    std::vector<std::pair<Page*, CRect>> m_PageRects;
    bool m_bUndone = false;
    // The page and layer commands Do ran, kept alive beside the stack's
    // hold: an abandoned step lets go of each as it undoes it, and the pages
    // and layers they would free with themselves still hold the copies this
    // command's Undo takes out.
    std::vector<Kernel::CPtr<DocumentCmd>> m_Nested;
};

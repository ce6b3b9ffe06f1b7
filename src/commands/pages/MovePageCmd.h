#pragma once

#include "commands/pages/PageCmd.h"
#include "model/visitors/links/HyperlinkUpdateVisitor.h"

class CmdTransaction;

// Moves one page to another place: a blank page is inserted, the contents
// move page by page, and the emptied page goes, so that every page keeps
// the side its place gives it. Links to pages follow.
class MovePageCmd : public PageCmd
{
public:
    MovePageCmd(DornelDoc* document, int from, int to);
    ~MovePageCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

private:
    void MovePages(CmdTransaction& steps, int from, int to);
    // A page made to take a page's content takes its size too: a page of
    // its own height keeps it when it moves.
    void KeepPageSize(CmdTransaction& steps, int from, int to);
    // One page's content onto another page.
    void MoveContent(CmdTransaction& steps, int from, int to);

    int m_nFrom;
    HyperlinkUpdateVisitor m_LinkUpdater;
};

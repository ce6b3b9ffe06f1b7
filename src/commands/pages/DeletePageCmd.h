#pragma once

#include "commands/pages/PageCmd.h"
#include "model/visitors/links/HyperlinkUpdateVisitor.h"

// Deletes normal pages, last first (in a facing model as a lone page, whole
// spreads and a lone page). A document is never left without pages: a
// blank page takes the place of the last one.
class DeletePageCmd : public PageCmd
{
public:
    DeletePageCmd(DornelDoc* document, int first, int count, bool updateLinks);
    ~DeletePageCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

private:
    PagePosition m_BlankPagePosition;
    bool m_bBlankPageAdded = false;
    bool m_bUndone = false;
    HyperlinkUpdateVisitor m_LinkUpdater;
    bool m_bUpdateLinks;
};

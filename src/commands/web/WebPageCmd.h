#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/Types.h"

class CObject;
class DornelDoc;
class WebSiteProperties;
class WebTree;

// Base of the commands that add, delete, edit and move nodes of the site
// tree. Do runs Redo unless a subclass does more the first time.
class WebPageCmd : public DocumentCmd
{
public:
    WebPageCmd(DornelDoc& document, WebTree* node);
    ~WebPageCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;

    WebTree* GetNode() const { return m_pNode; }
    int GetPageIndex() const { return m_nPageIndex; }

protected:
    // Update hints, from no sender.
    void Hint(LONG hint, CObject* hintObject = nullptr);
    // Pages inserted (11) or deleted (12): the command's page, even when
    // it has none.
    void PagesHint(LONG hint);

    DornelDoc& m_Document;
    WebSiteProperties* m_pSite;
    WebTree* m_pNode;
    bool m_bUndone = false;
    int m_nPageIndex = -1;
};

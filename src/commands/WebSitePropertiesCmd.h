#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/Types.h"

class DornelDoc;

// One undoable change of the site's settings: each setter records a value
// and marks it; only marked values are applied and undone. Do, Undo and
// Redo exchange the marked values with the document's.
class WebSitePropertiesCmd : public DocumentCmd
{
public:
    enum ChangeBit
    {
        SiteUrl = 0x1,
    };

    // Description 0 gives "Set Web Site Properties".
    explicit WebSitePropertiesCmd(DornelDoc& document, UINT descriptionId = 0);
    ~WebSitePropertiesCmd() override;

    // The site's address (stored ending in '/') with its absolute-links flag.
    void SetSiteUrl(const CString& url, bool forceAbsoluteLinks);
    bool HasChanges() const { return m_dwChanges != 0; }
    DWORD GetChanges() const { return m_dwChanges; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    DornelDoc& m_Document;
    UINT m_nDescriptionId;
    DWORD m_dwChanges = 0;
    CString m_strSiteUrl;
    bool m_bForceAbsoluteLinks = false;
    // The first Do normalises the address; later runs only exchange.
    bool m_bNormalised = false;
};

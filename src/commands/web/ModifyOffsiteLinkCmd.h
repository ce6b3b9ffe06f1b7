#pragma once

#include <memory>

#include "commands/web/WebTreeCmd.h"

class Hyperlink;
class WebTreeExternalLink;

// One undoable change of an offsite-link item of the site tree: its
// navigation settings, its text and its link, all exchanged together.
class ModifyOffsiteLinkCmd : public WebTreeCmd
{
public:
    enum LinkChangeBit : DWORD
    {
        Text = 0x1,
        Link = 0x2,
    };

    ModifyOffsiteLinkCmd(DornelDoc& document, WebTreeExternalLink& node);
    ~ModifyOffsiteLinkCmd() override;

    void SetText(const CString& text);
    // Takes the link.
    void SetLink(Hyperlink* link);

    CString GetDescription(int maxLength) const override;
    bool HasChanges() const override;

protected:
    bool Exchange() override;

private:
    WebTreeExternalLink& m_LinkNode;
    DWORD m_dwLinkChanges = 0;
    CString m_strText;
    std::unique_ptr<Hyperlink> m_pLink;
};

#pragma once

#include <memory>

#include "platform/mfc/CObject.h"
#include "commands/text/ITextHyperlinkDlg.h"

class WebHyperlinkSetup;

// The hyperlink dialog for a run of text, made by name for the text
// commands: the title-only kind added and the text style offered.
class TextHyperlinkDlg : public CObject, public ITextHyperlinkDlg
{
    DECLARE_DYNCREATE(TextHyperlinkDlg)

public:
    TextHyperlinkDlg();
    ~TextHyperlinkDlg() override;

    void SetContext(DornelDoc* document, DrawObject* textObject, const Story::CHyperLinkAtt* current) override;
    bool Run(CView* parent) override;
    HyperLinkAttProxy* CreateTextHyperlink() override;
    CString GetLinkText() override;

private:
    DornelDoc* m_pDocument = nullptr;
    DrawObject* m_pTextObject = nullptr;
    const Story::CHyperLinkAtt* m_pCurrent = nullptr;
    std::unique_ptr<WebHyperlinkSetup> m_pDialog;
};

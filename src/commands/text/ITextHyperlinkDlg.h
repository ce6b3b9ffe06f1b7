#pragma once

#include "platform/mfc/CString.h"

class CView;
class DornelDoc;
class DrawObject;
class HyperLinkAttProxy;

namespace Story {
class CHyperLinkAtt;
}

// The hyperlink dialog as the text commands use it (they live beside the
// dialogs, not below them), made as
// "TextHyperlinkDlg": it edits the link of a run of text.
class ITextHyperlinkDlg
{
public:
    virtual ~ITextHyperlinkDlg() = default;

    // The text object the run lies in and its current link (null for none).
    virtual void SetContext(DornelDoc* document, DrawObject* textObject, const Story::CHyperLinkAtt* current) = 0;
    // True when the user confirmed.
    virtual bool Run(CView* parent) = 0;
    // The confirmed link; the caller owns it.
    virtual HyperLinkAttProxy* CreateTextHyperlink() = 0;
    // The text that stands for the link where the link gets new text.
    virtual CString GetLinkText() = 0;
};

#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class Hyperlink;
class HyperLinkAttProxy;

namespace Story {
class CHyperLinkAtt;
}

// A dialog that edits one link and hands a new record back; the subclass
// gives the template.
class HyperlinkDlgBase : public VCResourceDialog
{
    Q_OBJECT

public:
    explicit HyperlinkDlgBase(UINT templateId, QWidget* parent = nullptr) : VCResourceDialog(templateId, parent) {}
    ~HyperlinkDlgBase() override = default;

    // The caller owns what these return.
    virtual HyperLinkAttProxy* CreateTextHyperlink() = 0;
    // Null for no link.
    virtual Hyperlink* CreateHyperlink() = 0;
    virtual void SetHyperlink(const Hyperlink* link) = 0;
    virtual void SetTextHyperlink(const Story::CHyperLinkAtt* attribute) = 0;
    virtual CString GetLinkDescription() = 0;
};

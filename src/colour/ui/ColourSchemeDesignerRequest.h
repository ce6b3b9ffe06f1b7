#pragma once

#include "commands/styles/IColourSchemeDesignerDlg.h"
#include "platform/mfc/CObject.h"

// The scheme designer as command targets and panels ask for it by name.
class ColourSchemeDesignerRequest : public CObject, public IColourSchemeDesignerDlg
{
    DECLARE_DYNCREATE(ColourSchemeDesignerRequest)

public:
    void SetUp(DornelDoc* document, bool startOnSchemeList) override;
    bool Run(QWidget* parent) override;

private:
    DornelDoc* m_pDocument = nullptr;
    bool m_bStartOnSchemeList = false;
};

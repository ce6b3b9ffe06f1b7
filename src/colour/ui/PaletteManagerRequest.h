#pragma once

#include "commands/pages/IDocumentDlg.h"
#include "platform/mfc/CObject.h"

// The palette manager as the tools command and the Swatches tab ask for it.
class PaletteManagerRequest : public CObject, public IDocumentDlg
{
    DECLARE_DYNCREATE(PaletteManagerRequest)

public:
    void SetUp(DornelDoc* document) override { m_pDocument = document; }
    bool Run(QWidget* parent) override;

private:
    DornelDoc* m_pDocument = nullptr;
};

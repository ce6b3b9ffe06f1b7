#pragma once

#include "commands/pages/IDocumentDlg.h"
#include "platform/mfc/CObject.h"

// The template schemes dialog as the wizard-mode command asks for it.
class DocumentColourSchemeRequest : public CObject, public IDocumentDlg
{
    DECLARE_DYNCREATE(DocumentColourSchemeRequest)

public:
    void SetUp(DornelDoc* document) override { m_pDocument = document; }
    bool Run(QWidget* parent) override;

private:
    DornelDoc* m_pDocument = nullptr;
};

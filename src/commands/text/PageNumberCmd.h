#pragma once

#include "commands/DocumentCmd.h"
#include "document/PageNumberFormat.h"

class DornelDoc;

// Changes the document's page-number format. Do, Undo and Redo are one
// exchange of the held format with the document's.
class PageNumberCmd : public DocumentCmd
{
public:
    PageNumberCmd(DornelDoc* document, const PageNumberFormat& format);

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

private:
    DornelDoc* m_pDocument;
    PageNumberFormat m_Format;
};

#pragma once

#include <memory>

#include "commands/DocumentCmd.h"

class DornelDoc;
class PageSize;

// Sets the document's page size and orientation, fits the print settings
// to it and refits every master's header and footer. Do, Undo and Redo are
// one exchange of the stored size, orientation and fit settings with the
// document's.
class ChangeAllPageSizesCmd : public DocumentCmd
{
public:
    ChangeAllPageSizesCmd(DornelDoc* document, const PageSize& pageSize, bool portrait);
    ~ChangeAllPageSizesCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

private:
    void Exchange();

    DornelDoc* m_pDocument;
    std::unique_ptr<PageSize> m_pPageSize;
    bool m_bPortrait;
    bool m_bAskedBestFit = false;
    bool m_bBestFit = true;
    // The document has the size the command was made for.
    bool m_bApplied = false;
};

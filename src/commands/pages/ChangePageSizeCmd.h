#pragma once

#include "commands/DocumentCmd.h"

class DornelDoc;
class Spread;

// Sets the page size of one spread, a page spread or a master. Do, Undo
// and Redo are one exchange of the stored size with the spread's; the
// objects kept at the bottom of the first layer follow the bottom edge.
class ChangePageSizeCmd : public DocumentCmd
{
public:
    // Throws CInvalidArgException for a spread without pages.
    ChangePageSizeCmd(DornelDoc* document, Spread* spread, int width, int height);
    ~ChangePageSizeCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

protected:
    // What else the exchange changes; the export cache is told here.
    virtual void AfterSize();

    DornelDoc* m_pDocument;
    Spread* m_pSpread;

private:
    void ApplySize();
    void MoveBottomObjects(int heightChange);

    int m_nWidth;
    int m_nHeight;
    int m_nHeightChange;
    // The spread has the size the command was made for.
    bool m_bApplied = false;
};

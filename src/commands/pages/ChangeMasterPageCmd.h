#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/CRect.h"

class DornelDoc;
class Layer;
class Spread;

// Attaches another master (or none) to one page of one layer. Do, Undo and
// Redo are the same exchange of the held master with the layer's, and of
// the page's own note of its master, which the layer overwrites.
class ChangeMasterPageCmd : public DocumentCmd
{
public:
    ChangeMasterPageCmd(DornelDoc* document, Layer* layer, int pageIndex, Spread* master);

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

private:
    void Swap();

    DornelDoc* m_pDocument;
    Spread* m_pMaster;
    // What the page notes as its master once the exchange is made; the
    // layer need not be the one that note came from.
    Spread* m_pPageMaster;
    Layer* m_pLayer;
    int m_nPageIndex;
    CRect m_PageRect;
};

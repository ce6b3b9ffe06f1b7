#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/CRect.h"

class DornelDoc;
class Layer;
class Spread;

// Attaches another master (or none) to one page of one layer. Do, Undo and
// Redo are the same exchange of the held master with the layer's.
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
    Layer* m_pLayer;
    int m_nPageIndex;
    CRect m_PageRect;
};

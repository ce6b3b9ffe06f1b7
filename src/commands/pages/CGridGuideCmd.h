#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/CPoint.h"

class IDornelDoc;
class Page;

// Moves one grid guide of a page's layout: a column guide to a new x, a row
// guide to a new y (both from the page's top-left corner).
class CGridGuideCmd : public DocumentCmd
{
public:
    // The guide at the index of the page's layout, and where it goes.
    struct GuideMove
    {
        Page* page = nullptr;
        int index = -1;
        CPoint point;
    };

    CGridGuideCmd(IDornelDoc* document, const GuideMove& move);
    ~CGridGuideCmd() override;

    CString GetDescription(int maxLength) const override;
    bool CanRepeat(CObject*) const override { return false; }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    // Puts the guide's coordinate along its axis; false without the guide.
    bool Place(LONG value);

    IDornelDoc* m_pDocument;
    GuideMove m_Move;
    LONG m_nOldCoordinate = 0;
};

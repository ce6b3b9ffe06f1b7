#pragma once

#include <vector>

#include "commands/clipboard/IInsertDocumentPrompt.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CPoint.h"

class DrawObject;
class IDornelView;
class Selection;
class Spread;

// What a paste asks of the page view beyond IDornelView: where the pointer
// and the client area are on the paper, which spread lies under a point,
// and the view's own steps (the placement tool, selecting, settling
// objects onto the spreads they lie on). The view's adapter implements it.
class IPasteView
{
public:
    virtual ~IPasteView() = default;

    virtual IDornelView& GetView() = 0;
    // The centre of the client area beside the rulers, in paper coordinates.
    virtual CPoint GetClientCentre() = 0;
    // The spread shown under the paper point; null over none.
    virtual Spread* GetSpreadAtPoint(const CPoint& paper) = 0;
    // Spread coordinates onto paper coordinates.
    virtual V2DLtGeneral GetSpreadToPaper(const Spread* spread) = 0;
    // The page view inserts whole documents; other views do not.
    virtual bool AllowsDocumentInsertion() = 0;
    // Makes the placement tool current and hands it the objects, which it
    // then owns; false (the objects still the caller's) without one.
    virtual bool PlaceWithTool(const std::vector<DrawObject*>& objects) = 0;
    // Selects the objects, clearing the selection first.
    virtual void SelectObjects(const Selection& objects) = 0;
    // Moves objects into the spread or container they now lie on.
    virtual void SettleObjects(Selection& objects) = 0;
    // The pointer tool builds its handles again when it is current.
    virtual void RefreshSelectionTool() = 0;
    // Shows the selection again after a text paste was declined.
    virtual void ShowSelection() = 0;
    // Shows the spread that holds the page (0-based, whole document).
    virtual void GoToPage(int pageIndex) = 0;
    // The page-size choice (0-3), or -1 for Cancel.
    virtual int AskInsertDocumentSize(const IInsertDocumentPrompt::Question& question) = 0;
};

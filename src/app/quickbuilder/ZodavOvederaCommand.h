#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/Types.h"

class CmdTransaction;
class DornelDoc;
class DornelView;
class DrawObject;

// What one tile of the quick builder bar does when it is dropped on the
// page: the point is where it landed, in page units.
class ZodavOvederaCommand
{
public:
    virtual ~ZodavOvederaCommand() = default;
    virtual void Execute(const CPoint& point) = 0;

    // The main window's active page view and its document; null without.
    static DornelView* GetActiveView();
    static DornelDoc* GetActiveDocument();
    // A point of the view's page space in the current spread's own space,
    // where the spread's objects stand.
    static CPoint ToCurrentSpread(DornelView& view, const CPoint& point);

protected:
    // A menu command of the main window, run while a page view is active:
    // the tiles whose dialogs the menus already open.
    static void RunMenuCommand(UINT id);
    // Into the parent as its first child, as a document command of the
    // transaction; without a transaction, appended directly.
    static void InsertIntoParent(CmdTransaction* transaction, DrawObject* parent, DrawObject* object);
    // Onto the primary layer of the active view's current spread as one
    // undo step, then selected there with the keyboard in the view. False,
    // the object deleted, when there is no such layer.
    static bool InsertAndSelect(DrawObject* object);
};

#pragma once

#include "platform/mfc/Types.h"

class CObject;
class CView;
class DrawObject;

// What the model asks of the site document, which lives above it. The
// document class implements it.
class IDornelDoc
{
public:
    virtual ~IDornelDoc() = default;

    // Broadcasts a change to the document's views and listeners: the sending
    // view (or null), the hint number and the hint object (or null).
    virtual void UpdateAllViews(CView* sender, LONG hint, CObject* hintObject) = 0;
    // Runs the document's web-directory repair over the object and what lies
    // below it.
    virtual void RepairWebDirectories(DrawObject* object) = 0;
};

#pragma once

#include "platform/mfc/Types.h"

class CObject;
class CView;

// Receives the document's update hints (views, panels, test recorders).
class IDornelDocListener
{
public:
    virtual ~IDornelDocListener() = default;
    virtual void OnDocumentUpdate(CView* sender, LONG hint, CObject* hintObject) = 0;
    // False while the listener is in the middle of something that laying
    // text out under it would upset (a view dragging an inline object).
    virtual bool IsIdle() const { return true; }
};

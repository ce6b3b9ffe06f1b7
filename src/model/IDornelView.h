#pragma once

#include "platform/mfc/CRect.h"

// What the model asks of a view that shows the document.
class IDornelView
{
public:
    virtual ~IDornelView() = default;

    // The rectangle, in document units, converted to the view's coordinates.
    virtual CRect DocToView(const CRect& rect) const = 0;
};

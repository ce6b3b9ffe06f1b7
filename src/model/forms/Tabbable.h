#pragma once

// The part of a drawable that takes a place in a PDF's tab order (form
// fields, media clips): the tab order is their stacking order on the page.
class Tabbable
{
public:
    virtual ~Tabbable() = default;
};

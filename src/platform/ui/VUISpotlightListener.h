#pragma once

class VUISpotlightBox;

// Told when the text of a search box changes.
class VUISpotlightListener
{
public:
    virtual ~VUISpotlightListener() = default;
    virtual void OnSpotlightChanged(VUISpotlightBox* box) = 0;
};

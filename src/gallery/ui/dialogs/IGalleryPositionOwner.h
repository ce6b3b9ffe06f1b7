#pragma once

// The dialog that places a gallery over a picture of its page, told by the
// picture what the user does there.
class IGalleryPositionOwner
{
public:
    virtual ~IGalleryPositionOwner() = default;
    virtual void EnableControls(bool selected, bool fixedSize) = 0;
    // In pixels.
    virtual void ShowValues(int top, int left, int width, int height, bool selected) = 0;
};

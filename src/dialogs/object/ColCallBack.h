#pragma once

#include "platform/mfc/Types.h"

// What a colour-tracking preview tells its owner: the colour under the
// mouse (and whether the mouse is over the picture) and a colour clicked.
class ColCallBack
{
public:
    virtual ~ColCallBack() = default;
    virtual void OnColourTracked(DWORD colour, bool overPicture) = 0;
    virtual void OnColourPicked(DWORD colour) = 0;
};

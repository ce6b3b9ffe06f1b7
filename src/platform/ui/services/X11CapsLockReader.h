#pragma once

#include "platform/common/VCCapsLock.h"

// Caps Lock as the X server's keyboard extension holds it: on while the
// lock modifier is locked. Without an X display (another windowing
// platform, or none) it reads as off and is never switched.
class X11CapsLockReader : public VCCapsLock::Reader
{
public:
    bool IsOn() const override;
    void Toggle() override;
};

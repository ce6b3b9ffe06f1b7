#pragma once

#include "text/autocorrect/ApplyAutoCorrect.h"

// A word typed with Caps Lock on by mistake ("hELLO") is given its
// intended case ("Hello") and Caps Lock is switched off.
class AtCorrectCapsLock : public ApplyAutoCorrect
{
public:
    using ApplyAutoCorrect::ApplyAutoCorrect;

    bool Apply(char32_t character) override;
    bool IsEnabled() const override;
};

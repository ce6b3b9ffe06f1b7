#pragma once

#include "text/autocorrect/ApplyAutoCorrect.h"

// A word that starts with two capitals followed by a small letter ("THe")
// keeps only its first capital.
class AtCorrect2Caps : public ApplyAutoCorrect
{
public:
    using ApplyAutoCorrect::ApplyAutoCorrect;

    bool Apply(char32_t character) override;
    bool IsEnabled() const override;
};

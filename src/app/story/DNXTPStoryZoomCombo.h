#pragma once

#include "app/story/DNXTPStoryBarCombo.h"

// The story editor's zoom on its Story bar: percentages to choose, or one
// to type.
class DNXTPStoryZoomCombo : public DNXTPStoryBarCombo
{
public:
    static constexpr int kWidth = 80;

    explicit DNXTPStoryZoomCombo(UINT id, CXTPCommandBar* parent = nullptr);

    // Shows the percent as the list writes it.
    void SetValue(double percent);
    // The text read as a number, as far as it is one; 0 when it is none.
    double GetValue() const;
    static QString FormatPercent(double percent);
};

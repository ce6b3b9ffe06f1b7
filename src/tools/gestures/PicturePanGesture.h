#pragma once

#include "platform/mfc/CPoint.h"
#include "tools/gestures/RestoringGesture.h"

// A drag in position mode: the picture moves inside its frame, which stays
// where it is on the page. A picture larger than the frame keeps covering
// it; a smaller one stays inside it.
class PicturePanGesture : public RestoringGesture
{
public:
    using RestoringGesture::RestoringGesture;

    // The drag vector (on the page) limited so, for the picture as it was
    // at the press.
    static CSize LimitVector(DrawObject& picture, const CSize& vector);

protected:
    void Apply(bool preview) override;
};

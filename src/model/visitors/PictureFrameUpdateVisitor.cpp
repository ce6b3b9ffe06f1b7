#include "model/visitors/PictureFrameUpdateVisitor.h"

#include "model/FrameContentFit.h"
#include "model/pictures/PictureObject.h"

int PictureFrameUpdateVisitor::VisitPictureObject(PictureObject* picture)
{
    if (!picture->IsLegacyFit() || !picture->IsFrameObject() || !picture->GetResource())
        return Visitor::VisitPictureObject(picture);
    picture->FitToFrame();
    const CRect frame = picture->GetBBox();
    picture->SetStretchToFit(IsPictureStretched(picture, frame));
    picture->SetScaleToFitMax(IsPictureProportionalFit(picture, frame, false));
    picture->SetScaleToFitMin(IsPictureProportionalFit(picture, frame, true));
    picture->SetFrameAlignment(AlignmentFlagsToIndex(GetPictureAlignment(picture, frame)));
    picture->ClearLegacyFit();
    return Visitor::VisitPictureObject(picture);
}

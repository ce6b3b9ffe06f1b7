#pragma once

#include <functional>

#include <QImage>

#include "model/DrawObject.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtBase.h"
#include "support/WhiteImage.h"

// The object drawn through the world transform on a white picture at 96
// dpi, after the set-up the test makes on the context (draw mode, flags);
// the painting has ended when the picture is answered.
inline QImage RenderedOnWhite(DrawObject& object, int width, int height, const V2DLtBase& world,
                              const std::function<void(VorelGDI::CRenderContextStack&)>& setUp = {})
{
    QImage image = WhiteImage(width, height);
    {
        VorelGDI::CRenderContextStack context(image, 96);
        if (setUp)
            setUp(context);
        context.PushWorldTransform(world);
        object.Render(context);
        context.PopWorldTransform();
    }
    return image;
}

#include "model/text/TextObject.h"

#include "platform/story/layout/CColumn.h"

IMPLEMENT_DYNAMIC(TextObject, DrawObject)

TextObject* GetColumnTextObject(const Story::CColumn* column)
{
    if (!column)
        return nullptr;
    for (Story::CFrame* frame = column->GetFrame(); frame; frame = frame->GetParentFrame())
        if (auto* object = dynamic_cast<TextObject*>(frame))
            return object;
    return nullptr;
}

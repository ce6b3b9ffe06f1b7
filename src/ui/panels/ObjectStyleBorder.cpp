/*
 * On OK, copies the border the controls describe into a result that TakeResult hands over once,
 * leaving null behind.
 */
#include "ui/panels/ObjectStyleBorder.h"

#include "model/Border.h"

ObjectStyleBorder::ObjectStyleBorder(DornelDoc* document) : PropertyBorder(document)
{
}

ObjectStyleBorder::~ObjectStyleBorder() = default;

std::unique_ptr<Border> ObjectStyleBorder::TakeResult()
{
    return std::move(m_pResult);
}

void ObjectStyleBorder::OnOK()
{
    // Returning here leaves any earlier result in place.
    if (!GetBorder() || !GetSideList())
        return;
    ReadControls();
    m_pResult.reset(IsNone() ? nullptr : GetBorder()->Clone());
}

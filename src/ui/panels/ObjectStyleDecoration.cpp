/*
 * On OK, copies the page's decoration into a result that TakeResult moves out, so a second call
 * without another OK gives null.
 */
#include "ui/panels/ObjectStyleDecoration.h"

#include "model/shapes/DecorationObject.h"

ObjectStyleDecoration::ObjectStyleDecoration(DornelDoc* document) : PropertyDecoration(document)
{
}

ObjectStyleDecoration::~ObjectStyleDecoration() = default;

std::unique_ptr<DecorationObject> ObjectStyleDecoration::TakeResult()
{
    return std::move(m_pResult);
}

void ObjectStyleDecoration::OnOK()
{
    // Without the style list the controls are not read and the previous result stands.
    if (!GetStyleList())
        return;
    ReadControls();
    m_pResult.reset(GetDecoration() ? new DecorationObject(*GetDecoration()) : nullptr);
}

/*
 * Copies one tool tip to matching fields met during a walk.
 */
#include "pdf/forms/UpdateFieldGroupVisitor.h"

#include "pdf/forms/FormObject.h"
#include "pdf/forms/options/CToolTipProperty.h"

int UpdateFieldGroupVisitor::VisitDrawObject(DrawObject* object)
{
    auto* field = dynamic_cast<FormObject*>(object);
    // An empty group matches nothing; otherwise fields without a group would count as one group.
    if (!field || field == m_pButton || m_strGroup.IsEmpty())
        return 0;
    CString group;
    field->GetFieldGroup(group);
    if (group == m_strGroup)
        field->FormObject::SetProperty(RUNTIME_CLASS(CToolTipProperty), new CToolTipProperty(m_strToolTip));
    return 0;
}

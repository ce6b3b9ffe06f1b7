/*
 * Gathers the group names of the form fields met on a walk, keeping one entry for each name by a
 * linear search.
 */
#include "pdf/forms/FieldGroupVisitor.h"

#include "pdf/forms/FormObject.h"

int FieldGroupVisitor::VisitDrawObject(DrawObject* object)
{
    auto* field = dynamic_cast<FormObject*>(object);
    // With no field to leave out the pointer is null and matches no field.
    if (!field || field == m_pLeftOut)
        return 0;
    CString group;
    field->GetFieldGroup(group);
    if (group.IsEmpty())
        return 0;
    for (Group& known : m_Groups)
        if (known.first == group) {
            known.second = field->GetFieldType();
            return 0;
        }
    m_Groups.emplace_back(group, field->GetFieldType());
    return 0;
}

bool FieldGroupVisitor::IsGroupName(const CString& name) const
{
    for (const Group& group : m_Groups)
        if (group.first == name)
            return true;
    return false;
}

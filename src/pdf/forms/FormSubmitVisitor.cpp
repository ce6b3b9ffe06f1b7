/*
 * Uses the type text of each visited field to decide which name, if any, joins the list.
 */
#include "pdf/forms/FormSubmitVisitor.h"

#include <algorithm>

#include "pdf/forms/FormObject.h"

int FormSubmitVisitor::VisitFormObject(FormObject* field)
{
    const CString type = field->GetFieldType();
    if (type == CString(u"button"))
        return 0;
    if (type == CString(u"radiobutton")) {
        CString group;
        field->GetFieldGroup(group);
        // Buttons of one group share a single entry; an ungrouped radio button adds none.
        if (!group.IsEmpty() && std::find(m_Names.begin(), m_Names.end(), group) == m_Names.end())
            m_Names.push_back(group);
        return 0;
    }
    CString name;
    field->GetName(name);
    m_Names.push_back(name);
    return 0;
}

/*
 * Gathers form fields as a walk hands over draw objects, then answers name questions from the
 * gathered list, so the walk has to come before the queries.
 */
#include "pdf/forms/FormObjectVisitor.h"

#include "pdf/forms/FormObject.h"

int FormObjectVisitor::VisitDrawObject(DrawObject* object)
{
    auto* field = dynamic_cast<FormObject*>(object);
    // The cast yields null for objects that are not form fields; a null left-out pointer excludes
    // none.
    if (field && field != m_pLeftOut)
        m_Fields.push_back(field);
    return 0;
}

bool FormObjectVisitor::IsNameUsed(const CString& name, bool qualified) const
{
    for (const FormObject* field : m_Fields) {
        CString own;
        if (qualified)
            own = field->GetPdfFieldName();
        else
            field->GetName(own);
        if (own == name)
            return true;
    }
    return false;
}

std::vector<CString> FormObjectVisitor::GetNames() const
{
    std::vector<CString> names;
    for (const FormObject* field : m_Fields) {
        CString name;
        field->GetName(name);
        names.push_back(name);
    }
    return names;
}

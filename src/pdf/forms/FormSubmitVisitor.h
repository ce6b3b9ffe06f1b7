#pragma once

#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

// The names a form submits, in walk order: a radio group once, every other
// field by its name, push buttons not at all.
class FormSubmitVisitor : public Visitor
{
public:
    int VisitFormObject(FormObject* field) override;

    const std::vector<CString>& GetNames() const { return m_Names; }

private:
    std::vector<CString> m_Names;
};

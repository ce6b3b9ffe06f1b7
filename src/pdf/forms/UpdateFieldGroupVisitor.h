#pragma once

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

class FormObject;

// Gives every other field of a radio button's group the button's new tool
// tip (through the base SetProperty, so no walk starts from there).
class UpdateFieldGroupVisitor : public Visitor
{
public:
    UpdateFieldGroupVisitor(const FormObject* button, const CString& group, const CString& toolTip)
        : m_pButton(button), m_strGroup(group), m_strToolTip(toolTip)
    {
    }

    int VisitDrawObject(DrawObject* object) override;

private:
    const FormObject* m_pButton;
    CString m_strGroup;
    CString m_strToolTip;
};

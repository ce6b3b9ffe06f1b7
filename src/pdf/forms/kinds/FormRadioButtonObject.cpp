/*
 * Implements the radio button kind of form field, including its field group. Render lets RenderPdf
 * handle the field first and otherwise draws the look and then the marker. SetProperty watches for
 * tool tips and passes them on to the group before storing them on this button.
 */
#include "pdf/forms/kinds/FormRadioButtonObject.h"
#include "pdf/forms/kinds/FormFieldLook.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"
#include "model/IDornelDoc.h"
#include "pdf/forms/UpdateFieldGroupVisitor.h"
#include "pdf/forms/options/CToolTipProperty.h"

IMPLEMENT_SERIAL(FormRadioButtonObject, FormObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<FormRadioButtonObject>& FormRadioButtonObject::GetAttributeTable()
{
    static const AttributeTable<FormRadioButtonObject> table(RUNTIME_CLASS(FormRadioButtonObject), &FormObject::GetAttributeTable());
    return table;
}

FormRadioButtonObject::FormRadioButtonObject(const CString& name) : FormObject(CString())
{
    SetName(name);
    // A new button's group is named after the button itself, so buttons with different names start
    // in different groups.
    SetFieldGroup(name);
    SetFont(CString(u"WingDings"));
    SetButtonStyle(3);
    SetHighlight(1);
    SetToggle(0);
    SetRequired(0);
    SetDefaultBool(0);
    SetCurrentBool(0);
}

CString FormRadioButtonObject::GetFieldType() const
{
    return CString(u"radiobutton");
}

int FormRadioButtonObject::GetOptionPages() const
{
    return 0x113;
}

CSize FormRadioButtonObject::GetDefaultSize() const
{
    return CSize(15120, 15120);
}

DrawObject* FormRadioButtonObject::Clone() const
{
    return new FormRadioButtonObject(*this);
}

void FormRadioButtonObject::WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect, const CString& options)
{
    rc.FormField(GetFieldType(), name, pageRect, options);
}

int FormRadioButtonObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (RenderPdf(context))
        return 0;
    FormFieldLook::Draw(*this, context);
    RenderFormMarker(context);
    return 0;
}

void FormRadioButtonObject::SetProperty(const CRuntimeClass* cls, CFormProperty* property)
{
    // A null property skips the group update but still goes to the base class, so clearing a tool
    // tip this way affects this button alone.
    if (property && cls == RUNTIME_CLASS(CToolTipProperty)) {
        // A button that is not in a document has no others to update.
        if (IDornelDoc* document = GetDocument()) {
            CString group, toolTip;
            GetFieldGroup(group);
            property->GetString(toolTip);
            UpdateFieldGroupVisitor others(this, group, toolTip);
            others.VisitDocument(document);
        }
    }
    // Runs for each property class, tool tips included; the visitor is given this button, and its
    // own tip is set here.
    FormObject::SetProperty(cls, property);
}

/*
 * Implements the text field kind of form field, which starts empty, on a single line and not
 * masked. Render lets RenderPdf handle the field first and otherwise draws the look and then the
 * marker.
 */
#include "pdf/forms/kinds/FormTextFieldObject.h"
#include "pdf/forms/kinds/FormFieldLook.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(FormTextFieldObject, FormObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<FormTextFieldObject>& FormTextFieldObject::GetAttributeTable()
{
    static const AttributeTable<FormTextFieldObject> table(RUNTIME_CLASS(FormTextFieldObject), &FormObject::GetAttributeTable());
    return table;
}

FormTextFieldObject::FormTextFieldObject(const CString& name) : FormObject(CString())
{
    SetName(name);
    SetBorderStyle(3);
    SetAlignment(0);
    // The default string is the one drawn on screen; setting only the current string leaves the
    // drawn field empty.
    SetDefaultString(CString());
    SetCurrentString(CString());
    SetMultiLine(0);
    SetScrollable(1);
    SetMaxChar(0);
    SetPassword(0);
    SetSpellCheck(1);
    SetFileSelect(0);
    SetRequired(0);
}

CString FormTextFieldObject::GetFieldType() const
{
    // FormFieldLook matches this exact keyword to show the default value, masked when the password
    // flag is set; another spelling would draw no text.
    return CString(u"textfield");
}

int FormTextFieldObject::GetOptionPages() const
{
    return 0xF83;
}

CSize FormTextFieldObject::GetDefaultSize() const
{
    return CSize(144000, 20880);
}

DrawObject* FormTextFieldObject::Clone() const
{
    return new FormTextFieldObject(*this);
}

void FormTextFieldObject::WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect, const CString& options)
{
    rc.FormField(GetFieldType(), name, pageRect, options);
}

int FormTextFieldObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (RenderPdf(context))
        return 0;
    FormFieldLook::Draw(*this, context);
    RenderFormMarker(context);
    return 0;
}

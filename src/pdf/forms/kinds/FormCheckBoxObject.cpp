/*
 * Implements the check box kind of form field, with its starting values, its type keyword and its
 * default size. Render returns early when RenderPdf handles the field and otherwise draws it
 * through FormFieldLook, with the marker on top.
 */
#include "pdf/forms/kinds/FormCheckBoxObject.h"
#include "pdf/forms/kinds/FormFieldLook.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(FormCheckBoxObject, FormObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<FormCheckBoxObject>& FormCheckBoxObject::GetAttributeTable()
{
    static const AttributeTable<FormCheckBoxObject> table(RUNTIME_CLASS(FormCheckBoxObject), &FormObject::GetAttributeTable());
    return table;
}

FormCheckBoxObject::FormCheckBoxObject(const CString& name) : FormObject(CString())
{
    SetName(name);
    SetFont(CString(u"WingDings"));
    SetButtonStyle(0);
    SetDefaultBool(0);
    SetCurrentBool(0);
}

CString FormCheckBoxObject::GetFieldType() const
{
    return CString(u"checkbox");
}

int FormCheckBoxObject::GetOptionPages() const
{
    return 0x10B;
}

CSize FormCheckBoxObject::GetDefaultSize() const
{
    // Thousandths of a point, so a square of about 16.8 points.
    return CSize(16776, 16776);
}

DrawObject* FormCheckBoxObject::Clone() const
{
    return new FormCheckBoxObject(*this);
}

void FormCheckBoxObject::WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect, const CString& options)
{
    rc.FormField(GetFieldType(), name, pageRect, options);
}

int FormCheckBoxObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (RenderPdf(context))
        return 0;
    // ShownText has no case for the checkbox keyword, so this draws the border and background
    // without any text or tick.
    FormFieldLook::Draw(*this, context);
    RenderFormMarker(context);
    return 0;
}

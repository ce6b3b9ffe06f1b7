/*
 * Implements the signature kind of form field, which sets little beyond its name and leaves the
 * rest to FormObject. Render lets RenderPdf handle the field first and otherwise draws the look
 * and then the marker.
 */
#include "pdf/forms/kinds/FormSignatureObject.h"
#include "pdf/forms/kinds/FormFieldLook.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(FormSignatureObject, FormObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<FormSignatureObject>& FormSignatureObject::GetAttributeTable()
{
    static const AttributeTable<FormSignatureObject> table(RUNTIME_CLASS(FormSignatureObject), &FormObject::GetAttributeTable());
    return table;
}

FormSignatureObject::FormSignatureObject(const CString& name) : FormObject(CString())
{
    SetName(name);
    SetRequired(0);
}

CString FormSignatureObject::GetFieldType() const
{
    return CString(u"signature");
}

int FormSignatureObject::GetOptionPages() const
{
    return 0x103;
}

CSize FormSignatureObject::GetDefaultSize() const
{
    // Thousandths of a point: 144 by 72 points, which is two inches by one.
    return CSize(144000, 72000);
}

DrawObject* FormSignatureObject::Clone() const
{
    return new FormSignatureObject(*this);
}

void FormSignatureObject::WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect, const CString& options)
{
    rc.FormField(GetFieldType(), name, pageRect, options);
}

int FormSignatureObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (RenderPdf(context))
        return 0;
    // The signature keyword has no text case in ShownText, so just the border and background
    // appear.
    FormFieldLook::Draw(*this, context);
    RenderFormMarker(context);
    return 0;
}

/*
 * Implements the list box kind of form field, which starts with no items, unsorted and with single
 * selection. Render lets RenderPdf handle the field first and otherwise draws the look and then
 * the marker.
 */
#include "pdf/forms/kinds/FormListBoxObject.h"
#include "pdf/forms/kinds/FormFieldLook.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(FormListBoxObject, FormObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<FormListBoxObject>& FormListBoxObject::GetAttributeTable()
{
    static const AttributeTable<FormListBoxObject> table(RUNTIME_CLASS(FormListBoxObject), &FormObject::GetAttributeTable());
    return table;
}

FormListBoxObject::FormListBoxObject(const CString& name) : FormObject(CString())
{
    SetName(name);
    SetBorderStyle(3);
    // Texts and names are kept as two separate lists; both start empty, and drawing reads only the
    // texts.
    SetItemTextList({});
    SetItemNameList({});
    SetSorted(0);
    SetMultiSelect(0);
    SetCommitOnSelect(0);
}

CString FormListBoxObject::GetFieldType() const
{
    return CString(u"listbox");
}

int FormListBoxObject::GetOptionPages() const
{
    return 0x123;
}

CSize FormListBoxObject::GetDefaultSize() const
{
    return CSize(144000, 144000);
}

DrawObject* FormListBoxObject::Clone() const
{
    return new FormListBoxObject(*this);
}

void FormListBoxObject::WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect, const CString& options)
{
    rc.FormField(GetFieldType(), name, pageRect, options);
}

int FormListBoxObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (RenderPdf(context))
        return 0;
    // Only the first item is drawn, on one line, however tall the box is.
    FormFieldLook::Draw(*this, context);
    RenderFormMarker(context);
    return 0;
}

/*
 * Implements the combo box kind of form field, which starts with no items, not sorted and not
 * editable. Render gives RenderPdf the first chance and draws the field through FormFieldLook only
 * when that returns false.
 */
#include "pdf/forms/kinds/FormComboBoxObject.h"
#include "pdf/forms/kinds/FormFieldLook.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(FormComboBoxObject, FormObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<FormComboBoxObject>& FormComboBoxObject::GetAttributeTable()
{
    static const AttributeTable<FormComboBoxObject> table(RUNTIME_CLASS(FormComboBoxObject), &FormObject::GetAttributeTable());
    return table;
}

FormComboBoxObject::FormComboBoxObject(const CString& name) : FormObject(CString())
{
    SetName(name);
    SetBorderStyle(3);
    SetItemTextList({});
    SetItemNameList({});
    SetSorted(0);
    SetEditable(0);
    SetSpellCheck(1);
    SetCommitOnSelect(0);
    SetRequired(0);
    // Drawing shows the default string, not the current one, so a new combo box appears as an
    // empty box until a default is set.
    SetDefaultString(CString());
    SetCurrentString(CString());
}

CString FormComboBoxObject::GetFieldType() const
{
    // FormFieldLook compares this exact keyword to pick the text to show; a change here has to be
    // made there too.
    return CString(u"combobox");
}

int FormComboBoxObject::GetOptionPages() const
{
    return 0xF43;
}

CSize FormComboBoxObject::GetDefaultSize() const
{
    return CSize(144000, 20880);
}

DrawObject* FormComboBoxObject::Clone() const
{
    return new FormComboBoxObject(*this);
}

void FormComboBoxObject::WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect, const CString& options)
{
    rc.FormField(GetFieldType(), name, pageRect, options);
}

int FormComboBoxObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (RenderPdf(context))
        return 0;
    FormFieldLook::Draw(*this, context);
    RenderFormMarker(context);
    return 0;
}

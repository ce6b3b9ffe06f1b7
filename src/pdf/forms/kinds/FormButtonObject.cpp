/*
 * Implements the push button kind of form field: its starting values, its type keyword, and its
 * output. Render leaves the work to RenderPdf when that succeeds and otherwise draws the look and
 * the marker. MakeNameUnique keeps captions in step with a changed field name.
 */
#include "pdf/forms/kinds/FormButtonObject.h"
#include "pdf/forms/kinds/FormFieldLook.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"

IMPLEMENT_SERIAL(FormButtonObject, FormObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<FormButtonObject>& FormButtonObject::GetAttributeTable()
{
    static const AttributeTable<FormButtonObject> table(RUNTIME_CLASS(FormButtonObject), &FormObject::GetAttributeTable());
    return table;
}

FormButtonObject::FormButtonObject(const CString& name) : FormObject(CString())
{
    SetName(name);
    SetBorderStyle(1);
    {
        const VorelGDI::CFillSolid grey(VorelGDI::MakeColourWord(192, 192, 192));
        SetBackgroundColour(&grey);
    }
    // All three captions start as the field name, which is what MakeNameUnique later compares
    // against.
    SetCaption(name);
    SetCaptionDown(name);
    SetCaptionRollover(name);
    SetButtonLayout(2);
    SetHighlight(1);
    SetIcon(CString());
    SetIconDown(CString());
    SetIconRollover(CString());
    SetSubmitName(CString());
}

CString FormButtonObject::GetFieldType() const
{
    return CString(u"button");
}

int FormButtonObject::GetOptionPages() const
{
    return 0x107;
}

CSize FormButtonObject::GetDefaultSize() const
{
    // In thousandths of a point, the scale FormFieldLook draws in: 72 by 25.2 points.
    return CSize(72000, 25200);
}

DrawObject* FormButtonObject::Clone() const
{
    return new FormButtonObject(*this);
}

void FormButtonObject::WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect, const CString& options)
{
    rc.FormField(GetFieldType(), name, pageRect, options);
}

int FormButtonObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (RenderPdf(context))
        return 0;
    FormFieldLook::Draw(*this, context);
    RenderFormMarker(context);
    return 0;
}

void FormButtonObject::MakeNameUnique(IDornelDoc* document)
{
    CString before, caption;
    // The old name has to be read before the base call, which may replace it.
    GetName(before);
    GetCaption(caption);
    FormObject::MakeNameUnique(document);
    CString after;
    GetName(after);
    // A button Button1 still captioned Button1 takes the new name, while one captioned Send keeps
    // its text. An empty caption is filled in too. Only the normal caption is compared, but a
    // match rewrites all three.
    if (caption.IsEmpty() || caption == before) {
        SetCaption(after);
        SetCaptionDown(after);
        SetCaptionRollover(after);
    }
}

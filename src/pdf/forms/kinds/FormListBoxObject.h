/*
 * Declares the list box as a form field that brings its own type keyword, size, option pages and
 * rendering to FormObject.
 */
#pragma once

#include "pdf/forms/FormObject.h"

// A list box of items with export values.
class FormListBoxObject : public FormObject
{
    DECLARE_SERIAL(FormListBoxObject)

public:
    // The default name is empty, so serialization can create the object without arguments.
    explicit FormListBoxObject(const CString& name = CString());
    FormListBoxObject(const FormListBoxObject& other) = default;
    ~FormListBoxObject() override = default;

    static const AttributeTable<FormListBoxObject>& GetAttributeTable();

    CString GetFieldType() const override;
    int GetOptionPages() const override;
    CSize GetDefaultSize() const override;
    DrawObject* Clone() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;

protected:
    void WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect,
                       const CString& options) override;
};

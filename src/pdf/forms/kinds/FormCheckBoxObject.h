/*
 * Declares the check box as a form field that brings its own type keyword, size, option pages and
 * rendering to FormObject.
 */
#pragma once

#include "pdf/forms/FormObject.h"

// A check box.
class FormCheckBoxObject : public FormObject
{
    DECLARE_SERIAL(FormCheckBoxObject)

public:
    // The empty default name lets serialization create a check box before its data is read.
    explicit FormCheckBoxObject(const CString& name = CString());
    FormCheckBoxObject(const FormCheckBoxObject& other) = default;
    ~FormCheckBoxObject() override = default;

    static const AttributeTable<FormCheckBoxObject>& GetAttributeTable();

    CString GetFieldType() const override;
    int GetOptionPages() const override;
    CSize GetDefaultSize() const override;
    DrawObject* Clone() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;

protected:
    void WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect,
                       const CString& options) override;
};

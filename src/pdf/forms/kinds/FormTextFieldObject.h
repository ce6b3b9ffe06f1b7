#pragma once

#include "pdf/forms/FormObject.h"

// A text field.
class FormTextFieldObject : public FormObject
{
    DECLARE_SERIAL(FormTextFieldObject)

public:
    explicit FormTextFieldObject(const CString& name = CString());
    FormTextFieldObject(const FormTextFieldObject& other) = default;
    ~FormTextFieldObject() override = default;

    static const AttributeTable<FormTextFieldObject>& GetAttributeTable();

    CString GetFieldType() const override;
    int GetOptionPages() const override;
    CSize GetDefaultSize() const override;
    DrawObject* Clone() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;

protected:
    void WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect,
                       const CString& options) override;
};

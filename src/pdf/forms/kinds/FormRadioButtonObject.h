#pragma once

#include "pdf/forms/FormObject.h"

// A radio button; the buttons of one field group are one set of choices.
class FormRadioButtonObject : public FormObject
{
    DECLARE_SERIAL(FormRadioButtonObject)

public:
    explicit FormRadioButtonObject(const CString& name = CString());
    FormRadioButtonObject(const FormRadioButtonObject& other) = default;
    ~FormRadioButtonObject() override = default;

    static const AttributeTable<FormRadioButtonObject>& GetAttributeTable();

    CString GetFieldType() const override;
    int GetOptionPages() const override;
    CSize GetDefaultSize() const override;
    DrawObject* Clone() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    // A tool tip goes to every field of the button's group too.
    void SetProperty(const CRuntimeClass* cls, CFormProperty* property) override;

protected:
    void WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect,
                       const CString& options) override;
};

#pragma once

#include "pdf/forms/FormObject.h"

// A push button: a caption, an icon or both, and its actions.
class FormButtonObject : public FormObject
{
    DECLARE_SERIAL(FormButtonObject)

public:
    explicit FormButtonObject(const CString& name = CString());
    FormButtonObject(const FormButtonObject& other) = default;
    ~FormButtonObject() override = default;

    static const AttributeTable<FormButtonObject>& GetAttributeTable();

    CString GetFieldType() const override;
    int GetOptionPages() const override;
    CSize GetDefaultSize() const override;
    DrawObject* Clone() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    // Captions that followed the old name follow the new one.
    void MakeNameUnique(IDornelDoc* document = nullptr) override;

protected:
    void WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect,
                       const CString& options) override;
};

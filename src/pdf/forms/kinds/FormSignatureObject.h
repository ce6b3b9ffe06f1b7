/*
 * Declares the signature field as a form field that brings its own type keyword, size, option
 * pages and rendering to FormObject.
 */
#pragma once

#include "pdf/forms/FormObject.h"

// A signature field.
class FormSignatureObject : public FormObject
{
    DECLARE_SERIAL(FormSignatureObject)

public:
    explicit FormSignatureObject(const CString& name = CString());
    FormSignatureObject(const FormSignatureObject& other) = default;
    ~FormSignatureObject() override = default;

    static const AttributeTable<FormSignatureObject>& GetAttributeTable();

    CString GetFieldType() const override;
    int GetOptionPages() const override;
    CSize GetDefaultSize() const override;
    DrawObject* Clone() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;

protected:
    // Receives the name, rectangle and options ready made and adds only the type keyword.
    void WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect,
                       const CString& options) override;
};

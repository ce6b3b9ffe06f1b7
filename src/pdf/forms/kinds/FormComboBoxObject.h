/*
 * Declares the combo box as a form field that brings its own type keyword, size, option pages and
 * rendering to FormObject.
 */
#pragma once

#include "pdf/forms/FormObject.h"

// A combo box: a list of items, or typed text when editable.
class FormComboBoxObject : public FormObject
{
    DECLARE_SERIAL(FormComboBoxObject)

public:
    explicit FormComboBoxObject(const CString& name = CString());
    FormComboBoxObject(const FormComboBoxObject& other) = default;
    ~FormComboBoxObject() override = default;

    static const AttributeTable<FormComboBoxObject>& GetAttributeTable();

    CString GetFieldType() const override;
    int GetOptionPages() const override;
    CSize GetDefaultSize() const override;
    // Gives a new heap object made by the copy constructor, so a member added later is copied
    // without changes here.
    DrawObject* Clone() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;

protected:
    void WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect,
                       const CString& options) override;
};

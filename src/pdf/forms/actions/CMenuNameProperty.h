/*
 * Keeps a menu command as an enum index and overrides the keyword, option text and copying of its
 * base class.
 */
#pragma once

#include "pdf/forms/CEnumProperty.h"

// The viewer's menu command an action runs; -1 for none.
class CMenuNameProperty : public CEnumProperty
{
    DECLARE_SERIAL(CMenuNameProperty)

public:
    // The default argument lets serialization create the object without arguments.
    explicit CMenuNameProperty(int value = -1);
    CMenuNameProperty(const CMenuNameProperty& other) = default;
    ~CMenuNameProperty() override = default;

    static const AttributeTable<CMenuNameProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};

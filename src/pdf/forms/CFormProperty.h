#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {
class CFill;
class CPdfRC;
} // namespace VorelGDI

// One typed option of a PDF form field or form action. The class says which
// option it is; the value class below this one says what it holds. Each
// value class answers only the getter and setter of its own type: asking
// for another type leaves the caller's variable as it was.
class CFormProperty : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CFormProperty)

public:
    CFormProperty() = default;
    CFormProperty(const CFormProperty&) = default;
    ~CFormProperty() override = default;

    static const AttributeTable<CFormProperty>& GetAttributeTable();

    // The base copies nothing.
    virtual CFormProperty& operator=(const CFormProperty& other);
    // A new property of the same class and value; the caller owns it.
    virtual CFormProperty* Clone() const;
    // The option's keyword; the value classes leave out as it is.
    virtual void GetKeyword(CString& out) const;
    // The option's value text, for the field's rectangle on the page in the
    // PDF being written; an empty text leaves the option out.
    virtual void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out);

    virtual void SetFill(const VorelGDI::CFill* fill);
    virtual void SetUIntArray(const std::vector<UINT>* values);
    virtual void SetStringArray(const std::vector<CString>* texts);
    virtual void SetString(CString text);
    virtual void SetInt(int value);
    // The held fill (may be null), still owned by the property.
    virtual void GetFill(const VorelGDI::CFill*& out) const;
    // Null targets are left alone.
    virtual void GetUIntArray(std::vector<UINT>* target) const;
    virtual void GetStringArray(std::vector<CString>* target) const;
    virtual void GetString(CString& out) const;
    virtual void GetInt(int& out) const;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;
};

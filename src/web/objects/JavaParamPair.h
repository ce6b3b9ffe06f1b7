#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

// One named parameter of a Java applet. Its value may hold HTML
// placeholders: in memory they are the words of the user's language, in
// both stored forms the fixed tokens.
class JavaParamPair : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(JavaParamPair)

public:
    static constexpr int kSchema = 1;
    static const AttributeTable<JavaParamPair>& GetAttributeTable();

    JavaParamPair() = default;
    JavaParamPair(const CString& name, const CString& value) : m_strName(name), m_strValue(value) {}
    JavaParamPair(const JavaParamPair& other) = default;
    ~JavaParamPair() override = default;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetValue() const { return m_strValue; }
    void SetValue(const CString& value) { m_strValue = value; }

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strName;
    CString m_strValue;
};

#pragma once

#include "platform/common/VCObject.h"
#include "platform/mfc/CString.h"

class PropertyExchange;

// One named parameter of a Java applet. Its value may hold HTML
// placeholders: in memory they are the words of the user's language, in
// both stored forms the fixed tokens.
class JavaParamPair : public VCObject
{
    DECLARE_SERIAL(JavaParamPair)

public:
    static constexpr int kSchema = 1;

    JavaParamPair() = default;
    JavaParamPair(const CString& name, const CString& value) : m_strName(name), m_strValue(value) {}
    JavaParamPair(const JavaParamPair& other) = default;
    ~JavaParamPair() override = default;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetValue() const { return m_strValue; }
    void SetValue(const CString& value) { m_strValue = value; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    CString m_strName;
    CString m_strValue;
};

#pragma once

#include "platform/common/VCObject.h"
#include "platform/mfc/CString.h"

class PropertyExchange;

// The web settings of one page spread: for now its name, shown in the site
// tree, and the name of the file it is published as.
//
// Stored forms: docs/formats.md "Web page properties".
class WebPageProperties : public VCObject
{
    DECLARE_SERIAL(WebPageProperties)

public:
    static constexpr int kSchema = 0;

    WebPageProperties() = default;
    WebPageProperties(const WebPageProperties& other) = default;
    WebPageProperties& operator=(const WebPageProperties& other) = default;
    ~WebPageProperties() override = default;

    const CString& GetPageName() const { return m_strPageName; }
    void SetPageName(const CString& name) { m_strPageName = name; }
    const CString& GetFileName() const { return m_strFileName; }
    void SetFileName(const CString& name) { m_strFileName = name; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    bool ExchangeProperties(PropertyExchange& ex);

    CString m_strPageName;
    CString m_strFileName;
};

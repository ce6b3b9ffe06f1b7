#pragma once

#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "web/navbars/options/ScriptNavBarOption.h"

// A file of the navigation-bar types folder published with the bar, such
// as a Flash bar's movie; its presence makes the bar a Flash movie.
template <typename Owner> class AttributeTable;

class ScriptNavBarOptionResourceFile : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionResourceFile)

public:
    static const AttributeTable<ScriptNavBarOptionResourceFile>& GetAttributeTable();

    ScriptNavBarOptionResourceFile();
    ScriptNavBarOptionResourceFile(const CString& name, const CString& description, bool hidden, bool exported,
                                   ScriptNavBarExportMethod method, VorelGDI::DocResource* resource);
    ScriptNavBarOptionResourceFile(const ScriptNavBarOptionResourceFile& other) = default;

    void Assign(const ScriptNavBarOptionResourceFile& other);
    // The same file name, in any letter case.
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionResourceFile(*this); }
    CString GetTypeName() const override { return CString(u"NavBar Resource File"); }
    CString GetValueText() const override;
    // "null" without an exporter; else the published file's quoted address.
    CString GetExportValue(INavBarExporter* exporter, bool flash, const WebEditCommand* command) const override;

    Kernel::CPtr<VorelGDI::DocResource> GetResource() const { return m_pResource; }
    void SetResource(VorelGDI::DocResource* resource) { m_pResource = resource; }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
};

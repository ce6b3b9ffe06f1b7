/*
 * Keeps a document resource that is published along with a navigation bar and exports its address
 * as a script value. On export the resource is refreshed, handed to the exporter, and the
 * resulting path is turned into a page address. Loading accepts two stored forms, a full resource
 * or just a file name that is looked up through the document.
 */
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IDocument.h"
#include "platform/kernel/IClassProperty.h"
#include "web/navbars/options/INavBarExporter.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionResourceFile, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionResourceFile::ScriptNavBarOptionResourceFile()
    : ScriptNavBarOption(CString(), CString(), true, true, ScriptNavBarExportMethod::Normal)
{
}

// The resource may be null; export then produces a quoted empty address.
ScriptNavBarOptionResourceFile::ScriptNavBarOptionResourceFile(const CString& name, const CString& description,
                                                               bool hidden, bool exported,
                                                               ScriptNavBarExportMethod method,
                                                               VorelGDI::DocResource* resource)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_pResource(resource)
{
}

// Equality stays the option's own: the same file name, in any case.
const AttributeTable<ScriptNavBarOptionResourceFile>& ScriptNavBarOptionResourceFile::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionResourceFile;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionResourceFile), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_pResource, u"Resource",
              ScriptNavBarRows::Resource{ScriptNavBarRows::Resource::WhenAllValues, true}, nullptr,
              ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionResourceFile::Assign(const ScriptNavBarOptionResourceFile& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionResourceFile::IsEqual(const ScriptNavBarOption& other) const
{
    // The base comparison must succeed before the cast below, which needs other to be a
    // resource-file option.
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    const VorelGDI::DocResource* resource = static_cast<const ScriptNavBarOptionResourceFile&>(other).m_pResource.get();
    // Two options without a resource are equal, while one with and one without are not. Past this
    // test both pointers can be used.
    if (!m_pResource || !resource)
        return !m_pResource && !resource;
    // Only the names are compared, not the contents, so Menu.swf equals menu.SWF even if the files
    // differ.
    return m_pResource->GetFileName().ToQString().compare(resource->GetFileName().ToQString(), Qt::CaseInsensitive) ==
           0;
}

CString ScriptNavBarOptionResourceFile::GetValueText() const
{
    return GetResourceTitle(m_pResource.get());
}

CString ScriptNavBarOptionResourceFile::GetExportValue(INavBarExporter* exporter, bool, const WebEditCommand*) const
{
    // The word is left unquoted, so the script receives a null value and not a string.
    if (!exporter)
        return CString(u"null");
    // The refresh has to come before the export, so that the exporter works on the refreshed
    // resource.
    RefreshNavBarResource(m_pResource.get());
    const CString output = m_pResource ? exporter->ExportResourceFile(m_pResource.get()) : CString();
    // An empty output path, from a missing resource or an export that gave none, skips the address
    // lookup and stays empty.
    const CString url = output.IsEmpty() ? CString() : exporter->GetPageUrl(output);
    // Escaping is done before quoting so that the surrounding quotes are not escaped themselves.
    return JsQuote(GetExportMethod() == ScriptNavBarExportMethod::FlashVars ? EscapeNavBarUrl(url) : url);
}

bool ScriptNavBarOptionResourceFile::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    StoreAgainstKindDefaults(ex, true, true);
    IClassProperty* node = ex.GetNode();
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // The fallback below is for loading only, and a Resource child takes precedence over it, so a
    // file name in Value cannot replace a resource stored in full.
    if (ex.IsStoring() || node->FindChild(u"Resource"))
        return true;
    // The older form names a file of the types folder.
    CString fileName;
    if (ReadStringValue(node, u"Value", fileName)) {
        VCClassPropertySession* session = node->GetSession();
        // Without a session, or with a document of another kind, the pointer is null and the
        // lookup still goes ahead with it.
        IDornelDoc* document = session ? dynamic_cast<IDornelDoc*>(session->GetDocument()) : nullptr;
        // The result replaces the held resource whatever it is, and the method answers true even
        // when it is null.
        m_pResource = LoadNavBarResource(document, fileName, nullptr, false);
    }
    return true;
}

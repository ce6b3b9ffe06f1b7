// The filter manager's lists: the program's registrations, the library
// filters it drops or renames, and the lists' settings in the registry.
#include "import/DNFilterManager.h"
#include "settings/RegisterPhotoCDFilters.h"

#include <memory>

#include "document/DornelDoc.h"
#include "import/DNFilter.h"
#include "import/FilterREZ.h"
#include "import/FilterWMF.h"

#include "model/Selection.h"
#include "model/resources/AnimatedGIFResource.h"
#include "platform/common/properties/RegistryPropertyTree.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/kernel/CVariant.h"

using VorelGDI::FilterManager;
using VorelGDI::ImportFilter;

namespace {

// One program filter as Register hands it to ImportFilter::ProgramFilter; the GUID is plain UTF-8
// text and is converted there.
struct Registration
{
    const char16_t* description;
    const char* guid;
    const char16_t* extension;
};

// These rows go into the import, export and convert lists alike; a row added here shows up in all
// three.
const Registration kMetafileRows[] = {
    {u"Windows Metafile", DNFilterManager::WmfFilterGuid, u"wmf"},
    {u"Windows Enhanced Metafile", DNFilterManager::EmfFilterGuid, u"emf"},
};
// Registered for export only, so this format is not added to the import or convert list.
const Registration kOwnMetafileRows[] = {
    {u"Vorel Metafile Format", DNFilterManager::RezFilterGuid, u"rez"},
};

// Library import filters the program does not offer.
const char* const kRemovedImportFilters[] = {
    "{61D95541-7D51-4F16-9192-1561A10667E1}", "{79AD7692-845F-4E20-97B7-15D1F422EC9F}",
    "{F3230FF8-FFB2-4DA6-924C-0B3EC33C055C}", "{8CAE3C86-3812-4E70-A44A-C07D5FD48B4B}",
    "{BD67D95E-D0A2-486F-8CB2-43EAECDB71A2}", "{EF490412-CDF6-4C84-B181-87F92EFA38F1}",
    "{AE0BF79F-E80D-4594-83D1-C1F5A846B202}",
};

// A display name keyed by GUID. The constructor applies it in each list that holds the filter, so
// one row can rename up to three entries.
struct Description
{
    const char* guid;
    const char16_t* text;
};
const Description kDescriptions[] = {
    {"{0AF1D87E-FCFE-4188-BDEB-A7906471CBE3}", u"Windows Bitmap"},
    {"{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}", u"Portable Network Graphic"},
    {"{19E4A5AA-5662-4FC5-A0C0-1758028E1057}", u"JPEG File Interchange Format"},
    {"{163BCC30-E2E9-4F0B-961D-A3E9FDB788A3}", u"Tagged Image File Format"},
    {"{1F8A5601-7D4D-4CBD-9C82-1BC8D4EEB9A5}", u"Graphic Interchange Format"},
};

// The three keys, in the order they are read, and the list each keeps.
struct ListKey
{
    const char16_t* key;
    int type;
};
// LoadFilterLists uses a row's position here as the index into its own nodes and current arrays,
// so the three stay in step without a separate lookup.
const ListKey kListKeys[] = {
    {u"GraphicConvertFilters", FilterManager::Convert},
    {u"GraphicExportFilters", FilterManager::Export},
    {u"GraphicImportFilters", FilterManager::Import},
};
// The current filter of a list, by id, beside the filters' own nodes.
const char16_t kCurrent[] = u"Current";

// Adds the rows in table order; the rows themselves are only read, and each filter gets its own
// strings.
void Register(FilterManager& manager, int type, const Registration* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        manager.AddFilter(type, ImportFilter::ProgramFilter(CString(rows[i].description),
                                                            CString::FromUtf8(rows[i].guid),
                                                            CString(rows[i].extension)));
    }
}

// Takes the row count from the array type, so a table can grow or shrink without a count to keep
// in step.
template <size_t N> void Register(FilterManager& manager, int type, const Registration (&rows)[N])
{
    Register(manager, type, rows, N);
}

} // namespace

// The order matters: lists are filled and trimmed first, defaults are taken from what remains,
// names are set, and the stored settings come last so that they win over the defaults.
DNFilterManager::DNFilterManager()
{
    Register(*this, Import, kMetafileRows);
    RegisterPhotoCDFilters(*this, Import);
    for (const char* guid : kRemovedImportFilters)
        RemoveFilter(Import, CString::FromUtf8(guid));
    Register(*this, Export, kMetafileRows);
    Register(*this, Export, kOwnMetafileRows);
    Register(*this, Convert, kMetafileRows);
    // These objects do the writing, while the list entries only describe a format.
    // GetProgramFilter joins the two by GUID, so a program format needs both a row above and an
    // object here.
    m_programFilters.push_back(std::make_unique<FilterWMF>(CString::FromUtf8(WmfFilterGuid), false));
    m_programFilters.push_back(std::make_unique<FilterWMF>(CString::FromUtf8(EmfFilterGuid), true));
    m_programFilters.push_back(std::make_unique<FilterREZ>(CString::FromUtf8(RezFilterGuid)));
    // The two defaults are kept in different forms: the convert filter by GUID, the export filter
    // by its first extension. An empty list leaves the member as it was.
    if (!GetFilters(Convert).empty())
        m_strCurrentConvertFilter = GetFilters(Convert).front().GetGuid();
    if (!GetFilters(Export).empty())
        m_strCurrentFilter = CString(GetFilters(Export).front().GetExtensions().value(0));
    for (int type : {Import, Export, Convert}) {
        // A filter that a list does not hold is skipped, so the table may name filters present in
        // only some lists.
        for (const Description& description : kDescriptions) {
            if (ImportFilter* filter = FindFilter(type, CString::FromUtf8(description.guid)))
                filter->SetDescription(CString(description.text));
        }
    }
    // The result can be ignored: a failed load returns before it touches a list, and the defaults
    // set above stay.
    LoadFilterLists();
}

// Destroys the filter objects held by m_programFilters here, where DNFilter is a complete type, as
// deleting through unique_ptr requires.
DNFilterManager::~DNFilterManager() = default;

// Compares GUIDs without regard to case and returns null when no writing object has that GUID. The
// manager keeps ownership of the result.
DNFilter* DNFilterManager::GetProgramFilter(const CString& guid) const
{
    for (const auto& filter : m_programFilters) {
        if (filter->GetGuid().CompareNoCase(guid) == 0)
            return filter.get();
    }
    return nullptr;
}

// Looks the filter up afresh from the stored GUID on each call, so no pointer into the list is
// held across changes to it.
const ImportFilter* DNFilterManager::GetCurrentConvertFilter() const
{
    return FindFilter(Convert, m_strCurrentConvertFilter);
}

// A GUID that is not in the convert list is ignored and the earlier choice stays.
void DNFilterManager::SetCurrentConvertFilter(const CString& guid)
{
    if (FindFilter(Convert, guid))
        m_strCurrentConvertFilter = guid;
}

// The export choice is stored as an extension, the same key SaveToFile uses, so the lookup goes by
// extension and not by GUID.
const ImportFilter* DNFilterManager::GetCurrentExportFilter() const
{
    return ExportFilterFromExtension(m_strCurrentFilter);
}

bool DNFilterManager::ConvertSelection(Selection& selection, Spread* spread, const CString& path,
                                       const CString& filterGuid)
{
    // An empty GUID means the current convert filter; a given one must be in the convert list.
    // Either way a program filter object must exist for it, or nothing is exported.
    const ImportFilter* filter =
        filterGuid.IsEmpty() ? GetCurrentConvertFilter() : FindFilter(Convert, filterGuid);
    DNFilter* program = filter ? GetProgramFilter(filter->GetGuid()) : nullptr;
    if (!program)
        return false;
    // The choice is remembered before the export runs, so it stays current even when the export
    // fails.
    m_strCurrentConvertFilter = filter->GetGuid();
    // The cast gives null for a document of another class; FilterWMF::Record then records nothing.
    auto* document = dynamic_cast<DornelDoc*>(selection.GetDocument());
    return program->ExportToFile(document, &selection, spread, path, filter->GetExportInfo());
}

bool DNFilterManager::LoadFilterLists()
{
    const VCRegistry* registry = VCAppRegistry::User();
    return registry && LoadFilterLists(*registry);
}

bool DNFilterManager::SaveFilterLists()
{
    VCRegistry* registry = VCAppRegistry::User();
    return registry && SaveFilterLists(*registry);
}

// Works in two passes: the first reads and checks all keys, the second applies them. A key that
// cannot be loaded is skipped and its list stays as it is, while a key that loads but fails a
// check rejects all three.
bool DNFilterManager::LoadFilterLists(const VCRegistry& registry)
{
    VCClassPropertySession session(nullptr, false, false);
    VCClassProperty* root = session.GetRoot();
    // Every key is checked before any list changes: settings half taken
    // from a damaged store would match nothing the user chose.
    const IClassProperty* nodes[std::size(kListKeys)] = {};
    CString current[std::size(kListKeys)];
    for (size_t i = 0; i < std::size(kListKeys); ++i) {
        if (!LoadPropertiesFromReg(registry, CString(kListKeys[i].key), *root))
            continue;
        const IClassProperty* node = root->FindChild(CString(kListKeys[i].key));
        if (!node || !CheckProperties(*node))
            return false;
        CVariant value;
        // The current filter may be absent, but a value that is there must convert to text.
        if (node->GetValue(CString(kCurrent), value) && !value.ToString(current[i]))
            return false;
        QVector<CString> names;
        node->GetValueNames(names);
        for (const CString& name : names) {
            // Filters have nodes of their own, so the only value allowed directly under a key is
            // the current one. A single stray value in the import key also stops the export and
            // convert lists from loading.
            if (name != CString(kCurrent))
                return false;
        }
        nodes[i] = node;
    }
    for (size_t i = 0; i < std::size(kListKeys); ++i) {
        if (!nodes[i])
            continue;
        // The list is set before the current filter is looked up, so the stored id is matched
        // against the list as loaded.
        SetProperties(kListKeys[i].type, *nodes[i]);
        // A current filter no longer there leaves the default.
        const ImportFilter* filter = FindFilter(kListKeys[i].type, current[i]);
        if (!filter)
            continue;
        // The stored id is a GUID, but the export choice is kept as an extension, so it is
        // translated here. The import list has no current filter to set.
        if (kListKeys[i].type == Convert)
            m_strCurrentConvertFilter = filter->GetGuid();
        else if (kListKeys[i].type == Export)
            m_strCurrentFilter = CString(filter->GetExtensions().value(0));
    }
    // Also reached when no key was found: having no settings counts as success.
    return true;
}

// Fills one property tree with all three lists, then writes each key from it.
bool DNFilterManager::SaveFilterLists(VCRegistry& registry) const
{
    VCClassPropertySession session;
    VCClassProperty* root = session.GetRoot();
    for (const ListKey& list : kListKeys) {
        IClassProperty* node = root->AddChild(CString(list.key));
        GetProperties(list.type, *node);
        const ImportFilter* current = list.type == Convert  ? GetCurrentConvertFilter()
                                      : list.type == Export ? GetCurrentExportFilter()
                                                            : nullptr;
        // The GUID is stored for the export list too, although the member holds an extension;
        // LoadFilterLists turns it back. The import list gets no current value.
        if (current)
            node->SetValue(CString(kCurrent), CVariant(current->GetGuid()));
    }
    bool saved = true;
    // The save call stands before the && so that it runs even after an earlier failure: if the
    // first key fails, the other two are still written and the result is false.
    for (const ListKey& list : kListKeys)
        saved = SavePropertiesToReg(registry, CString(list.key), *root) && saved;
    return saved;
}

// Picks a resource class only where the format calls for a special one. A GIF with 5 frames gives
// AnimatedGIFResource; one with a single frame gives null, as do metafiles when they are imported
// as bitmaps.
const CRuntimeClass* DNFilterManager::CreateDocResource(const CString& filterGuid, int frameCount) const
{
    if (filterGuid.CompareNoCase(CString::FromUtf8(GifFilterGuid)) == 0 && frameCount > 1)
        return RUNTIME_CLASS(AnimatedGIFResource);
    if (!GetImportMetafilesAsBitmaps()) {
        if (filterGuid.CompareNoCase(CString::FromUtf8(EmfFilterGuid)) == 0)
            return RUNTIME_CLASS(VorelGDI::EnhMetafileResource);
        if (filterGuid.CompareNoCase(CString::FromUtf8(WmfFilterGuid)) == 0)
            return RUNTIME_CLASS(VorelGDI::MetafileResource);
    }
    return nullptr;
}

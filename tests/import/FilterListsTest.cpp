/*
 * Checks the import, export and convert lists that a DNFilterManager holds and how their settings
 * pass through a registry file. ChangeSettings alters a manager, SaveFilterLists writes it to a
 * registry, Reopened reads the same file into a second registry, and LoadFilterLists brings it
 * into a new manager that SameSettings compares. FileRegistry keeps such a store in a temporary
 * directory. One test points the process-wide VCAppRegistry at its store and has to set it back,
 * because a manager reads from there as it is made.
 */
#include <gtest/gtest.h>

#include <functional>

#include "import/DNFilterManager.h"
#include "settings/RegisterPhotoCDFilters.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"

using VorelGDI::FilterManager;
using VorelGDI::ImportFilter;
using VorelGDI::tagExportInfo;

namespace {

const char kPng[] = "{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}";
const char kJpeg[] = "{19E4A5AA-5662-4FC5-A0C0-1758028E1057}";

CString Guid(const char* text)
{
    return CString::FromUtf8(text);
}

// Compares ids without regard to case, so the same filter registered under a differently written
// id still counts as a second one.
int Count(const DNFilterManager& filters, int type, const CString& guid)
{
    int count = 0;
    for (const ImportFilter& filter : filters.GetFilters(type))
        count += filter.GetGuid().CompareNoCase(guid) == 0;
    return count;
}

// A registry of the test's own, kept in a file like the user's.
struct FileRegistry
{
    // The order of these members matters: path is made from dir, and the constructor opens the
    // registry on path. On destruction the registry goes first and the directory last.
    TempDir dir;
    QString path = dir.File(QStringLiteral("user.txt"));
    VCRegistry registry{0};
    // A constructor cannot hold an ASSERT, so a failed open is reported and the test carries on.
    FileRegistry() { EXPECT_TRUE(registry.Open(path)); }
    // The same file read afresh, as the next start reads it.
    std::unique_ptr<VCRegistry> Reopened() const
    {
        // The tests come here straight after Set or SaveFilterLists without a separate flush, so
        // they rely on those changes having reached the file.
        auto again = std::make_unique<VCRegistry>(0);
        EXPECT_TRUE(again->Open(path));
        return again;
    }
};

// Settings that differ from the defaults in every list.
void ChangeSettings(DNFilterManager& filters)
{
    ImportFilter* jpeg = filters.FindFilter(FilterManager::Export, Guid(kJpeg));
    // A failed ASSERT leaves this helper alone; the calling test runs on with settings partly
    // changed.
    ASSERT_TRUE(jpeg);
    // This is a copy: fields not set below keep their values, and nothing changes in the list
    // until SetExportInfo hands it back.
    tagExportInfo info = jpeg->GetExportInfo();
    info.nBitsPerPixel = tagExportInfo::CMYKBitsPerPixel;
    info.nResolution = 300;
    info.dwOptions = tagExportInfo::TransparentColourSet | tagExportInfo::MetafileOption;
    // Within the 24 bits that loading accepts; one past them, 0x1000000, is refused in a later
    // test.
    info.crTransparent = 0x00FF00;
    info.nRenderOption = 7;
    jpeg->SetExportInfo(info);
    // The current export filter is chosen by extension, the convert filter below by its id.
    filters.SetCurrentFilter(CString(u"jpg"));
    filters.SetCurrentConvertFilter(Guid(DNFilterManager::EmfFilterGuid));
    // An import filter is changed as well, so that a load which takes one list and drops another
    // shows up.
    ImportFilter* wmf = filters.FindFilter(FilterManager::Import, Guid(DNFilterManager::WmfFilterGuid));
    ASSERT_TRUE(wmf);
    tagExportInfo imported = wmf->GetExportInfo();
    imported.nResolution = 150;
    wmf->SetExportInfo(imported);
}

// Walks both managers position by position, so the order of the filters counts as well as their
// ids and settings. Names and descriptions are not compared.
bool SameSettings(const DNFilterManager& a, const DNFilterManager& b)
{
    for (int type : {FilterManager::Import, FilterManager::Export, FilterManager::Convert}) {
        const auto& left = a.GetFilters(type);
        const auto& right = b.GetFilters(type);
        // Has to come before the loop, which uses the index of the left list for the right one
        // too.
        if (left.size() != right.size())
            return false;
        for (size_t i = 0; i < left.size(); ++i) {
            if (left[i].GetGuid() != right[i].GetGuid() ||
                !left[i].GetExportInfo().SameSettings(right[i].GetExportInfo()))
                return false;
        }
    }
    // Two managers that both lack a current export filter count as different, not as equal.
    return a.GetCurrentExportFilter() && b.GetCurrentExportFilter() &&
           a.GetCurrentExportFilter()->GetGuid() == b.GetCurrentExportFilter()->GetGuid() &&
           a.GetCurrentConvertFilter()->GetGuid() == b.GetCurrentConvertFilter()->GetGuid();
}

} // namespace

// The program's metafile filters are in the lists once each, with their
// descriptions and extensions, and the current filters are the first ones.
TEST(FilterLists, HoldTheProgramsFiltersOnce)
{
    // The same id stands in several lists, so a row is told by its list and id together.
    const struct
    {
        int type;
        const char* guid;
        const char* extension;
        const char16_t* description;
    } rows[] = {
        {FilterManager::Import, DNFilterManager::WmfFilterGuid, "wmf", u"Windows Metafile"},
        {FilterManager::Import, DNFilterManager::EmfFilterGuid, "emf", u"Windows Enhanced Metafile"},
        {FilterManager::Import, kPhotoCDFilterGuid, "pcd", u"Kodak Photo CD"},
        {FilterManager::Export, DNFilterManager::WmfFilterGuid, "wmf", u"Windows Metafile"},
        {FilterManager::Export, DNFilterManager::EmfFilterGuid, "emf", u"Windows Enhanced Metafile"},
        {FilterManager::Export, DNFilterManager::RezFilterGuid, "rez", u"Vorel Metafile Format"},
        {FilterManager::Convert, DNFilterManager::WmfFilterGuid, "wmf", u"Windows Metafile"},
        {FilterManager::Convert, DNFilterManager::EmfFilterGuid, "emf", u"Windows Enhanced Metafile"},
    };
    DNFilterManager filters;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.guid) + " in list " + std::to_string(row.type));
        // FindFilter hands back a single filter and would hide a second one with the same id,
        // hence the count first.
        EXPECT_EQ(Count(filters, row.type, Guid(row.guid)), 1);
        const ImportFilter* filter = filters.FindFilter(row.type, Guid(row.guid));
        ASSERT_TRUE(filter);
        EXPECT_TRUE(filter->IsProgramFilter());
        // The whole list is compared: a further extension beside the expected one fails too.
        EXPECT_EQ(filter->GetExtensions(), QStringList{QLatin1String(row.extension)});
        EXPECT_EQ(filter->GetDescription(), CString(row.description));
    }
    // No list holds a filter twice, whatever registered it.
    for (int type : {FilterManager::Import, FilterManager::Export, FilterManager::Convert}) {
        for (const ImportFilter& filter : filters.GetFilters(type)) {
            // Filters without an id are passed over, because counting an empty id would match all
            // of them and report duplicates.
            if (!filter.GetGuid().IsEmpty())
                EXPECT_EQ(Count(filters, type, filter.GetGuid()), 1) << filter.GetName().ToQString().toStdString();
        }
    }
    // Adding a copy of a filter the list already has must be refused, which the result says.
    EXPECT_FALSE(filters.AddFilter(FilterManager::Import, *filters.FindFilter(FilterManager::Import,
                                                                              Guid(DNFilterManager::WmfFilterGuid))));
    // Registering the Photo CD filter again leaves it once.
    RegisterPhotoCDFilters(filters, FilterManager::Import);
    EXPECT_EQ(Count(filters, FilterManager::Import, Guid(kPhotoCDFilterGuid)), 1);
    // Each of the two convert rows was found once above, so a size of 2 means that the list holds
    // nothing else.
    EXPECT_EQ(filters.GetFilters(FilterManager::Convert).size(), 2u);
    ASSERT_TRUE(filters.GetCurrentConvertFilter());
    EXPECT_EQ(filters.GetCurrentConvertFilter()->GetGuid(), Guid(DNFilterManager::WmfFilterGuid));
    ASSERT_TRUE(filters.GetCurrentExportFilter());
    // Compared with whatever stands first in the export list, without tying the test to one
    // format.
    EXPECT_EQ(filters.GetCurrentExportFilter()->GetGuid(), filters.GetFilters(FilterManager::Export).front().GetGuid());
    // The picture codecs never read or write the program's own formats.
    EXPECT_EQ(filters.FindReadingFilterFromMemory(QByteArray("\xD7\xCD\xC6\x9A", 4)), nullptr);
}

TEST(FilterLists, DropTheLibraryFiltersTheProgramDoesNotOffer)
{
    DNFilterManager filters;
    // A count of zero also passes where the library has no such format on this machine; the test
    // asks just that none of these ids gets into the import list.
    for (const char* guid : {"{61D95541-7D51-4F16-9192-1561A10667E1}", "{79AD7692-845F-4E20-97B7-15D1F422EC9F}",
                             "{F3230FF8-FFB2-4DA6-924C-0B3EC33C055C}", "{8CAE3C86-3812-4E70-A44A-C07D5FD48B4B}",
                             "{BD67D95E-D0A2-486F-8CB2-43EAECDB71A2}", "{EF490412-CDF6-4C84-B181-87F92EFA38F1}",
                             "{AE0BF79F-E80D-4594-83D1-C1F5A846B202}"})
        EXPECT_EQ(Count(filters, FilterManager::Import, Guid(guid)), 0) << guid;
}

// The library's formats carry the program's names in every list that has
// them; the dialogs' short labels stay.
TEST(FilterLists, NameTheLibrarysFormats)
{
    const struct
    {
        const char* guid;
        const char16_t* description;
    } rows[] = {
        {"{0AF1D87E-FCFE-4188-BDEB-A7906471CBE3}", u"Windows Bitmap"},
        {kPng, u"Portable Network Graphic"},
        {kJpeg, u"JPEG File Interchange Format"},
        {"{163BCC30-E2E9-4F0B-961D-A3E9FDB788A3}", u"Tagged Image File Format"},
        {DNFilterManager::GifFilterGuid, u"Graphic Interchange Format"},
    };
    DNFilterManager filters;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.guid);
        // A format may be readable but not writable, so it need not stand in both lists. The
        // description is checked wherever the filter is found, and one list is enough.
        bool anywhere = false;
        for (int type : {FilterManager::Import, FilterManager::Export}) {
            if (const ImportFilter* filter = filters.FindFilter(type, Guid(row.guid))) {
                EXPECT_EQ(filter->GetDescription(), CString(row.description));
                anywhere = true;
            }
        }
        // TIFF comes with the image-format plugins; the others are built in.
        if (row.guid != std::string("{163BCC30-E2E9-4F0B-961D-A3E9FDB788A3}")) {
            EXPECT_TRUE(anywhere);
        }
    }
    // Label and description are separate texts: this filter is described as "Portable Network
    // Graphic" and still labelled "PNG".
    EXPECT_EQ(filters.FindFilter(FilterManager::Import, Guid(kPng))->GetLabel(), CString(u"PNG"));
}

// What is saved comes back in a manager made afresh, from the file.
TEST(FilterLists, SurviveARestart)
{
    FileRegistry store;
    {
        DNFilterManager filters;
        ChangeSettings(filters);
        ASSERT_TRUE(filters.SaveFilterLists(store.registry));
        DNFilterManager next;
        // The reopened registry is a temporary that is gone after this statement, so the manager
        // has to take over the values during the call.
        ASSERT_TRUE(next.LoadFilterLists(*store.Reopened()));
        EXPECT_TRUE(SameSettings(filters, next));
        // SameSettings would also pass if ChangeSettings had changed nothing in either manager, so
        // the expected values are checked by themselves.
        EXPECT_EQ(next.GetCurrentExportFilter()->GetGuid(), Guid(kJpeg));
        EXPECT_EQ(next.GetDefaultExtension(), CString(u"jpg"));
        EXPECT_EQ(next.GetCurrentConvertFilter()->GetGuid(), Guid(DNFilterManager::EmfFilterGuid));
        EXPECT_TRUE(next.FindFilter(FilterManager::Export, Guid(kJpeg))->GetExportInfo().IsCMYK());
    }
    // A manager reads the user's registry as it is made.
    VCAppRegistry::Instance()->SetFiles(store.path, store.dir.File(QStringLiteral("install.txt")));
    DNFilterManager started;
    EXPECT_EQ(started.GetCurrentExportFilter()->GetGuid(), Guid(kJpeg));
    EXPECT_EQ(started.FindFilter(FilterManager::Export, Guid(kJpeg))->GetExportInfo().nResolution, 300);
    // The registry is shared by the whole process: left as it is, managers in later tests would
    // start with JPEG at 300 instead of the defaults. The checks above are EXPECTs, so a failed
    // comparison does not skip this line.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

// A store with any damaged value is refused whole: every list keeps its
// defaults, even where the other keys were sound.
TEST(FilterLists, RefuseADamagedStoreWhole)
{
    // A filter's settings lie under the name of its list followed by its id. The rows capture this
    // string by reference, so it has to outlive them.
    const CString exportKey = CString(u"GraphicExportFilters\\") + Guid(kJpeg);
    // Most rows go just outside what is accepted: 0x1000000 is one more than the largest 24-bit
    // colour 0xFFFFFF, and -1 has all option bits set, the unknown ones included. Others have the
    // wrong type, an unknown value name or a key in a place where none belongs.
    const struct
    {
        const char* name;
        // Makes a single change to a store that was saved sound, so a refusal can be put down to
        // that change.
        std::function<void(VCRegistry&)> damage;
    } rows[] = {
        {"depth no filter writes", [&](VCRegistry& r) { r.Set(exportKey, CString(u"BitsPerPixel"), 23); }},
        {"resolution zero", [&](VCRegistry& r) { r.Set(exportKey, CString(u"Resolution"), 0); }},
        {"resolution too fine", [&](VCRegistry& r) { r.Set(exportKey, CString(u"Resolution"), 1 << 30); }},
        {"unknown option bit", [&](VCRegistry& r) { r.Set(exportKey, CString(u"Options"), 0x40); }},
        {"negative options", [&](VCRegistry& r) { r.Set(exportKey, CString(u"Options"), -1); }},
        {"colour past 24 bits", [&](VCRegistry& r) { r.Set(exportKey, CString(u"TransparentColour"), 0x1000000); }},
        {"text for a number", [&](VCRegistry& r) { r.Set(exportKey, CString(u"Resolution"), CString(u"high")); }},
        {"unknown value", [&](VCRegistry& r) { r.Set(exportKey, CString(u"Colour"), 1); }},
        {"child not an id", [&](VCRegistry& r) { r.Set(CString(u"GraphicImportFilters\\png"), CString(u"Resolution"), 96); }},
        {"nested key", [&](VCRegistry& r) { r.Set(exportKey + CString(u"\\deeper"), CString(u"Resolution"), 96); }},
        {"stray list value", [&](VCRegistry& r) { r.Set(CString(u"GraphicConvertFilters"), CString(u"Other"), 1); }},
    };
    // Stands for the defaults in every row; it is made before any store is written and is not
    // changed.
    const DNFilterManager defaults;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new store and manager for every row, or the damage of one row would still be there in
        // the next.
        FileRegistry store;
        DNFilterManager filters;
        ChangeSettings(filters);
        ASSERT_TRUE(filters.SaveFilterLists(store.registry));
        row.damage(store.registry);
        DNFilterManager next;
        EXPECT_FALSE(next.LoadFilterLists(*store.Reopened()));
        // The store also holds 150 as the resolution of the WMF import filter. Had loading applied
        // the sound import keys before it met the damage, that value would show up here as a
        // difference.
        EXPECT_TRUE(SameSettings(next, defaults));
    }
}

// A filter no longer installed is passed over; the rest is taken.
TEST(FilterLists, PassOverFiltersNoLongerThere)
{
    FileRegistry store;
    DNFilterManager filters;
    ChangeSettings(filters);
    ASSERT_TRUE(filters.SaveFilterLists(store.registry));
    const CString gone(u"{00000000-1111-2222-3333-444444444444}");
    // The id is well formed and its value is sound; it merely belongs to no filter. That is what
    // sets it apart from the child key "png", for which the whole store is refused.
    store.registry.Set(CString(u"GraphicExportFilters\\") + gone, CString(u"Resolution"), 72);
    // Replaces the EMF filter that ChangeSettings had made current, so the saved choice now names
    // nothing in the list.
    store.registry.Set(CString(u"GraphicConvertFilters"), CString(u"Current"), gone);
    DNFilterManager next;
    ASSERT_TRUE(next.LoadFilterLists(*store.Reopened()));
    EXPECT_EQ(next.FindFilter(FilterManager::Export, Guid(kJpeg))->GetExportInfo().nResolution, 300);
    EXPECT_EQ(next.GetCurrentExportFilter()->GetGuid(), Guid(kJpeg));
    // The current convert filter it named is gone: the first one stays.
    EXPECT_EQ(next.GetCurrentConvertFilter()->GetGuid(), Guid(DNFilterManager::WmfFilterGuid));
}

// The picture filter lists' settings as the user's registry file keeps
// them. A store that is taken is saved again and must read back to the
// same settings; a refused one leaves every list at its defaults.

#include "FuzzSupport.h"

#include <cstdlib>

#include "import/DNFilterManager.h"
#include "platform/common/VCRegistry.h"

namespace {

// Compares the import, export and convert lists by position, then the current choices. Order
// counts: lists A, B and B, A differ at i = 0.
bool SameLists(const DNFilterManager& a, const DNFilterManager& b)
{
    for (int type : {VorelGDI::FilterManager::Import, VorelGDI::FilterManager::Export,
                     VorelGDI::FilterManager::Convert}) {
        const auto& left = a.GetFilters(type);
        const auto& right = b.GetFilters(type);
        // Equal sizes are settled first, because the loop is bounded by left alone and also
        // indexes right.
        if (left.size() != right.size())
            return false;
        for (size_t i = 0; i < left.size(); ++i) {
            if (left[i].GetGuid() != right[i].GetGuid() ||
                !left[i].GetExportInfo().SameSettings(right[i].GetExportInfo()))
                return false;
        }
    }
    // With no current export filter in a, b must have none either, and the convert filters are
    // then not compared.
    return a.GetCurrentExportFilter() == nullptr ? b.GetCurrentExportFilter() == nullptr
                                                 : b.GetCurrentExportFilter() &&
                                                       a.GetCurrentExportFilter()->GetGuid() ==
                                                           b.GetCurrentExportFilter()->GetGuid() &&
                                                       a.GetCurrentConvertFilter()->GetGuid() ==
                                                           b.GetCurrentConvertFilter()->GetGuid();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    VCRegistry registry(0);
    if (!registry.ReadText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))) {
        Fuzz::NoteRefusal("not a registry file");
        return 0;
    }
    // Never loaded into, so it stays the reference for what a refused load must leave behind.
    static const DNFilterManager defaults;
    DNFilterManager filters;
    if (!filters.LoadFilterLists(registry)) {
        if (!SameLists(filters, defaults))
            std::abort();
        Fuzz::NoteRefusal("filter lists refused");
        return 0;
    }
    VCRegistry again(0);
    // A save that reports failure ends the input quietly; only a successful one has to read back.
    if (!filters.SaveFilterLists(again))
        return 0;
    // A fresh manager, so a setting lost in saving cannot be masked by what filters already holds.
    DNFilterManager back;
    if (!back.LoadFilterLists(again) || !SameLists(filters, back))
        std::abort();
    return 0;
}

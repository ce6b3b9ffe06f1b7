/*
 * Answers four reserved field names from the provider's counters, turning 0-based positions into
 * numbers from 1.
 */
#include "merge/SpecialMergeFields.h"

#include <QString>

#include "platform/story/glyphs/CMailMergeProvider.h"

// Values keep their low 32 bits: a current record of -1 gives 0, and -2 would give 4294967295.
bool GetSpecialMergeFieldText(Story::CMailMergeProvider& provider, const CString& name, CString& text)
{
    // Written as an unsigned 32-bit number, as -1 + 1 and the like come out.
    auto write = [&text](long long value) { text = CString(QString::number(qulonglong(value) & 0xFFFFFFFFull)); };
    if (name == CString(u"_NumberOfRecords")) {
        write(provider.GetRecordCount());
        return true;
    }
    if (name == CString(u"_CurrentRecord")) {
        write(provider.GetCurrentRecord() + 1LL);
        return true;
    }
    if (name == CString(u"_PageIndex")) {
        // The result is true even when the index is negative and text stays untouched: the name is
        // known, its value not yet.
        if (provider.GetPageIndex() >= 0)
            write(provider.GetPageIndex() + 1LL);
        return true;
    }
    if (name == CString(u"_RecordOnPage")) {
        if (provider.GetRecordOnPage() >= 0)
            write(provider.GetRecordOnPage() + 1LL);
        return true;
    }
    return false;
}

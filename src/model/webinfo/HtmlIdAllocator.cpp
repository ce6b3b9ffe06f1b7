/*
 * Builds HTML ids from a class prefix and a running number, and keeps new ids clear of the
 * recorded ones. Recording a name either pushes a matching counter past its number or puts the
 * name in a set; making an id takes the counter's next number and steps over names in that set.
 * The registry knows only what was recorded, so a document's existing ids have to be recorded
 * before missing ones are assigned. The scanning route instead reads the document's ids when it
 * first makes a counter.
 */
#include "model/webinfo/HtmlIdAllocator.h"

#include <algorithm>
#include <limits>

#include "model/DrawObject.h"
#include "model/forms/IFormControlName.h"
#include "model/visitors/ObjectIdVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

namespace {

// The number of an id that is exactly the prefix followed by "%d" of a
// number of 0 or more; -1 otherwise. A number whose successor would not
// fit counts as no match, so a counter never wraps.
long long NumberAfterPrefix(const CString& id, const CString& prefix)
{
    if (id.GetLength() <= prefix.GetLength() || id.Left(prefix.GetLength()) != prefix)
        return -1;
    const CString digits = id.Mid(prefix.GetLength());
    // "%d" writes no sign, no blanks and no leading zeros.
    if (digits.GetLength() > 1 && digits.GetAt(0) == u'0')
        return -1;
    long long number = 0;
    for (int i = 0; i < digits.GetLength(); ++i) {
        const char16_t c = digits.GetAt(i);
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c - u'0');
        // Tested after each digit, so a long run of digits stops here well before long long could
        // overflow. 2147483646 still passes, 2147483647 does not.
        if (number >= std::numeric_limits<int>::max())
            return -1;
    }
    return number;
}

} // namespace

CString HtmlIdCounter::NextId()
{
    CString id;
    id.Format(u"%s%d", m_strPrefix, m_nNext);
    ++m_nNext;
    return id;
}

// The reference points into the vector; making another counter may move the elements, so don't
// hold it across a further call.
HtmlIdCounter& HtmlIdAllocator::GetCounter(const CString& prefix)
{
    for (HtmlIdCounter& counter : m_Counters) {
        if (counter.GetPrefix() == prefix)
            return counter;
    }
    m_Counters.append(HtmlIdCounter(prefix));
    return m_Counters.last();
}

const HtmlIdCounter* HtmlIdAllocator::FindCounter(const CString& prefix) const
{
    for (const HtmlIdCounter& counter : m_Counters) {
        if (counter.GetPrefix() == prefix)
            return &counter;
    }
    return nullptr;
}

void HtmlIdAllocator::RecordExportName(const CString& name, const CString& ownPrefix)
{
    if (name.IsEmpty())
        return;
    // Made before the loop so that the name's own prefix is among those tested.
    GetCounter(ownPrefix);
    for (HtmlIdCounter& counter : m_Counters) {
        const long long number = NumberAfterPrefix(name, counter.GetPrefix());
        if (number < 0)
            continue;
        // Counters only move up here: for prefix "btn" with 5 next, "btn12" sets 13 and "btn3"
        // changes nothing.
        if (number >= counter.GetNextNumber())
            counter.SetNextNumber(static_cast<int>(number) + 1);
        return;
    }
    // A counter made later can reach such a name, which is why NextFreeId checks this set.
    m_RegisteredNames.insert(name);
}

void HtmlIdAllocator::RecordExportName(const DrawObject* object)
{
    if (object)
        RecordExportName(object->GetObjectID(), LoadResString(object->GetExportPrefixId()));
}

HtmlIdCounter& HtmlIdAllocator::GetCounter(const DrawObject* object, bool scan)
{
    const CString prefix = LoadResString(object->GetExportPrefixId());
    // Asked first, because GetCounter makes the missing counter and the difference would be lost.
    const bool exists = FindCounter(prefix) != nullptr;
    HtmlIdCounter& counter = GetCounter(prefix);
    if (scan && !exists) {
        const int largest = ScanLargestNumber(object);
        if (largest < std::numeric_limits<int>::max())
            counter.SetNextNumber(largest + 1);
    }
    return counter;
}

// Reads ids more loosely than NumberAfterPrefix: with prefix "btn", both "btn12" and "ntb012x"
// give 12, since leading prefix characters are skipped in any order and reading ends at the first
// non-digit.
int HtmlIdAllocator::ScanLargestNumber(const DrawObject* object) const
{
    if (!m_pDocument)
        return 0;
    const UINT prefixId = object->GetExportPrefixId();
    const QString separators = LoadResString(prefixId).ToQString();
    ObjectIdVisitor objects;
    objects.VisitDocument(m_pDocument);
    long long largest = 0;
    for (int i = 0; i < static_cast<int>(objects.Objects.GetSize()); ++i) {
        const DrawObject* other = objects.Objects.GetAt(i);
        if (!other || other->GetExportPrefixId() != prefixId)
            continue;
        const QString id = other->GetObjectID().ToQString();
        // The first token between separators, read as far as it has digits.
        int at = 0;
        while (at < id.size() && separators.contains(id.at(at)))
            ++at;
        long long number = 0;
        // isDigit also accepts digits of other scripts; the bound of 0x80 keeps to ASCII, for
        // which subtracting u'0' gives the value.
        while (at < id.size() && id.at(at).isDigit() && id.at(at).unicode() < 0x80 &&
               number < std::numeric_limits<int>::max()) {
            number = number * 10 + (id.at(at).unicode() - u'0');
            ++at;
        }
        largest = std::max(largest, number);
    }
    // The last digit read can carry the number past the int range, hence the clamp before the
    // cast.
    return static_cast<int>(std::min<long long>(largest, std::numeric_limits<int>::max()));
}

// Skipped numbers are used up too: with "btn4" registered and 4 next, the result is "btn5" and the
// counter stands at 6.
CString HtmlIdAllocator::NextFreeId(HtmlIdCounter& counter) const
{
    CString id = counter.NextId();
    while (m_RegisteredNames.contains(id))
        id = counter.NextId();
    return id;
}

CString HtmlIdAllocator::MakeId(const DrawObject* object)
{
    return NextFreeId(GetCounter(object, false));
}

CString HtmlIdAllocator::MakeIdScanning(const DrawObject* object)
{
    return NextFreeId(GetCounter(object, true));
}

void HtmlIdAllocator::AssignId(DrawObject* object)
{
    if (object)
        object->SetObjectID(MakeId(object));
}

void HtmlIdAllocator::ReassignId(DrawObject* object)
{
    if (!object)
        return;
    // Copied before AssignId overwrites it, for the comparison below.
    const CString old = object->GetObjectID();
    AssignId(object);
    // A control name that differs from the old id is independent of it and stays.
    if (auto* control = dynamic_cast<IFormControlName*>(object); control && !old.IsEmpty() &&
                                                                 control->GetFormControlName() == old)
        control->SetFormControlName(object->GetObjectID());
}

void HtmlIdAllocator::RecordDocumentNames(IDornelDoc* document)
{
    if (!document)
        return;
    ObjectIdVisitor objects;
    objects.VisitDocument(document);
    for (int i = 0; i < static_cast<int>(objects.Objects.GetSize()); ++i)
        if (DrawObject* object = objects.Objects.GetAt(i))
            RecordExportName(object);
}

void HtmlIdAllocator::AssignMissingIds(IDornelDoc* document)
{
    if (!document)
        return;
    ObjectIdVisitor objects;
    objects.VisitDocument(document);
    for (int i = 0; i < static_cast<int>(objects.Objects.GetSize()); ++i) {
        DrawObject* object = objects.Objects.GetAt(i);
        if (!object || !object->GetObjectID().IsEmpty())
            continue;
        AssignId(object);
    }
}

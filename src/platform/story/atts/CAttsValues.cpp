/*
 * Keeps the attribute values of one side as a vector sorted by packed key, holding only values
 * that differ from their defaults. Get fills the gaps with defaults, while Set and MakeScaled
 * write through SetStored, which keeps both rules. Because of them equal sets have equal vectors,
 * which operator== and GetHash rely on. The views Bold and Underline have no entry of their own:
 * they are read from and written to the integer behind them.
 */
#include "platform/story/atts/CAttsValues.h"

#include <span>

#include <QVector>
#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CAtt.h"

namespace Story {

namespace {

// Gives the key's entry or, when there is none, the place where it would be inserted. Callers must
// therefore check for end() and compare the key before using the result as a match.
auto FindEntry(CAttsValues::Entries& entries, int packed)
{
    return std::lower_bound(entries.begin(), entries.end(), packed,
                            [](const auto& e, int p) { return e.first < p; });
}

} // namespace

void CAttsValues::CheckKey(CAttKey key) const
{
    key.Check();
    if (key.IsGlyph() != m_bGlyph)
        throw std::out_of_range(m_bGlyph ? "a paragraph attribute in a glyph set"
                                         : "a glyph attribute in a paragraph set");
}

void CAttsValues::CheckValue(CAttKey key, const CAttValue& value) const
{
    CheckKey(key);
    // The kind follows from the family alone, but the class of an attribute object depends on the
    // whole key. A null object skips the class check.
    if (value.GetKind() != CAttValue::KindOf(key.family))
        throw std::invalid_argument("text attribute value of the wrong kind");
    const CAtt* att = value.GetAtt();
    if (att && !att->IsKindOf(CAttValue::ClassOf(key)))
        throw std::invalid_argument("text attribute object of the wrong class");
}

// The reverse of CAttKey::Stored for the two integers that have a view; a key without one comes
// back unchanged.
CAttKey CAttsValues::ViewOf(CAttKey stored)
{
    if (stored == CAttKey(GlyphInt::Weight))
        return CAttKey(GlyphBool::Bold);
    if (stored == CAttKey(GlyphInt::Underline))
        return CAttKey(GlyphBool::Underline);
    return stored;
}

// Turns a flag into the integer to store, keeping the current one if it already agrees. Bold on
// leaves weight 800 alone and turns 400 into 700; Bold off turns 800 into 400 but leaves 300.
// Underline works the same way around zero.
CAttValue CAttsValues::ResolveView(CAttKey view, bool on, const CAttValue& current)
{
    const int now = current.GetInt();
    if (view.id == GlyphBool::Bold) {
        if ((now >= 600) == on)
            return now;
        return on ? 700 : 400;
    }
    if ((now != 0) == on)
        return now;
    return on ? 1 : 0;
}

CAttValue CAttsValues::Get(CAttKey key) const
{
    CheckKey(key);
    const CAttKey stored = key.Stored();
    // The cast only lets this const method share FindEntry; nothing is changed through it.
    auto& entries = const_cast<Entries&>(m_entries);
    auto it = FindEntry(entries, stored.Packed());
    const CAttValue value =
        (it != entries.end() && it->first == stored.Packed()) ? it->second : CAttValue::GetDefault(stored);
    if (!key.IsView())
        return value;
    return key.id == GlyphBool::Bold ? value.GetInt() >= 600 : value.GetInt() != 0;
}

void CAttsValues::Set(CAttKey key, const CAttValue& value)
{
    // A view's value is checked as a bool under its own key, then stored as an integer. The
    // current integer goes into ResolveView so that a weight such as 800 survives setting Bold
    // again.
    if (key.IsView()) {
        CheckValue(key, value);
        SetStored(key.Stored(), ResolveView(key, value.GetBool(), Get(key.Stored())));
        return;
    }
    CheckValue(key, value);
    SetStored(key, value);
}

void CAttsValues::SetStored(CAttKey key, const CAttValue& value)
{
    auto it = FindEntry(m_entries, key.Packed());
    const bool present = it != m_entries.end() && it->first == key.Packed();
    // A stored default would make two sets with the same values compare unequal, so setting a
    // default removes the entry instead.
    if (value == CAttValue::GetDefault(key)) {
        if (present)
            m_entries.erase(it);
        return;
    }
    // The lower bound is also the insertion point that keeps the vector sorted.
    if (present)
        it->second = value;
    else
        m_entries.insert(it, {key.Packed(), value});
}

void CAttsValues::Reset(CAttKey key)
{
    CheckKey(key);
    // Resetting a view resets its integer, so resetting Bold also drops a weight of 300, which
    // isn't bold.
    key = key.Stored();
    auto it = FindEntry(m_entries, key.Packed());
    if (it != m_entries.end() && it->first == key.Packed())
        m_entries.erase(it);
}

bool CAttsValues::operator==(const CAttsValues& other) const
{
    return m_bGlyph == other.m_bGlyph && m_entries == other.m_entries;
}

size_t CAttsValues::GetHash() const
{
    // The seed differs by side, so an empty glyph set and an empty paragraph set get different
    // hashes.
    size_t h = m_bGlyph ? 0x61 : 0x50;
    for (const auto& [packed, value] : m_entries)
        h = HashCombine(HashCombine(h, size_t(packed)), value.GetHash());
    return h;
}

CAttsValues CAttsValues::MakeScaled(double sx, double sy) const
{
    // Which integers are lengths, and in which direction they run.
    static const int glyphAcross[] = {GlyphInt::WidthLength, GlyphInt::LetterSpacing, GlyphInt::KernFromSize};
    static const int glyphDown[] = {GlyphInt::Size, GlyphInt::BaselineShift};
    static const int paraAcross[] = {ParaInt::FirstIndent, ParaInt::LeftIndent, ParaInt::RightIndent,
                                     ParaInt::DropCapGap};
    static const int paraDown[] = {ParaInt::LeadingValue, ParaInt::SpaceBefore, ParaInt::SpaceAfter};
    auto has = [](const auto& list, int id) {
        return std::find(std::begin(list), std::end(list), id) != std::end(list);
    };
    CAttsValues scaled(m_bGlyph);
    for (const auto& [packed, value] : m_entries) {
        const CAttKey key = CAttKey::FromPacked(packed);
        CAttValue v = value;
        // Attribute objects are shared and const, so a scaled one replaces the pointer in the
        // result and this set keeps its own.
        if (const CAtt* att = value.GetAtt(); att && att->IsScalable(sx, sy))
            v = CAttValue(Kernel::CPtr<const CAtt>(att->MakeScaled(sx, sy).get()));
        scaled.SetStored(key, v);
    }
    // Lengths at their defaults are not stored but scale all the same (the
    // default 12 points become 24).
    const AttFamily ints = m_bGlyph ? AttFamily::GlyphInt : AttFamily::ParaInt;
    auto scale = [&](const auto& list, double factor) {
        for (int id : list) {
            const CAttKey key{ints, id};
            // Reads from this set, not from the result, so each length is scaled once however it
            // was copied above. SetStored leaves no entry for a length that lands on its default.
            scaled.SetStored(key, ScaleLength(Get(key).GetInt(), factor));
        }
    };
    // The arrays differ in length and so in type; spans give both branches of the conditional one
    // type.
    scale(m_bGlyph ? std::span<const int>(glyphAcross) : std::span<const int>(paraAcross), sx);
    scale(m_bGlyph ? std::span<const int>(glyphDown) : std::span<const int>(paraDown), sy);
    return scaled;
}

// Archive: schema (LONG 0), count, then per value: family (BYTE), number
// (LONG), the value in its kind's form. Values come sorted by key and
// differ from their defaults; anything else is refused.
void CAttsValues::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar.WriteCount(m_entries.size());
        for (auto& [packed, value] : m_entries) {
            const CAttKey key = CAttKey::FromPacked(packed);
            // The family must come before the value, because the reader derives the value's kind
            // from it.
            ar << BYTE(key.family) << LONG(key.id);
            value.Serialize(ar, CAttValue::KindOf(key.family));
        }
        return;
    }
    const ULONGLONG count = ar.ReadCount(7);
    // Entries are read into a local vector, so a refused archive leaves m_entries as it was.
    Entries entries;
    entries.reserve(size_t(count));
    for (ULONGLONG i = 0; i < count; ++i) {
        BYTE family = 0;
        LONG id = 0;
        ar >> family >> id;
        const CAttKey key(static_cast<AttFamily>(family), id);
        try {
            CheckKey(key);
        } catch (const std::exception&) {
            // A bad key is reported as an archive exception, like the other malformed data below.
            throw CArchiveException(CArchiveException::badIndex);
        }
        CAttValue value;
        value.Serialize(ar, CAttValue::KindOf(key.family), CAttValue::ClassOf(key));
        // Comparing with >= refuses repeated keys as well as unsorted ones: after packed key 5,
        // both 5 and 3 fail. Accepting either would break the binary search in FindEntry.
        if ((!entries.empty() && entries.back().first >= key.Packed()) || value == CAttValue::GetDefault(key))
            throw CArchiveException(CArchiveException::badIndex);
        entries.emplace_back(key.Packed(), value);
    }
    m_entries = std::move(entries);
}

void CAttsValues::WriteProperties(IClassProperty* node) const
{
    for (const auto& [packed, value] : m_entries) {
        const CAttKey key = CAttKey::FromPacked(packed);
        IClassProperty* child = node->AddChild(CString(u"Att"));
        WriteAttKey(child, key);
        value.WriteProperty(child, CString(u"Value"));
    }
}

bool CAttsValues::ReadProperties(IClassProperty* node)
{
    // Values gather in a separate set that replaces m_entries only after the last child, so a
    // false result leaves this set unchanged.
    CAttsValues read(m_bGlyph);
    std::set<int> seen;
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"Att"), children);
    for (IClassProperty* child : std::as_const(children)) {
        AttFamily family;
        int id = 0;
        if (!ReadAttKey(child, family, id))
            return false;
        const CAttKey key(family, id);
        CAttValue value;
        try {
            CheckKey(key);
            // Unlike in the archive, children may come in any order and may hold defaults. Set
            // stores no entry for a default, so repeats have to be tracked in seen rather than
            // looked up in read. Views are refused here, as their integer carries the value.
            if (key.IsView() || !seen.insert(key.Packed()).second ||
                !value.ReadProperty(child, CString(u"Value"), CAttValue::KindOf(family)))
                return false;
            // Set also checks the class of an attribute object; its exception becomes a false
            // result below.
            read.Set(key, value);
        } catch (const std::exception&) {
            return false;
        }
    }
    m_entries = std::move(read.m_entries);
    return true;
}

} // namespace Story

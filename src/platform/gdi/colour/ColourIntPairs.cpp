/*
 * Keeps a gradient's stops as position and colour pairs and works out the colour, alpha or grey
 * level between them. The lookups share ValueAt, which finds the surrounding pairs with Locate and
 * blends values taken from their colours. Locate and Add search by halving and so need the list in
 * position order; SetPosition can break that order, and Sort has to follow before either is used.
 * Both readers build a separate list and take it over only when all of it is good.
 */
#include "platform/gdi/colour/ColourIntPairs.h"

#include "platform/gdi/colour/CColourVisitor.h"
#include <algorithm>
#include <cmath>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CGradient.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

ColourIntPairs::ColourIntPairs() = default;
ColourIntPairs::ColourIntPairs(ColourIntPairs&&) noexcept = default;
ColourIntPairs& ColourIntPairs::operator=(ColourIntPairs&&) noexcept = default;
ColourIntPairs::~ColourIntPairs() = default;

ColourIntPairs::ColourIntPairs(const ColourIntPairs& other) = default;

ColourIntPairs& ColourIntPairs::operator=(const ColourIntPairs& other)
{
    if (this != &other) {
        // The copy is made first, so if cloning a colour throws, the present pairs are still
        // intact.
        ColourIntPairs copy(other);
        m_Pairs = std::move(copy.m_Pairs);
    }
    return *this;
}

void ColourIntPairs::Add(int position, const CColour& colour)
{
    if (position < 0 || position > MaxPosition)
        throw CInvalidArgException(u"colour pair position outside 0..10000");
    // The upper bound is the place after any equal positions: adding 5000 to 0, 5000, 10000
    // inserts at index 2.
    const auto at = std::upper_bound(m_Pairs.begin(), m_Pairs.end(), position,
                                     [](int p, const auto& pair) { return p < pair.first; });
    m_Pairs.emplace(at, position, Kernel::ClonePtr<CColour>(colour.Clone()));
}

void ColourIntPairs::Delete(int index)
{
    if (index < 0 || index >= GetCount())
        throw CInvalidArgException(u"colour pair index out of range");
    m_Pairs.erase(m_Pairs.begin() + index);
}

void ColourIntPairs::SetPosition(int index, int position)
{
    if (index < 0 || index >= GetCount() || position < 0 || position > MaxPosition)
        throw CInvalidArgException(u"colour pair index or position out of range");
    // The pair stays at its index even when its new position belongs elsewhere, so indexes a
    // caller holds remain good until Sort.
    m_Pairs[size_t(index)].first = position;
}

void ColourIntPairs::SetColour(int index, const CColour& colour)
{
    if (index < 0 || index >= GetCount())
        throw CInvalidArgException(u"colour pair index out of range");
    m_Pairs[size_t(index)].second = Kernel::ClonePtr<CColour>(colour.Clone());
}

void ColourIntPairs::Sort()
{
    // Stability matters for two pairs at one position, which form a hard edge: exchanging them
    // would swap the colours on its two sides.
    std::stable_sort(m_Pairs.begin(), m_Pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

namespace {

// The pairs around a position: i before, weight of i + 1; false at or
// beyond an end (i is then that end).
template <typename Pairs> bool Locate(const Pairs& pairs, double position, size_t& i, double& w)
{
    w = 0;
    // The list must not be empty here. NaN has to be caught first, because it fails every
    // comparison and the search below would then step past the last pair.
    if (!std::isfinite(position) || position <= pairs.front().first) {
        i = 0;
        return false;
    }
    if (position >= pairs.back().first) {
        i = pairs.size() - 1;
        return false;
    }
    // The position is now strictly between the ends, so a pair exists on both sides. Among equal
    // positions the last is taken, which keeps the divisor below from being zero. With pairs at 0,
    // 5000 and 10000, position 6000 gives i = 1 and w = 0.2.
    i = size_t(std::upper_bound(pairs.begin(), pairs.end(), position,
                                [](double p, const auto& pair) { return p < pair.first; }) -
               pairs.begin()) -
        1;
    w = (position - pairs[i].first) / double(pairs[i + 1].first - pairs[i].first);
    return true;
}

} // namespace

// Takes a plain value from each of the two colours and blends those values, so the colours may be
// of different classes. At or beyond an end the pair's value is returned without blending.
template <typename Value, typename Blend>
auto ColourIntPairs::ValueAt(double position, Value value, Blend blend,
                             decltype(value(std::declval<const CColour&>())) empty) const
{
    if (m_Pairs.empty())
        return empty;
    size_t i = 0;
    double w = 0;
    if (!Locate(m_Pairs, position, i, w))
        return value(*m_Pairs[i].second);
    return blend(value(*m_Pairs[i].second), value(*m_Pairs[i + 1].second), w);
}

DWORD ColourIntPairs::GetRGBAt(double position) const
{
    return ValueAt(
        position, [](const CColour& c) { return c.GetTintedRGB(); }, Kernel::CGradient::MixRGB, DWORD(0));
}

BYTE ColourIntPairs::GetAlphaAt(double position) const
{
    return ValueAt(
        position, [](const CColour& c) { return c.GetAlpha(); }, Kernel::CGradient::Mix, BYTE(255));
}

BYTE ColourIntPairs::GetLevelAt(double position) const
{
    return ValueAt(
        position, [](const CColour& c) { return GetGreyLevelOf(c.GetTintedRGB()); }, Kernel::CGradient::Mix,
        BYTE(255));
}

bool ColourIntPairs::operator==(const ColourIntPairs& other) const
{
    if (m_Pairs.size() != other.m_Pairs.size())
        return false;
    for (size_t i = 0; i < m_Pairs.size(); ++i) {
        // Compares the colours themselves, not the pointers. Order counts too, so pairs sharing a
        // position must come in the same sequence.
        if (m_Pairs[i].first != other.m_Pairs[i].first || *m_Pairs[i].second != *other.m_Pairs[i].second)
            return false;
    }
    return true;
}

void ColourIntPairs::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_Pairs.size());
        // Pairs go out in list order and the reader refuses falling positions, so sort after
        // SetPosition before storing.
        for (const auto& [position, colour] : m_Pairs) {
            ar << LONG(position);
            CColour::WriteInline(ar, *colour);
        }
        return;
    }
    const size_t count = size_t(ar.ReadCount(5));
    ColourIntPairs read;
    int last = 0;
    for (size_t i = 0; i < count; ++i) {
        LONG position = 0;
        ar >> position;
        // As last starts at 0, this one test refuses negative positions as well as falling ones.
        // Equal positions pass.
        if (position < last || position > MaxPosition)
            throw CArchiveException(CArchiveException::genericException);
        last = int(position);
        read.m_Pairs.emplace_back(last, Kernel::ClonePtr<CColour>(CColour::ReadInline(ar)));
    }
    m_Pairs = std::move(read.m_Pairs);
}

void ColourIntPairs::WriteProperties(IClassProperty* node, const CString& key) const
{
    for (const auto& [position, colour] : m_Pairs) {
        IClassProperty* child = node->AddChild(key);
        child->SetValue(CString(u"Position"), CVariant(position));
        Props::WriteObject(child, CString(u"Colour"), colour.get());
    }
}

bool ColourIntPairs::ReadProperties(IClassProperty* node, const CString& key)
{
    QVector<IClassProperty*> children;
    node->GetChildren(key, children);
    ColourIntPairs read;
    int last = 0;
    for (IClassProperty* child : children) {
        CVariant stored;
        int position = 0;
        // The same order rule as in Serialize, but a bad child is reported by the return value
        // instead of an exception.
        if (!child->GetValue(CString(u"Position"), stored) || !stored.ToInt(position) || position < last ||
            position > MaxPosition)
            return false;
        bool found = false;
        std::unique_ptr<CColour> colour = Props::ReadOwnedObject<CColour>(child, u"Colour", found);
        if (!colour)
            return false;
        last = position;
        read.m_Pairs.emplace_back(position, Kernel::ClonePtr<CColour>(colour.release()));
    }
    // When no children were found the loop is skipped, so the list becomes empty and the result is
    // still true.
    m_Pairs = std::move(read.m_Pairs);
    return true;
}

void ColourIntPairs::AcceptColours(CColourVisitor& visitor)
{
    for (auto& pair : m_Pairs)
        visitor.VisitColour(pair.second);
}

} // namespace VorelGDI

#pragma once

// The value handlers of the tab stops' tables: the stops, and the
// positions an edit removes.

#include <algorithm>
#include <vector>

#include <QVector>

#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CTabStop.h"
#include "platform/story/atts/CTabStops.h"

namespace Story::TabStopRows {

// More stops or positions than a paragraph holds in a stored set is
// refused.
constexpr int kMaxStops = CTabStops::kMaxStops;

// Keeps the stops in order of position, one to a position: the stop
// replaces one at its position. Throws std::invalid_argument for a stop
// that is not valid.
void Insert(std::vector<CTabStop>& stops, const CTabStop& stop);
// Keeps the positions sorted, one of each.
void Insert(std::vector<int>& positions, int position);

// The children of the key, false when there are more than a set holds.
inline bool ChildrenOf(IClassProperty* node, const char16_t* key, QVector<IClassProperty*>& children)
{
    node->GetChildren(CString(key), children);
    return children.size() <= kMaxStops;
}

// The count of a stored set; more than a set holds is refused.
inline ULONGLONG ReadSetCount(CArchive& ar, UINT elementSize)
{
    const ULONGLONG count = ar.ReadCount(elementSize);
    if (count > ULONGLONG(kMaxStops))
        throw CArchiveException(CArchiveException::badIndex);
    return count;
}

// Stops, a child of the key each; a read gathers them as Insert does.
// The archive holds a count and each stop; with Ordered a read refuses
// stops not in increasing order of position.
template <bool Ordered> struct Stops : Attr::PlainValue<std::vector<CTabStop>>
{
    using List = std::vector<CTabStop>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, List& value, const List&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            for (const CTabStop& stop : value)
                stop.WriteProperties(node->AddChild(CString(key)));
            return true;
        }
        QVector<IClassProperty*> children;
        if (!ChildrenOf(node, key, children))
            return false;
        List read;
        for (IClassProperty* child : children) {
            CTabStop stop;
            if (!stop.ReadProperties(child))
                return false;
            Insert(read, stop);
        }
        value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, List& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(value.size());
            for (CTabStop& stop : value)
                stop.Serialize(ar);
            return;
        }
        const ULONGLONG count = ReadSetCount(ar, 8);
        List read;
        for (ULONGLONG i = 0; i < count; ++i) {
            CTabStop stop;
            stop.Serialize(ar);
            if constexpr (Ordered) {
                if (!read.empty() && read.back().position >= stop.position)
                    throw CArchiveException(CArchiveException::badIndex);
                read.push_back(stop);
            } else {
                Insert(read, stop);
            }
        }
        value = std::move(read);
    }
    List Other(const List& def, int seed) const
    {
        List other = def;
        Insert(other, CTabStop(1000 + 10 * seed, CTabStop::Right, 1, u'.'));
        return other;
    }
};

// Positions, a child of the key each holding its "Position"; the archive
// holds a count and a long each. A read keeps them as Insert does.
struct Positions : Attr::PlainValue<std::vector<int>>
{
    using List = std::vector<int>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, List& value, const List&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            for (const int position : value)
                node->AddChild(CString(key))->SetValue(CString(u"Position"), CVariant(position));
            return true;
        }
        QVector<IClassProperty*> children;
        if (!ChildrenOf(node, key, children))
            return false;
        List read;
        CVariant stored;
        for (IClassProperty* child : children) {
            int position = 0;
            if (!child->GetValue(CString(u"Position"), stored) || !stored.ToInt(position))
                return false;
            Insert(read, position);
        }
        value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, List& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(value.size());
            for (const int position : value)
                ar << LONG(position);
            return;
        }
        const ULONGLONG count = ReadSetCount(ar, 4);
        List read;
        for (ULONGLONG i = 0; i < count; ++i) {
            LONG position = 0;
            ar >> position;
            Insert(read, int(position));
        }
        value = std::move(read);
    }
    List Other(const List& def, int seed) const
    {
        List other = def;
        Insert(other, -300 - seed);
        return other;
    }
};

} // namespace Story::TabStopRows

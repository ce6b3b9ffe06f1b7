#pragma once

// Row handlers for stored settings whose values must lie in a range: a
// stored value outside it is refused, in both forms.

#include <cmath>
#include <limits>

#include "model/AttributeRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Attr {

// An int archived as a long that must lie in [low, high].
struct BoundedInt : Int
{
    int low = 0;
    int high = std::numeric_limits<int>::max();
    void Serialize(CArchive& ar, int& value) const
    {
        int stored = value;
        SerializeAsLong(ar, stored);
        if (ar.IsLoading() && (stored < low || stored > high))
            throw CArchiveException(CArchiveException::badIndex);
        value = stored;
    }
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        int read = value;
        ::Exchange(ex, key, read, def);
        if (ex.IsLoading() && (read < low || read > high))
            return false;
        value = read;
        return true;
    }
    int Other(const int& def, int seed) const { return def < high ? def + 1 : low; }
};

// Seconds: a float in the archive, a double property; never negative.
struct Seconds : PlainValue<float>
{
    static bool Valid(double seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds < 1e7; }
    void Serialize(CArchive& ar, float& value) const
    {
        if (ar.IsStoring()) {
            ar << value;
            return;
        }
        float stored = 0;
        ar >> stored;
        if (!Valid(stored))
            throw CArchiveException(CArchiveException::badIndex);
        value = stored;
    }
    bool Exchange(PropertyExchange& ex, const char16_t* key, float& value, const float& def) const
    {
        double seconds = value;
        ::Exchange(ex, key, seconds, double(def));
        if (ex.IsLoading()) {
            if (!Valid(seconds))
                return false;
            value = float(seconds);
        }
        return true;
    }
    float Other(const float& def, int seed) const { return def + 1.5f + float(seed); }
};

// A record of the table's archive rows after its schema number (1 to the
// current one); a record that does not read changes nothing.
template <typename Owner>
void SerializeCheckedRecord(const AttributeTable<Owner>& table, CArchive& ar, Owner& owner, int schema)
{
    if (ar.IsStoring()) {
        VCFF::SerializeSchema(ar, schema);
        Attributes::Serialize(table, ar, owner);
        return;
    }
    VCFF::SerializeSchema(ar, 1, schema);
    Owner read(owner);
    Attributes::Serialize(table, ar, read);
    Attributes::Copy(table, owner, read);
}

} // namespace Attr

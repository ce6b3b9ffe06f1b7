#pragma once

// The value handlers of the layer effects' tables: the kernel's property
// values, archived as the archive's own types. A value out of an effect's
// range is refused by the effect's own check once the whole form is read;
// the handlers' other values stay in range, so that the checks of every
// registered class make effects that can be used.

#include <limits>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CEffectGradient.h"

namespace EffectRows {

template <typename T> struct Number : Attr::PlainValue<T>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, T& value, const T& def) const
    {
        return VorelGDI::Props::Exchange(ex, key, value, def);
    }
    void Serialize(CArchive& ar, T& value) const { VCFF::Serialize(ar, value); }
};

using Flag = VorelGDI::PaintRows::Flag;

struct Opacity : Number<BYTE>
{
    BYTE Other(const BYTE& def, int seed) const { return BYTE(def + 17 + seed); }
};

// 0x00RRGGBB.
struct Colour : Number<DWORD>
{
    DWORD Other(const DWORD& def, int seed) const { return (def ^ (0x10203u + DWORD(seed))) & 0xFFFFFFu; }
};

// One of the numbers min .. max (a blend mode, a style), archived as a word.
struct Choice : Number<int>
{
    int min, max;
    Choice(int lowest, int highest) : min(lowest), max(highest) {}
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsWord(ar, value); }
    int Other(const int& def, int seed) const
    {
        const int span = max - min + 1;
        return min + (def - min + 1 + seed % (span - 1)) % span;
    }
};

// An int archived as a long.
struct Long : Number<int>
{
    void Serialize(CArchive& ar, int& value) const
    {
        LONG stored = value;
        VCFF::Serialize(ar, stored);
        value = stored;
    }
    int Other(const int& def, int seed) const { return def + 3 + seed; }
};

// A number within min .. max; other values step away from the default.
struct Real : Number<double>
{
    static constexpr double kNoLimit = std::numeric_limits<double>::max();
    double min, max, step;
    Real(double lowest, double highest, double by) : min(lowest), max(highest), step(by) {}
    double Other(const double& def, int seed) const
    {
        const double up = def + step * (seed + 1);
        return up <= max ? up : def - step * (seed + 1);
    }
};

// The gradient painted in place of the flat colour: a child of the key,
// inline in the archive.
struct Gradient : Attr::PlainValue<CEffectGradient>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CEffectGradient& value, const CEffectGradient&) const
    {
        return value.ExchangeProperties(ex, key);
    }
    void Serialize(CArchive& ar, CEffectGradient& value) const { value.Serialize(ar); }
    CEffectGradient Other(const CEffectGradient&, int seed) const
    {
        Kernel::CGradientSolid ramp;
        ramp.AddColourStop(0.0, DWORD(0x102030 + seed));
        ramp.AddColourStop(1.0, 0x0000FF);
        CEffectGradient other;
        other.Set(&ramp);
        return other;
    }
};

// The archive rows of the schema being read or written; a row the schema
// does not hold takes its default when read.
template <typename Owner> void Serialize(const AttributeTable<Owner>& table, CArchive& ar, Owner& owner, int schema)
{
    for (const auto* row : table.ArchiveRows()) {
        if (row->InSchema(schema))
            row->Archive(ar, owner, schema);
        else if (ar.IsLoading())
            row->Reset(owner);
    }
}

} // namespace EffectRows

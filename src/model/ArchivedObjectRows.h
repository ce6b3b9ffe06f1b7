#pragma once

// The value handlers of owned objects: one an archive holds by its class
// (with the comparison, copy and other value of a fill for it), and one its
// owner always holds.

#include <memory>

#include "model/AttributeRows.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CArchive.h"

namespace Attr {

// An owned object of the archive by its class; a read first deletes the
// object held, and the archive hands over only new objects of that class.
template <typename T, typename Traits> struct ArchivedObject : Attr::Owned<std::unique_ptr<T>, Traits>
{
    void Serialize(CArchive& ar, std::unique_ptr<T>& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        value.reset();
        value.reset(static_cast<T*>(ar.ReadNewObject(RUNTIME_CLASS(T))));
    }
};

struct FillTraits
{
    static bool Equal(const VorelGDI::CFill& a, const VorelGDI::CFill& b) { return a == b; }
    static VorelGDI::CFill* Clone(const VorelGDI::CFill& fill) { return fill.Clone(); }
    static VorelGDI::CFill* Other(int seed)
    {
        return new VorelGDI::CFillSolid(VorelGDI::MakeColourWord(10 + seed, 20, 30), CString(), 255);
    }
};

// An object its owner always holds, compared by IsEqual: a copy goes into
// the object held (others may point at it), and none becomes a new one.
// Each owner adds how it stores the object and another value.
template <typename T> struct AlwaysHeld
{
    using Value = std::unique_ptr<T>;

    bool Equal(const Value& a, const Value& b) const { return (!a && !b) || (a && b && a->IsEqual(*b)); }
    Value Clone(const Value& value) const { return value ? std::make_unique<T>(*value) : std::make_unique<T>(); }
    void Assign(Value& to, const Value& from) const
    {
        if (to && from)
            *to = *from;
        else
            to = Clone(from);
    }
};

} // namespace Attr

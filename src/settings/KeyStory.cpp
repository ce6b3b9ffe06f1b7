/*
 * Keeps two optional text attribute deltas and moves them between memory, archives and property
 * trees. One attribute table drives the copy constructor, Serialize and ExchangeProperties, and
 * its DeltaRow says how a delta is compared, copied and stored. An archive holds each delta as a
 * blob, made by SaveDelta and read by LoadDelta, while a property exchange holds it as a child
 * object. The setters copy what they are given, so a caller's later edits do not reach the stored
 * delta.
 */
#include "settings/KeyStory.h"

#include <type_traits>

#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/atts/AttTypes.h"
#include "settings/SettingsArchive.h"

IMPLEMENT_SERIAL(KeyStory, VCObject, 1)

namespace {

template <typename Delta> Kernel::CPtr<Delta> MutableCopy(const Delta* delta)
{
    return delta ? Kernel::CPtr<Delta>(new Delta(*delta)) : Kernel::CPtr<Delta>();
}

template <typename Delta> Kernel::CPtr<Delta> LoadDelta(const QByteArray& blob)
{
    if (blob.isEmpty())
        return {};
    // The leading bytes decide the reader, so both blob forms stay loadable. In either form a
    // failed load gives null, which callers cannot tell from an empty blob.
    if (SettingsArchive::IsPackage(blob)) {
        Kernel::CPtr<Delta> delta(new Delta);
        return SettingsArchive::LoadFromBytes(blob, *delta) ? delta : Kernel::CPtr<Delta>();
    }
    // An older blob: an archive of one object written by class.
    try {
        CMemFile memory(blob);
        CArchive ar(&memory, CArchive::load);
        // The expected class is passed because the static_cast below does no checking of its own.
        CObject* object = ar.ReadObject(RUNTIME_CLASS(Delta));
        return Kernel::CPtr<Delta>(static_cast<Delta*>(object));
    } catch (const CException&) {
        return {};
    }
}

// A delta the defaults hold as their own writable copy: an object in a
// child, a missing one being no delta, whatever the pass; a blob in the
// archive (empty for none).
template <typename Delta> struct DeltaRow
{
    using Value = Kernel::CPtr<Delta>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        std::unique_ptr<Delta> read;
        if (!Kernel::Props::ExchangeObject(ex, key, value.get(), read, [] { return static_cast<Delta*>(nullptr); }))
            return false;
        // Only a load may replace the value. When storing, read stays empty, and assigning it
        // would wipe the delta that was just written.
        if (ex.IsLoading())
            value = Value(read.release());
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring())
            SettingsArchive::WriteBlob(ar, KeyStory::SaveDelta(value.get()));
        else
            value = LoadDelta<Delta>(SettingsArchive::ReadBlob(ar));
    }
    // Compares contents, not pointers: two missing deltas are equal, and a missing one never
    // equals an empty but present one.
    bool Equal(const Value& a, const Value& b) const { return a && b ? *a == *b : !a && !b; }
    Value Clone(const Value& value) const { return MutableCopy(value.get()); }
    void Assign(Value& to, const Value& from) const { to = MutableCopy(from.get()); }
    // Builds a delta that varies with the seed. Seed 2 gives size 11000 or alignment 3; alignments
    // repeat every three seeds, so seeds 0 and 3 both give 1.
    Value Other(const Value&, int seed) const
    {
        Value delta(new Delta);
        if constexpr (std::is_same_v<Delta, Story::CGlyphAttsDelta>)
            delta->Add(Story::GlyphInt::Size, 9000 + 1000 * seed);
        else
            delta->Add(Story::ParaInt::Alignment, 1 + seed % 3);
        return delta;
    }
};

} // namespace

// The paragraph delta, then the glyph delta.
const AttributeTable<KeyStory>& KeyStory::GetAttributeTable()
{
    using namespace Attr;
    using Self = KeyStory;
    // Archive blobs carry no key, so the order of these rows is part of the format. Swapping them
    // would hand each blob to the other delta's loader.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(KeyStory), nullptr,
        Field(&Self::m_paraDelta, u"ParaDelta", DeltaRow<Story::CParaAttsDelta>{}, nullptr, Stored),
        Field(&Self::m_glyphDelta, u"GlyphDelta", DeltaRow<Story::CGlyphAttsDelta>{}, nullptr, Stored));
    return table;
}

KeyStory::KeyStory(const KeyStory& other) : VCObject(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

void KeyStory::SetParaDelta(const Story::CParaAttsDelta* delta)
{
    // The copy is made before the old delta is let go, so passing the result of GetParaDelta back
    // in works.
    m_paraDelta = MutableCopy(delta);
}

void KeyStory::SetGlyphDelta(const Story::CGlyphAttsDelta* delta)
{
    m_glyphDelta = MutableCopy(delta);
}

QByteArray KeyStory::SaveDelta(const Story::CAttsDeltaBase* delta)
{
    if (!delta)
        return QByteArray();
    // The cast crosses from the delta base to VCObject, which SaveToBytes needs, and drops const
    // for its sake. A delta that is no VCObject gives an empty blob, just like a null one.
    auto* object = dynamic_cast<VCObject*>(const_cast<Story::CAttsDeltaBase*>(delta));
    return object ? SettingsArchive::SaveToBytes(*object) : QByteArray();
}

Kernel::CPtr<Story::CParaAttsDelta> KeyStory::LoadParaDelta(const QByteArray& blob)
{
    return LoadDelta<Story::CParaAttsDelta>(blob);
}

Kernel::CPtr<Story::CGlyphAttsDelta> KeyStory::LoadGlyphDelta(const QByteArray& blob)
{
    return LoadDelta<Story::CGlyphAttsDelta>(blob);
}

// A read cut short leaves both deltas as they were.
void KeyStory::Serialize(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

// A refused read leaves both deltas as they were.
bool KeyStory::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

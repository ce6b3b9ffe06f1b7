#pragma once

// A row of a drawable kind's table for a fill, transparency or line style a
// new object of the kind takes from the application's defaults. The
// drawable's own forms store the value; the row only reads the default,
// fits a fill to the new object's box, and gives it to the object through
// its setter, and keeps the object's value as the default for the next. Where
// a kind takes a found default only in some states (a pen only under a
// line), the row says so.

#include <memory>
#include <type_traits>

#include "model/DrawObject.h"
#include "model/DrawingDefaultKeys.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/AttributeRowKinds.h"

template <typename Owner, typename V> class DrawingDefaultAttribute final : public Attribute<Owner>
{
public:
    using Getter = const V* (*)(const Owner&);
    using Setter = void (*)(Owner&, const V*);
    // Whether a found default is taken by the object as it is.
    using Taken = bool (*)(const Owner&, const V&);
    // What the object takes when the key is missing.
    using Missing = void (*)(Owner&);

    DrawingDefaultAttribute(const char16_t* key, const char16_t* defaultsKey, Getter get, Setter set,
                            Taken taken = nullptr, Missing missing = nullptr, Getter kept = nullptr)
        : Attribute<Owner>(key, 0, defaultsKey), m_get(get), m_set(set), m_taken(taken), m_missing(missing),
          m_kept(kept ? kept : get)
    {
    }

    // The object's value as the default (what it shows, where that differs
    // from what it holds), a fill mapped by the frame into the control box.
    void StoreFitted(const Owner& owner, VCAttributesMgr& attributes, const CString& key,
                     const V2DLtGeneral* frame) const
    {
        const V* value = m_kept(owner);
        if (!value)
            return;
        std::unique_ptr<V> copy(value->Clone());
        if constexpr (std::is_same_v<V, VorelGDI::CFill>)
            if (frame)
                copy->Transform(*frame);
        attributes.Set(key, copy.get());
    }

    // The default under the key, a fill fitted by the frame (null: as stored).
    bool LoadFitted(Owner& owner, const VCAttributesMgr& attributes, const CString& key,
                    const V2DLtGeneral* frame) const
    {
        const V* stored = nullptr;
        if (!attributes.GetConst(key, stored) || !stored) {
            if (m_missing)
                m_missing(owner);
            return false;
        }
        if (m_taken && !m_taken(owner, *stored))
            return true;
        std::unique_ptr<V> value(stored->Clone());
        if constexpr (std::is_same_v<V, VorelGDI::CFill>)
            if (frame)
                value->Transform(*frame);
        m_set(owner, value.get());
        return true;
    }

    bool LoadDefault(Owner& owner, const VCAttributesMgr& attributes, const CString& key) const override
    {
        return LoadFitted(owner, attributes, key, nullptr);
    }
    void StoreDefault(const Owner& owner, VCAttributesMgr& attributes, const CString& key) const override
    {
        StoreFitted(owner, attributes, key, nullptr);
    }
    void StoreOther(VCAttributesMgr& attributes, const CString& key, int seed) const override
    {
        const std::unique_ptr<V> other = Other(seed);
        attributes.Set(key, other.get());
    }

    bool Exchange(PropertyExchange&, Owner&) const override { return true; }
    void Serialize(CArchive&, Owner&) const override {}
    void Copy(Owner& to, const Owner& from) const override { m_set(to, m_get(from)); }
    bool Equal(const Owner& a, const Owner& b) const override
    {
        const V* x = m_get(a);
        const V* y = m_get(b);
        return x && y ? *x == *y : x == y;
    }
    void Transform(Owner&, const V2DLtGeneral&) const override {}
    // The drawable keeps its own starting values; nothing to reset here.
    void Reset(Owner&) const override {}
    void SetOther(Owner& owner, int seed) const override { m_set(owner, Other(seed).get()); }
    std::unique_ptr<AttributeValue> Record(const Owner& owner) const override
    {
        const V* value = m_get(owner);
        return std::make_unique<Attr::Detail::Held<std::shared_ptr<const V>>>(
            std::shared_ptr<const V>(value ? value->Clone() : nullptr));
    }
    void Restore(Owner& owner, const AttributeValue& value) const override
    {
        m_set(owner, static_cast<const Attr::Detail::Held<std::shared_ptr<const V>>&>(value).Get().get());
    }

private:
    static std::unique_ptr<V> Other(int seed)
    {
        if constexpr (std::is_same_v<V, VorelGDI::CLineStyle>)
            return std::make_unique<VorelGDI::CLineStyleSolid>(1000 * (3 + seed));
        else
            return std::make_unique<VorelGDI::CFillSolid>(VorelGDI::MakeColourWord(40 + seed, 50, 60), CString(),
                                                          255);
    }

    Getter m_get;
    Setter m_set;
    Taken m_taken;
    Missing m_missing;
    Getter m_kept;
};

namespace Attributes {

// Where an object in a state of its own (an HTML frame) reads a row's
// default: the key to read instead of the row's, or null to leave the row.
using DefaultsKeyFor = const char16_t* (*)(const char16_t* rowKey);

// A new object's defaults from the rows of its kind's table, in row order,
// the fills fitted by the frame; how many keys were found.
template <typename Owner>
int LoadNewObjectDefaults(const AttributeTable<Owner>& table, Owner& owner, const VCAttributesMgr& attributes,
                          const V2DLtGeneral& frame, DefaultsKeyFor keyFor = nullptr)
{
    int found = 0;
    for (const auto& row : table.Rows()) {
        const char16_t* read = row->DefaultsKey() && keyFor ? keyFor(row->DefaultsKey()) : row->DefaultsKey();
        if (!read)
            continue;
        const CString key(read);
        const auto* fill = dynamic_cast<const DrawingDefaultAttribute<Owner, VorelGDI::CFill>*>(row.get());
        if (fill ? fill->LoadFitted(owner, attributes, key, &frame) : row->LoadDefault(owner, attributes, key))
            ++found;
    }
    return found;
}

// The object's values as the defaults of new objects of its kind, in row
// order, the fills mapped by the frame.
template <typename Owner>
void StoreNewObjectDefaults(const AttributeTable<Owner>& table, const Owner& owner, VCAttributesMgr& attributes,
                            const V2DLtGeneral& frame, DefaultsKeyFor keyFor = nullptr)
{
    for (const auto& row : table.Rows()) {
        const char16_t* written = row->DefaultsKey() && keyFor ? keyFor(row->DefaultsKey()) : row->DefaultsKey();
        if (!written)
            continue;
        const CString key(written);
        if (const auto* fill = dynamic_cast<const DrawingDefaultAttribute<Owner, VorelGDI::CFill>*>(row.get()))
            fill->StoreFitted(owner, attributes, key, &frame);
        else
            row->StoreDefault(owner, attributes, key);
    }
}

} // namespace Attributes

// The rows of the five drawing attributes, under the kind's defaults keys.
namespace DrawingDefaults {

template <typename Owner>
using FillRow = DrawingDefaultAttribute<Owner, VorelGDI::CFill>;
template <typename Owner>
using LineRow = DrawingDefaultAttribute<Owner, VorelGDI::CLineStyle>;

template <typename Owner>
FillRow<Owner> BrushFill(const char16_t* defaultsKey, typename FillRow<Owner>::Taken taken = nullptr,
                         typename FillRow<Owner>::Setter set = nullptr,
                         typename FillRow<Owner>::Missing missing = nullptr)
{
    return FillRow<Owner>(
        u"BrushFill", defaultsKey, [](const Owner& o) { return o.GetBrushFill(); },
        set ? set : +[](Owner& o, const VorelGDI::CFill* f) { o.SetBrushFill(f); }, taken, missing);
}

template <typename Owner>
FillRow<Owner> BrushTransparency(const char16_t* defaultsKey)
{
    return FillRow<Owner>(
        u"BrushTransparency", defaultsKey, [](const Owner& o) { return o.GetBrushTransparency(); },
        [](Owner& o, const VorelGDI::CFill* f) { o.SetBrushTransparency(f); });
}

template <typename Owner>
FillRow<Owner> PenFill(const char16_t* defaultsKey, typename FillRow<Owner>::Taken taken = nullptr)
{
    return FillRow<Owner>(
        u"PenFill", defaultsKey, [](const Owner& o) { return o.GetPenFill(); },
        [](Owner& o, const VorelGDI::CFill* f) { o.SetPenFill(f); }, taken, nullptr,
        [](const Owner& o) { return &o.GetEffectiveLineFill(); });
}

template <typename Owner>
FillRow<Owner> PenTransparency(const char16_t* defaultsKey, typename FillRow<Owner>::Taken taken = nullptr)
{
    return FillRow<Owner>(
        u"PenTransparency", defaultsKey, [](const Owner& o) { return o.GetPenTransparency(); },
        [](Owner& o, const VorelGDI::CFill* f) { o.SetPenTransparency(f); }, taken);
}

template <typename Owner>
LineRow<Owner> LineStyle(const char16_t* defaultsKey, typename LineRow<Owner>::Taken taken = nullptr)
{
    return LineRow<Owner>(
        u"LineStyle", defaultsKey, [](const Owner& o) { return o.GetLineStyle(); },
        [](Owner& o, const VorelGDI::CLineStyle* l) { o.SetLineStyle(l); }, taken, nullptr,
        [](const Owner& o) { return &o.GetEffectiveLineStyle(); });
}

// Taken only by an object that has a line (its own, and not none).
template <typename Owner, typename V> bool WhenLined(const Owner& owner, const V&)
{
    return owner.GetLineStyle() && !owner.GetLineStyle()->IsNone();
}

} // namespace DrawingDefaults

#include "styles/CInstantEffectsTable.h"

#include <QVector>

#include <algorithm>

#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "styles/CInstantEffect.h"

IMPLEMENT_SERIAL(CInstantEffectsTable, VCObject, 1)

namespace {

using Presets = std::vector<std::unique_ptr<CInstantEffect>>;

// The presets in file order, a place empty where an entry could not be
// read. In the property form a child of the key with an "item" child per
// preset (empty places left out); a read replaces them, an item that gives
// no preset leaving an empty place and refusing the read, the other items
// kept. In the archive the count, then each as an object (the null tag for
// an empty place), read whole: only new presets, a reference back to one
// read before refused.
struct PresetList
{
    using Value = Presets;
    static constexpr const char16_t* kItemKey = u"item";

    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            IClassProperty* list = node->AddChild(key);
            for (const auto& effect : value) {
                if (effect)
                    list->AddChild(kItemKey)->PutObject(effect->GetOutputRuntimeClassName(), effect.get());
            }
            return true;
        }
        value.clear();
        IClassProperty* list = node->FindChild(key);
        if (!list)
            return true;
        QVector<IClassProperty*> items;
        list->GetChildren(kItemKey, items);
        bool complete = true;
        for (IClassProperty* item : items) {
            IPropHandler* object = nullptr;
            CInstantEffect* effect = nullptr;
            if (item->TakeObject(object, RUNTIME_CLASS(CInstantEffect))) {
                effect = dynamic_cast<CInstantEffect*>(object);
                if (!effect)
                    item->DiscardObject(object);
            }
            if (!effect)
                complete = false;
            value.emplace_back(effect);
        }
        return complete;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<ULONGLONG>(value.size()));
            for (const auto& effect : value)
                ar.WriteObject(effect.get());
            return;
        }
        // Each entry takes at least its two-byte tag.
        const ULONGLONG count = ar.ReadCount(2);
        Value loaded;
        loaded.reserve(static_cast<std::size_t>(count));
        for (ULONGLONG i = 0; i < count; ++i)
            loaded.emplace_back(static_cast<CInstantEffect*>(ar.ReadNewObject(RUNTIME_CLASS(CInstantEffect))));
        value.swap(loaded);
    }
    bool Equal(const Value& a, const Value& b) const
    {
        const auto& presets = CInstantEffect::GetAttributeTable();
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const auto& x, const auto& y) {
            return !x == !y && (!x || Attributes::Equal(presets, *x, *y));
        });
    }
    Value Clone(const Value& value) const
    {
        Value copy;
        for (const auto& effect : value) {
            std::unique_ptr<CInstantEffect> preset;
            if (effect) {
                preset = std::make_unique<CInstantEffect>();
                Attributes::Copy(CInstantEffect::GetAttributeTable(), *preset, *effect);
            }
            copy.push_back(std::move(preset));
        }
        return copy;
    }
    void Assign(Value& to, const Value& from) const { to = Clone(from); }
    Value Other(const Value&, int seed) const
    {
        Value other;
        auto preset = std::make_unique<CInstantEffect>();
        preset->SetName(CString(QStringLiteral("Preset %1").arg(seed)));
        other.push_back(std::move(preset));
        return other;
    }
};

} // namespace

const AttributeTable<CInstantEffectsTable>& CInstantEffectsTable::GetAttributeTable()
{
    using namespace Attr;
    using Self = CInstantEffectsTable;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CInstantEffectsTable), nullptr,
        Field(&Self::m_effects, u"InstantEffects", PresetList{}, Presets(), Stored));
    return table;
}

CInstantEffectsTable::CInstantEffectsTable() = default;

CInstantEffectsTable::~CInstantEffectsTable() = default;

CInstantEffect* CInstantEffectsTable::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_effects[static_cast<std::size_t>(index)].get();
}

void CInstantEffectsTable::Add(CInstantEffect* effect)
{
    m_effects.emplace_back(effect);
}

void CInstantEffectsTable::Serialize(CArchive& ar)
{
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CInstantEffectsTable::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool CInstantEffectsTable::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

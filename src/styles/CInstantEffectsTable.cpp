#include "styles/CInstantEffectsTable.h"

#include <QVector>

#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "styles/CInstantEffect.h"

IMPLEMENT_SERIAL(CInstantEffectsTable, VCObject, 1)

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
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<ULONGLONG>(m_effects.size()));
        for (const auto& effect : m_effects)
            ar.WriteObject(effect.get());
        return;
    }
    // Each entry takes at least its two-byte tag.
    const ULONGLONG count = ar.ReadCount(2);
    std::vector<std::unique_ptr<CInstantEffect>> loaded;
    loaded.reserve(static_cast<std::size_t>(count));
    for (ULONGLONG i = 0; i < count; ++i) {
        // Each preset is owned by its place, so a reference back to one
        // read before is refused.
        loaded.emplace_back(static_cast<CInstantEffect*>(ar.ReadNewObject(RUNTIME_CLASS(CInstantEffect))));
    }
    m_effects.swap(loaded);
}

bool CInstantEffectsTable::GetProperties(IClassProperty* node)
{
    IClassProperty* list = node->AddChild(u"InstantEffects");
    for (const auto& effect : m_effects) {
        if (effect)
            list->AddChild(u"item")->PutObject(effect->GetOutputRuntimeClassName(), effect.get());
    }
    return true;
}

bool CInstantEffectsTable::SetProperties(IClassProperty* node)
{
    m_effects.clear();
    IClassProperty* list = node->FindChild(u"InstantEffects");
    if (!list)
        return true;
    QVector<IClassProperty*> items;
    list->GetChildren(u"item", items);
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
        m_effects.emplace_back(effect);
    }
    return complete;
}

#pragma once

#include <memory>
#include <vector>

#include <QVector>

#include "model/PropertyFunctions.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

// The owned component list of a composite style attribute in its two
// stored forms: a count and the objects, and a "Components" child with one
// "_item" per component. Reading replaces the list; the owner relinks the
// components it read.
namespace ObStyleComponentList {

template <typename Component>
void Serialize(CArchive& ar, std::vector<std::unique_ptr<Component>>& components, const CRuntimeClass* kind)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(components.size());
        for (const auto& component : components)
            ar.WriteObject(component.get());
        return;
    }
    components.clear();
    DWORD count = 0;
    ar >> count;
    // Entry by entry: a damaged count ends at the end of the archive.
    for (DWORD i = 0; i < count; ++i) {
        std::unique_ptr<Component> component(static_cast<Component*>(ar.ReadNewObject(kind)));
        if (component)
            components.push_back(std::move(component));
    }
}

template <typename Component>
void Write(IClassProperty* node, const std::vector<std::unique_ptr<Component>>& components)
{
    IClassProperty* list = node->AddChild(u"Components");
    for (const auto& component : components)
        WriteObjectProperty(list, u"_item", component.get(), kWriteObjectAlways);
}

// False when an entry could not be read (the others are kept); a missing
// list leaves the components as they are.
template <typename Component>
bool Read(IClassProperty* node, std::vector<std::unique_ptr<Component>>& components)
{
    IClassProperty* list = node->FindChild(u"Components");
    if (!list)
        return true;
    components.clear();
    bool ok = true;
    QVector<IClassProperty*> items;
    list->GetChildren(u"_item", items);
    for (IClassProperty* item : items) {
        Component* component = nullptr;
        ReadObjectProperty(item, nullptr, component);
        if (component)
            components.emplace_back(component);
        else
            ok = false;
    }
    return ok;
}

// Both directions of the list; after reading a list that is there, the
// owner relinks its components (adopt). False as Read answers.
template <typename Component, typename Adopt>
bool Exchange(PropertyExchange& ex, std::vector<std::unique_ptr<Component>>& components, Adopt&& adopt)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        Write(node, components);
        return true;
    }
    if (!node->FindChild(u"Components"))
        return true;
    const bool ok = Read(node, components);
    adopt();
    return ok;
}

// The component at the index, null outside the list.
template <typename Component>
Component* At(const std::vector<std::unique_ptr<Component>>& components, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < components.size()
               ? components[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// Each of ours takes the other list's component of the same id.
template <typename Component>
void TakeIdsFrom(const std::vector<std::unique_ptr<Component>>& ours,
                 const std::vector<std::unique_ptr<Component>>& theirs)
{
    for (const auto& their : theirs) {
        for (const auto& our : ours) {
            if (our->GetKindId() == their->GetKindId()) {
                our->UpdateFrom(their.get());
                break;
            }
        }
    }
}

// Every id of theirs is among ours.
template <typename Component>
bool HoldsIdsOf(const std::vector<std::unique_ptr<Component>>& ours,
                const std::vector<std::unique_ptr<Component>>& theirs)
{
    for (const auto& their : theirs) {
        bool found = false;
        for (const auto& our : ours)
            found = found || our->GetKindId() == their->GetKindId();
        if (!found)
            return false;
    }
    return true;
}

} // namespace ObStyleComponentList

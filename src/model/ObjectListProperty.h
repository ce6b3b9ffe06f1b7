#pragma once

#include <utility>
#include <vector>

#include <QVector>

#include "model/PropertyFunctions.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"

// A list of owned objects in the property form: the key's child with one
// "_item" child per object, each held by class name. An empty list is left
// out unless every value is written; a missing key keeps the list. A slot
// without an object of the class is dropped (it would be handed out as
// one) and the read answers false.
template <typename T>
bool ExchangeObjectList(PropertyExchange& ex, const char16_t* key, std::vector<Kernel::ClonePtr<T>>& objects)
{
    constexpr const char16_t* kItemKey = u"_item";
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        if (objects.empty() && !node->WritesAllValues())
            return true;
        IClassProperty* list = node->AddChild(key);
        for (const auto& object : objects)
            WriteObjectProperty(list, kItemKey, object.get(), kWriteObjectAlways);
        return true;
    }
    IClassProperty* list = node->FindChild(key);
    if (!list)
        return true;
    QVector<IClassProperty*> items;
    list->GetChildren(kItemKey, items);
    std::vector<Kernel::ClonePtr<T>> read;
    bool all = true;
    for (IClassProperty* item : items) {
        T* object = nullptr;
        if (ReadObjectProperty(item, nullptr, object) && object)
            read.emplace_back(object);
        else
            all = false;
    }
    objects = std::move(read);
    return all;
}

// A list of owned objects in the archive form, after its count: each read
// as a new object (a reference back to one read earlier would give it two
// owners); a missing object refuses the list.
template <typename T>
std::vector<Kernel::ClonePtr<T>> ReadOwnedObjectList(CArchive& ar, unsigned long long count)
{
    std::vector<Kernel::ClonePtr<T>> read;
    for (unsigned long long i = 0; i < count; ++i) {
        auto* object = static_cast<T*>(ar.ReadNewObject(RUNTIME_CLASS(T)));
        if (!object)
            throw CArchiveException(CArchiveException::genericException);
        read.emplace_back(object);
    }
    return read;
}

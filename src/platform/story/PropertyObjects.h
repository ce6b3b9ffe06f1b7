#pragma once

#include <memory>

#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IPropHandler.h"

namespace Story {

// Owned objects in the property tree.

// An attribute delta as the object child of key, in either direction.
// Storing writes a copy of stored when there is one: held deltas are shared
// and immutable. Loading gives the child's delta in loaded, null when the
// child is missing (whether or not the pass fills defaults), and refuses a
// child that holds no such delta.
template <typename Delta>
bool ExchangeDelta(PropertyExchange& ex, const CString& key, const Delta* stored,
                   std::unique_ptr<Delta>& loaded)
{
    std::unique_ptr<Delta> copy(ex.IsStoring() && stored ? new Delta(*stored) : nullptr);
    return VorelGDI::Props::ExchangeObject(ex, key, copy.get(), loaded, [] { return nullptr; });
}

// The object a node holds when it is a T (the caller owns it); null when
// the node holds none, or another class (that object is discarded).
template <typename T> std::unique_ptr<T> TakeOwnedObject(IClassProperty* node)
{
    IPropHandler* handler = nullptr;
    if (!node->TakeObject(handler, RUNTIME_CLASS(T)))
        return nullptr;
    std::unique_ptr<T> object(dynamic_cast<T*>(handler));
    if (!object)
        node->DiscardObject(handler);
    return object;
}

} // namespace Story

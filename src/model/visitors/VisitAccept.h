#pragma once

#include "model/DrawObject.h"
#include "model/visitors/VisitorObject.h"

#include <cassert>
#include <type_traits>

namespace VisitDetail {

// True when the object and each class up its fallback chain to DrawObject
// share one address, which the fallbacks rely on.
template <typename Class> bool ChainSharesAddress(Class* object)
{
    if constexpr (std::is_same_v<Class, DrawObject>) {
        return true;
    } else {
        using Parent = typename VisitParentOf<Class>::type;
        static_assert(std::is_base_of_v<Parent, Class>,
                      "a visited class must derive from its fallback class");
        Parent* parent = object;
        return static_cast<void*>(parent) == static_cast<void*>(object) && ChainSharesAddress<Parent>(parent);
    }
}

} // namespace VisitDetail

// The Accept of a class listed in TESSARY_VISIT_CLASSES, for its source file:
// calls the class's own operation; a null visitor gives 2.
#define TESSARY_VISIT_ACCEPT(Class)                                                                          \
    int Class::Accept(VisitorObject* visitor)                                                                \
    {                                                                                                        \
        assert(VisitDetail::ChainSharesAddress<Class>(this));                                                \
        return visitor ? visitor->Visit##Class(this) : 2;                                                    \
    }

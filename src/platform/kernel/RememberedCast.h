#pragma once

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

namespace Kernel {

// What dynamic_cast<To*>(from) answers, for casts made again and again on
// objects of a few classes (a load reads thousands). A cast across a
// hierarchy of virtual bases searches the object's whole class graph, but
// where the To part lies within an object depends only on the object's own
// class: each thread remembers it by that class and moves the pointer by
// the same distance.
template <typename To, typename From> To* RememberedCast(From* from)
{
    if (!from)
        return nullptr;
    struct Remembered
    {
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    thread_local std::unordered_map<const std::type_info*, Remembered> remembered;
    const std::type_info* const type = &typeid(*from);
    if (const auto it = remembered.find(type); it != remembered.end())
        return it->second.is ? reinterpret_cast<To*>(reinterpret_cast<char*>(from) + it->second.offset) : nullptr;
    To* to = dynamic_cast<To*>(from);
    // Classes are few and never go: the table stays small.
    remembered.emplace(type, Remembered{to ? reinterpret_cast<char*>(to) - reinterpret_cast<char*>(from) : 0, to != nullptr});
    return to;
}

} // namespace Kernel

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Kernel {

// A slot of a table of 2^bits for an address: the address's bits mixed,
// as nearby records would otherwise crowd a few slots.
inline std::size_t AddressSlot(const void* address, unsigned bits)
{
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(address) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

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
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    constexpr unsigned kSlotBits = 6;
    thread_local std::array<Remembered, std::size_t(1) << kSlotBits> remembered;
    const std::type_info& type = typeid(*from);
    // By the class's type record: hashing its name would cost more than
    // the search for most casts.
    Remembered& slot = remembered[AddressSlot(&type, kSlotBits)];
    if (slot.type == &type)
        return slot.is ? reinterpret_cast<To*>(reinterpret_cast<char*>(from) + slot.offset) : nullptr;
    To* to = dynamic_cast<To*>(from);
    slot = Remembered{&type, to ? reinterpret_cast<char*>(to) - reinterpret_cast<char*>(from) : 0, to != nullptr};
    return to;
}

} // namespace Kernel

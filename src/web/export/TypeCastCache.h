#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

// Whether objects of a class are a Target, asked of the language once a
// class: a cast through a deep class tree costs more than the look-up, and
// the checker's walks ask it of every object. A walk meets few classes, so
// they are kept in a short list, the last asked first.
template <class Target>
class TypeCastCache
{
public:
    template <class Object>
    bool Is(Object* object)
    {
        if (!object)
            return false;
        const std::type_info* type = &typeid(*object);
        // A walk's classes alternate, so the short list is reached only when
        // the class's slot holds another.
        Slot& slot = m_Slots[(reinterpret_cast<std::uintptr_t>(type) >> 3) % kSlots];
        if (slot.type == type)
            return slot.answer;
        slot = {type, Look(object, type)};
        return slot.answer;
    }

private:
    template <class Object>
    bool Look(Object* object, const std::type_info* type)
    {
        for (size_t i = 0; i < m_Answers.size(); ++i)
            if (m_Answers[i].first == type)
            {
                if (i > 0)
                    std::swap(m_Answers[i], m_Answers[i - 1]);
                return m_Answers[i > 0 ? i - 1 : 0].second;
            }
        m_Answers.emplace_back(type, dynamic_cast<const Target*>(object) != nullptr);
        return m_Answers.back().second;
    }

    struct Slot
    {
        const std::type_info* type = nullptr;
        bool answer = false;
    };
    static constexpr std::size_t kSlots = 16;
    std::array<Slot, kSlots> m_Slots{};
    std::vector<std::pair<const std::type_info*, bool>> m_Answers;
};

// Whether the object is a Target, the answer for its class kept for the
// thread: a class's place in the class tree never changes, and a failed
// cast compares the names of every class above the object's.
template <class Target, class Object>
bool IsOfClass(Object* object)
{
    thread_local TypeCastCache<Target> answers;
    return answers.Is(object);
}

// The object as a Target, or null: once the class is known to be one, the
// plain cast is all that is left (it does not compile through a virtual
// base, where only the language's cast would do).
template <class Target, class Object>
Target* AsOfClass(Object* object)
{
    return IsOfClass<Target>(object) ? static_cast<Target*>(object) : nullptr;
}

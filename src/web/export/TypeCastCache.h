#pragma once

#include <typeinfo>
#include <unordered_map>

// Whether objects of a class are a Target, asked of the language once a
// class: a cast through a deep class tree costs more than the look-up, and
// the checker's walks ask it of every object.
template <class Target>
class TypeCastCache
{
public:
    template <class Object>
    bool Is(Object* object)
    {
        if (!object)
            return false;
        const auto [found, added] = m_Answers.try_emplace(&typeid(*object));
        if (added)
            found->second = dynamic_cast<const Target*>(object) != nullptr;
        return found->second;
    }

private:
    std::unordered_map<const std::type_info*, bool> m_Answers;
};

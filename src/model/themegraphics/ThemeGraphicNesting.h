#pragma once

#include "platform/kernel/DocumentLimits.h"

// How deep theme-graphic readers are nested (parameter sets inside sets,
// conditions inside conditions): past the readers' limit a reader refuses
// instead of running the stack out.
class ThemeGraphicNesting
{
public:
    static constexpr int kMaxDepth = static_cast<int>(Kernel::MaxOf(Kernel::DocumentLimit::ThemeGraphicNesting));

    class Level
    {
    public:
        Level() { ++Depth(); }
        ~Level() { --Depth(); }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        bool Allowed() const { return Depth() <= kMaxDepth; }
    };

private:
    static int& Depth()
    {
        static thread_local int depth = 0;
        return depth;
    }
};

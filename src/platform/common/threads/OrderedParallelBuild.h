#pragma once

#include <QtGlobal>

#include <functional>
#include <span>

struct CRuntimeClass;

// Builds the items of a list (a document's spreads from their trees, or
// their trees from the spreads) on the kept threads and takes them on the
// calling thread one by one in order. An item may be built apart only when
// its build touches nothing but what it makes; what such a build does
// beyond that (progress steps, records in the document) is kept on its
// thread through DoInOrder and done on the calling thread as the item is
// taken. The property trees make or write objects apart only of the classes
// the list names. Every other item, and every item whose build threw or
// declined apart, is built on the calling thread when its turn comes,
// after everything kept for the items before it. So what happens outside
// the items, what is thrown and when, is what building them one after
// another on the calling thread would give.
class OrderedParallelBuild
{
public:
    // Builds item index; answers nothing, the caller keeps what it made.
    using Build = std::function<void(qsizetype index)>;
    // Whether item index touches only what its build makes (asked apart).
    using CanBuildApart = std::function<bool(qsizetype index)>;
    // Takes item index on the calling thread once it is built.
    using Take = std::function<void(qsizetype index)>;

    // Below this many items everything is built on the calling thread.
    static constexpr qsizetype kMinItems = 16;

    // The classes whose objects the items' builds may make or write apart.
    using Classes = std::span<const CRuntimeClass* const>;

    static void Run(qsizetype count, Classes classesApart, const CanBuildApart& canBuildApart, const Build& build,
                    const Take& take);

    // On a thread building apart, keeps action for the calling thread;
    // elsewhere does it at once.
    static void DoInOrder(std::function<void()> action);
    // Whether this thread builds an item apart now.
    static bool IsBuildingApart();
    // Gives the item being built apart back to the calling thread, which
    // builds it again in its turn (a reader whose outcome could depend on
    // the thread it runs on).
    [[noreturn]] static void Decline();
    // On a thread building apart, declines unless the class (by name) is
    // one its list may make or write apart.
    static void RequireClassApart(const char* className);
};

/*
 * Passes the caret points of a text range to one installed callback that moves a window aside; all
 * navigators share that callback.
 */
#include "document/text/StoryNavigator.h"

#include "platform/story/layout/CLayPos.h"

IMPLEMENT_DYNAMIC(StoryNavigator, CObject)

namespace {

StoryNavigator::WindowAvoider& Avoider()
{
    static StoryNavigator::WindowAvoider avoider;
    return avoider;
}

} // namespace

void StoryNavigator::SetWindowAvoider(WindowAvoider avoider)
{
    Avoider() = std::move(avoider);
}

void StoryNavigator::AvoidWindow(CWnd* window, const Story::CLayPos& from, const Story::CLayPos& to)
{
    CPoint points[4];
    if (!window || !GetCaretScreenPoints(from, points[0], points[1]) || !GetCaretScreenPoints(to, points[2], points[3]))
        return;
    // The points go in order: top and bottom at from, then at to.
    if (Avoider())
        Avoider()(window, std::vector<CPoint>(points, points + 4));
}

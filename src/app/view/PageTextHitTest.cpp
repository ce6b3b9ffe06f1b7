/*
 * Keeps one process-wide finder in a function-local static, made on first use, so the order of
 * static initialisation does not matter. A later Install replaces the earlier finder.
 */
#include "app/view/PageTextHitTest.h"

namespace {

PageTextHitTest::Finder& InstalledFinder()
{
    static PageTextHitTest::Finder finder;
    return finder;
}

} // namespace

void PageTextHitTest::Install(Finder finder)
{
    InstalledFinder() = std::move(finder);
}

bool PageTextHitTest::IsInstalled()
{
    return static_cast<bool>(InstalledFinder());
}

Story::CLayPos PageTextHitTest::FindUnder(DornelView& view, DrawObject& object)
{
    return InstalledFinder() ? InstalledFinder()(view, object) : Story::CLayPos();
}

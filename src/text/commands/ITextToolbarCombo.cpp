#include "text/commands/ITextToolbarCombo.h"

namespace {

ITextToolbarCombo::Finder& TheFinder()
{
    static ITextToolbarCombo::Finder finder;
    return finder;
}

} // namespace

void ITextToolbarCombo::SetFinder(Finder finder)
{
    TheFinder() = std::move(finder);
}

ITextToolbarCombo* ITextToolbarCombo::Find(UINT id)
{
    return TheFinder() ? TheFinder()(id) : nullptr;
}

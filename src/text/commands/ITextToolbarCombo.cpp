/*
 * Looks up a toolbar combo by id through one of two process-wide finders.
 */
#include "text/commands/ITextToolbarCombo.h"

namespace {

ITextToolbarCombo::Finder& TheFinder()
{
    static ITextToolbarCombo::Finder finder;
    return finder;
}

ITextToolbarCombo::Finder& TheScopedFinder()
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
    // A null answer from the scoped finder is final; the general finder is not tried.
    if (TheScopedFinder())
        return TheScopedFinder()(id);
    return TheFinder() ? TheFinder()(id) : nullptr;
}

// Nested scopes must end in reverse order, since each restores the finder it displaced.
ITextToolbarCombo::ScopedFinder::ScopedFinder(Finder finder) : m_previous(std::move(TheScopedFinder()))
{
    TheScopedFinder() = std::move(finder);
}

ITextToolbarCombo::ScopedFinder::~ScopedFinder()
{
    TheScopedFinder() = std::move(m_previous);
}

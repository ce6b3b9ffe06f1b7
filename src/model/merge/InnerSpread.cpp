/*
 * Implements a spread whose bounds include its own page area, and a process-wide count of living
 * AliveCount objects that AnyAlive reads.
 */
#include "model/merge/InnerSpread.h"

#include <atomic>

#include "model/visitors/VisitAccept.h"
#include "platform/common/VCRect.h"

IMPLEMENT_SERIAL(InnerSpread, Spread, VERSIONABLE_SCHEMA | 10)

namespace {

std::atomic<long> g_alive{0};

} // namespace

InnerSpread::AliveCount::AliveCount()
{
    ++g_alive;
}

// A copy is one more object whose destructor will subtract one, so it has to add one too.
InnerSpread::AliveCount::AliveCount(const AliveCount&)
{
    ++g_alive;
}

InnerSpread::AliveCount::~AliveCount()
{
    --g_alive;
}

bool InnerSpread::AnyAlive()
{
    return g_alive.load() > 0;
}

TESSARY_VISIT_ACCEPT(InnerSpread)

InnerSpread::InnerSpread(IDornelDoc* document) : Spread(document, -1)
{
}

InnerSpread::~InnerSpread() = default;

void InnerSpread::SetDocument(IDornelDoc* document)
{
    Spread::SetDocument(document);
}

void InnerSpread::RecalcBoundingBoxes()
{
    Spread::RecalcBoundingBoxes();
    const VCRect own(0, 0, GetSize().cx, GetSize().cy);
    // With a size of 200 by 100 and contents at (10, 10, 250, 50), the box becomes (0, 0, 250,
    // 100).
    for (VCRect* box : {&m_rcBBox, &m_rcPathBBox, &m_rcBaseBBox, &m_rcVisibleBBox})
        box->Union(own.Normalized());
}

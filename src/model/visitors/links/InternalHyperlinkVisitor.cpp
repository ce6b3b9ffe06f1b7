/*
 * Gathers the links held inside objects, and the custom navigation bars, during a walk of the
 * document. It knows nothing of the concrete object classes: functions installed beforehand in
 * file-wide slots read the links, recognise custom bars and reach their trees. A visited object
 * goes through Read to the reader for its kind, which gets the visitor so that it can report links
 * through AddLink. An empty slot means that nothing is collected for that kind.
 */
#include "model/visitors/links/InternalHyperlinkVisitor.h"

namespace {

InternalHyperlinkVisitor::LinkReader g_readers[int(InternalHyperlinkVisitor::Kind::Count)] = {};
InternalHyperlinkVisitor::BarTest g_customBar = nullptr;
InternalHyperlinkVisitor::BarTreeReader g_barTree = nullptr;
InternalHyperlinkVisitor::BarTreeExchange g_barTreeExchange = nullptr;

} // namespace

void InternalHyperlinkVisitor::SetLinkReader(Kind kind, LinkReader reader)
{
    g_readers[int(kind)] = reader;
}

void InternalHyperlinkVisitor::SetCustomBarTest(BarTest test)
{
    g_customBar = test;
}

bool InternalHyperlinkVisitor::IsCustomBar(DrawObject* bar)
{
    // Until a test is installed, no bar counts as custom and NavBars stays empty.
    return bar && g_customBar && g_customBar(bar);
}

void InternalHyperlinkVisitor::SetBarTreeAccess(BarTreeReader reader, BarTreeExchange exchange)
{
    g_barTree = reader;
    g_barTreeExchange = exchange;
}

HyperlinkTree* InternalHyperlinkVisitor::GetBarTree(DrawObject* bar)
{
    // Null means that there is no tree to work on, so callers must check for it.
    return g_barTree && bar ? g_barTree(bar) : nullptr;
}

// Without an installed exchange nothing changes hands: the given tree
// comes back.
HyperlinkTree* InternalHyperlinkVisitor::ExchangeBarTree(DrawObject* bar, HyperlinkTree* tree)
{
    return g_barTreeExchange && bar ? g_barTreeExchange(bar, tree) : tree;
}

void InternalHyperlinkVisitor::Collect(IDornelDoc* document)
{
    // Earlier records are dropped first, so a visitor can be used again without duplicates.
    Clear();
    VisitDocument(document);
}

void InternalHyperlinkVisitor::Clear()
{
    Links.clear();
    NavBars.clear();
}

int InternalHyperlinkVisitor::Read(Kind kind, DrawObject* object, InternalHyperlinkVisitor& visitor)
{
    if (const LinkReader reader = g_readers[int(kind)]; reader && object)
        reader(object, visitor);
    return 0;
}

int InternalHyperlinkVisitor::VisitAnimatedMarqueeObject(AnimatedMarqueeObject* object)
{
    return Read(Kind::AnimatedMarquee, VisitAsParent<DrawObject>(object), *this);
}

int InternalHyperlinkVisitor::VisitWebFormObject(WebFormObject* object)
{
    // 0: the form's controls are walked too.
    return Read(Kind::WebForm, VisitAsParent<DrawObject>(object), *this);
}

int InternalHyperlinkVisitor::VisitNavBarObject(NavBarObject* object)
{
    DrawObject* bar = VisitAsParent<DrawObject>(object);
    if (IsCustomBar(bar)) {
        auto record = std::make_unique<NavBarRecord>();
        // Only the bar is recorded; its links are reached later through GetBarTree.
        record->Bar = bar;
        NavBars.push_back(std::move(record));
    }
    return 0;
}

int InternalHyperlinkVisitor::VisitScriptNavBarObject(ScriptNavBarObject*)
{
    return 0;
}

void InternalHyperlinkVisitor::AddLink(int index, DrawObject* object, Hyperlink* link)
{
    auto record = std::make_unique<LinkRecord>();
    // Object and index are enough to find the link again after the walk; the record does not own
    // the link.
    record->Index = index;
    record->Object = object;
    record->Link = link;
    Links.push_back(std::move(record));
}

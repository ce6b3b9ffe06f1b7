/*
 * Walks a small state machine in the order home, previous, up, next, end. The constructor looks up
 * the neighbours once and picks the starting state; after that Current, GetLabel and HasTarget
 * just read the state, and Next moves it on. PassStatesWithoutTarget must run after each state
 * change, so that the readers meet no state that the options leave out.
 */
#include "model/site/HyperlinkTreeIteratorPreviousAndNext.h"

#include "platform/common/ResourceStrings.h"

namespace {

// The values are also the indices into kStateWords and the order of the walk, since Next simply
// adds one.
enum State
{
    HomeState = 0,
    PreviousState = 1,
    UpState = 2,
    NextState = 3,
    EndState = 4
};

// One word for each state before EndState, in enum order. EndState has no word, so GetLabel must
// return before indexing with it.
constexpr UINT kStateWords[] = {3896, 3903, 3922, 3902};

} // namespace

HyperlinkTreeIteratorPreviousAndNext::HyperlinkTreeIteratorPreviousAndNext(IDornelDoc* document,
                                                                           WebSiteDocPage* page,
                                                                           HyperlinkTree*, bool forExport,
                                                                           const Options& options)
    : HyperlinkTreeIterator(document, page, forExport, options)
{
    BuildTree();
    m_pPrevious = PreviousSibling(m_pCurrent);
    HyperlinkTree* parent = Parent(m_pCurrent);
    // When home is listed and is also the parent, m_pUp stays null so the same page is not linked
    // twice. The up state itself remains and shows as an unlinked entry.
    if (options.includeParent && parent && !(options.includeHome && parent == m_pHome))
        m_pUp = parent;
    m_pNextEntry = NextSibling(m_pCurrent);
    m_nState = options.includeHome ? HomeState : PreviousState;
    // A lone page named by its neighbours still shows the way home.
    if (options.named && !m_pPrevious && !m_pUp && !m_pNextEntry)
        m_nState = HomeState;
    PassStatesWithoutTarget();
}

void HyperlinkTreeIteratorPreviousAndNext::PassStatesWithoutTarget()
{
    // The tests run in state order so that one pass can fall through several states. With names
    // on, no siblings and no parent asked for, state 1 becomes 2, then 3, then 4, and the walk
    // ends.
    if (m_nState == PreviousState && m_Options.named && !m_pPrevious)
        m_nState = UpState;
    // This looks at the option and not at m_pUp: a parent that was asked for but is missing keeps
    // its place as an unlinked entry.
    if (m_nState == UpState && !m_Options.includeParent)
        m_nState = NextState;
    if (m_nState == NextState && m_Options.named && !m_pNextEntry)
        m_nState = EndState;
}

HyperlinkTree* HyperlinkTreeIteratorPreviousAndNext::EntryOfState() const
{
    switch (m_nState) {
    case HomeState:
        return m_pHome;
    case PreviousState:
        return m_pPrevious;
    case UpState:
        return m_pUp;
    case NextState:
        return m_pNextEntry;
    default:
        return nullptr;
    }
}

HyperlinkTree* HyperlinkTreeIteratorPreviousAndNext::Current()
{
    if (m_nState >= EndState)
        return nullptr;
    HyperlinkTree* entry = EntryOfState();
    // Null from Current means the end of the walk, so a missing neighbour has to be given as the
    // placeholder.
    return entry ? entry : &m_Placeholder;
}

void HyperlinkTreeIteratorPreviousAndNext::Next()
{
    if (m_nState >= EndState)
        return;
    ++m_nState;
    PassStatesWithoutTarget();
}

bool HyperlinkTreeIteratorPreviousAndNext::HasTargetInState() const
{
    switch (m_nState) {
    case HomeState:
        return m_pHome != nullptr;
    case PreviousState:
        return m_pPrevious != nullptr;
    case UpState:
        return m_Options.includeParent && m_pUp;
    case NextState:
        return m_pNextEntry != nullptr;
    default:
        return false;
    }
}

bool HyperlinkTreeIteratorPreviousAndNext::HasTarget()
{
    return HasTargetInState();
}

CString HyperlinkTreeIteratorPreviousAndNext::GetLabel()
{
    if (m_nState >= EndState)
        return CString();
    // The target test must come first, because EntryOfState gives null for a missing neighbour.
    if (m_Options.named && HasTargetInState())
        return EntryOfState()->GetTitle();
    return LoadResString(kStateWords[m_nState]);
}

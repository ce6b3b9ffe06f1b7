/*
 * Owns the actions of a form field in order and lets callers add, take out, swap and reorder them.
 * Callers name an action by its raw pointer, which is matched by address and not by content. Moves
 * shift the owning pointers, so an action's address stays the same while its place changes.
 * Reading back, from an archive or a property node, goes through Add, which keeps null entries
 * out.
 */
#include "pdf/forms/FormActionList.h"

#include <algorithm>

#include "model/PropertyFunctions.h"
#include "pdf/forms/actions/CFormAction.h"
#include "pdf/forms/actions/CFormURLAction.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

FormActionList::FormActionList(const FormActionList& other)
{
    for (const auto& action : other.m_Actions)
        m_Actions.emplace_back(action->Clone());
}

FormActionList& FormActionList::operator=(const FormActionList& other)
{
    // Assigning a list to itself must not swap its actions for clones, since raw pointers to the
    // old ones would then dangle.
    if (this != &other) {
        FormActionList copy(other);
        m_Actions = std::move(copy.m_Actions);
    }
    return *this;
}

// Stands here because deleting the actions needs the full CFormAction type, which the header only
// declares.
FormActionList::~FormActionList() = default;

bool FormActionList::Add(CFormAction* action)
{
    if (!action)
        return false;
    m_Actions.emplace_back(action);
    return true;
}

std::unique_ptr<CFormAction> FormActionList::Remove(const CFormAction* action)
{
    const auto found = std::find_if(m_Actions.begin(), m_Actions.end(),
                                    [&](const std::unique_ptr<CFormAction>& held) { return held.get() == action; });
    if (found == m_Actions.end())
        return nullptr;
    std::unique_ptr<CFormAction> removed = std::move(*found);
    m_Actions.erase(found);
    return removed;
}

std::unique_ptr<CFormAction> FormActionList::Replace(const CFormAction* old, CFormAction* replacement)
{
    // The new action takes the same slot, so the places of the others stay. The replacement must
    // not be null, since later walks call through the slot.
    for (auto& held : m_Actions)
        if (held.get() == old) {
            std::unique_ptr<CFormAction> previous = std::move(held);
            held.reset(replacement);
            return previous;
        }
    return nullptr;
}

bool FormActionList::MoveDown(const CFormAction* action)
{
    auto found = std::find_if(m_Actions.begin(), m_Actions.end(),
                              [&](const std::unique_ptr<CFormAction>& held) { return held.get() == action; });
    if (found == m_Actions.end())
        return false;
    const std::size_t from = std::size_t(found - m_Actions.begin());
    // Actions that are no mouse actions are stepped over. With mouse actions A and B around
    // another action N, in the order A, N, B, moving A finds next = 2; without A the list is N, B,
    // and inserting at 2 gives N, B, A.
    std::size_t next = from + 1;
    while (next < m_Actions.size() && !m_Actions[next]->IsMouseAction())
        ++next;
    std::unique_ptr<CFormAction> moving = std::move(m_Actions[from]);
    m_Actions.erase(m_Actions.begin() + std::ptrdiff_t(from));
    // After the removal the next mouse action sits one place earlier, so the
    // action goes in just after it, or at the end when there is none.
    const std::size_t to = std::min(next, m_Actions.size());
    m_Actions.insert(m_Actions.begin() + std::ptrdiff_t(to), std::move(moving));
    return true;
}

bool FormActionList::MoveUp(const CFormAction* action)
{
    auto found = std::find_if(m_Actions.begin(), m_Actions.end(),
                              [&](const std::unique_ptr<CFormAction>& held) { return held.get() == action; });
    if (found == m_Actions.end())
        return false;
    const std::size_t from = std::size_t(found - m_Actions.begin());
    // In A, N, B, with N no mouse action, moving B stops at previous = 0 and gives B, A, N. The
    // place found lies before the moved action, so taking that out does not shift it.
    std::size_t previous = from;
    bool any = false;
    while (previous > 0) {
        --previous;
        if (m_Actions[previous]->IsMouseAction()) {
            any = true;
            break;
        }
    }
    std::unique_ptr<CFormAction> moving = std::move(m_Actions[from]);
    m_Actions.erase(m_Actions.begin() + std::ptrdiff_t(from));
    m_Actions.insert(m_Actions.begin() + std::ptrdiff_t(any ? previous : 0), std::move(moving));
    return true;
}

std::size_t FormActionList::IndexOf(const CFormAction* action) const
{
    for (std::size_t i = 0; i < m_Actions.size(); ++i)
        if (m_Actions[i].get() == action)
            return i;
    return m_Actions.size();
}

bool FormActionList::MoveTo(const CFormAction* action, std::size_t index)
{
    const std::size_t from = IndexOf(action);
    if (from == m_Actions.size())
        return false;
    // The index counts in the list without the action. Moving A down in A, B, C gives B, A, C, and
    // index 0 then puts A back in front.
    std::unique_ptr<CFormAction> moving = std::move(m_Actions[from]);
    m_Actions.erase(m_Actions.begin() + std::ptrdiff_t(from));
    m_Actions.insert(m_Actions.begin() + std::ptrdiff_t(std::min(index, m_Actions.size())), std::move(moving));
    return true;
}

std::vector<CFormAction*> FormActionList::GetMouseActions() const
{
    std::vector<CFormAction*> mouse;
    for (const auto& action : m_Actions)
        if (action->IsMouseAction())
            mouse.push_back(action.get());
    return mouse;
}

CFormAction* FormActionList::GetMouseActionAt(std::size_t index) const
{
    const std::vector<CFormAction*> mouse = GetMouseActions();
    // The index counts mouse actions only: in N, A, B, with N no mouse action, index 1 is B.
    return index < mouse.size() ? mouse[index] : nullptr;
}

bool FormActionList::operator==(const FormActionList& other) const
{
    if (m_Actions.size() != other.m_Actions.size())
        return false;
    for (std::size_t i = 0; i < m_Actions.size(); ++i)
        if (m_Actions[i]->GetRuntimeClass() != other.m_Actions[i]->GetRuntimeClass() ||
            !(m_Actions[i]->GetProperties() == other.m_Actions[i]->GetProperties()))
            return false;
    return true;
}

void FormActionList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_Actions.size());
        for (const auto& action : m_Actions)
            ar.WriteObject(action.get());
        return;
    }
    // An archived object is at least its two-byte class tag.
    const ULONGLONG count = ar.ReadCount(2);
    // Add leaves out a null result, so the list can gain fewer actions than the count.
    for (ULONGLONG i = 0; i < count; ++i)
        Add(static_cast<CFormAction*>(ar.ReadNewObject(RUNTIME_CLASS(CFormAction))));
}

void FormActionList::Exchange(PropertyExchange& ex, const char16_t* key)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        for (const auto& action : m_Actions)
            WriteObjectProperty(node, key, action.get());
        return;
    }
    QVector<IClassProperty*> items;
    node->GetChildren(key, items);
    for (IClassProperty* item : items) {
        CFormAction* action = nullptr;
        if (ReadObjectProperty(item, nullptr, action))
            Add(action);
    }
}

FormActionList FormActionListRow::Other(const FormActionList& def, int seed) const
{
    FormActionList other = def;
    auto* url = new CFormURLAction;
    // The remainder keeps the event in 0 to 5 for seeds from 0 up; seed 8 gives event 2. The extra
    // action makes the result unequal to def by its count alone.
    url->SetEvent(seed % 6);
    url->SetURL(Attr::OtherText(CString(u"https://example.com/"), seed));
    other.Add(url);
    return other;
}

#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/AttributeRowKinds.h"

class CArchive;
class CFormAction;
class PropertyExchange;

// The ordered actions of a form field, owned here. Removing or replacing an
// action hands it back to the caller.
class FormActionList
{
public:
    FormActionList() = default;
    // Copies hold clones.
    FormActionList(const FormActionList& other);
    FormActionList& operator=(const FormActionList& other);
    FormActionList(FormActionList&&) noexcept = default;
    FormActionList& operator=(FormActionList&&) noexcept = default;
    ~FormActionList();

    // Takes the action; a null one is refused.
    bool Add(CFormAction* action);
    // The action back to the caller; null when the list does not hold it.
    std::unique_ptr<CFormAction> Remove(const CFormAction* action);
    // The new action in the old one's place; the old one back to the caller
    // (null when the list does not hold it, and then the new one is not taken).
    std::unique_ptr<CFormAction> Replace(const CFormAction* old, CFormAction* replacement);
    // Past the next (previous) mouse action, or to the end (the front) when
    // there is none; false when the list does not hold the action.
    bool MoveDown(const CFormAction* action);
    bool MoveUp(const CFormAction* action);

    // The action's place in the list; the count when the list lacks it.
    std::size_t IndexOf(const CFormAction* action) const;
    // Puts the action at the place (the end when past it); false when the
    // list lacks it.
    bool MoveTo(const CFormAction* action, std::size_t index);

    std::size_t GetCount() const { return m_Actions.size(); }
    CFormAction* GetAt(std::size_t index) const { return m_Actions[index].get(); }
    // The actions of events 0 to 5, in list order.
    std::vector<CFormAction*> GetMouseActions() const;
    CFormAction* GetMouseActionAt(std::size_t index) const;

    // Same kinds with the same options, in the same order.
    bool operator==(const FormActionList& other) const;

    // The count, then each action as an archive object; loading appends.
    // A count the bytes left cannot hold is refused.
    void Serialize(CArchive& ar);
    // Each action as an object under the key, repeated; reading appends
    // every item that is a form action and skips the others.
    void Exchange(PropertyExchange& ex, const char16_t* key);

private:
    std::vector<std::unique_ptr<CFormAction>> m_Actions;
};

struct FormActionListRow : Attr::PlainValue<FormActionList>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, FormActionList& value, const FormActionList&) const
    {
        value.Exchange(ex, key);
        return true;
    }
    void Serialize(CArchive& ar, FormActionList& value) const { value.Serialize(ar); }
    FormActionList Other(const FormActionList& def, int seed) const;
};

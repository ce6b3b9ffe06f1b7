#pragma once

#include <unordered_set>
#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

// The names of the radio groups of one form (or of a spread outside its
// forms), each once, in walk order. A form other than the root is not
// entered: its groups are its own.
class WebFormRadioVisitor : public Visitor
{
public:
    explicit WebFormRadioVisitor(DrawObject* root) : m_pRoot(root) {}

    // Walks from the root; the list then holds the group names.
    void Run();
    // The first group name in walk order other than the one given (empty
    // when there is none); the walk stops there, so a button placed into a
    // large form is named without listing every group.
    static CString FirstGroupOtherThan(DrawObject* root, const CString& own);
    const std::vector<CString>& GetNames() const { return m_Names; }

    int VisitWebFormObject(WebFormObject* form) override;
    int VisitWebFormRadioObject(WebFormRadioObject* radio) override;

private:
    DrawObject* m_pRoot;
    // Set while looking for the first group other than this name only.
    const CString* m_pStopAtOtherThan = nullptr;
    std::vector<CString> m_Names;
    // The names listed so far: a form of many groups is one walk, not one
    // search of the list per button.
    std::unordered_set<CString> m_Seen;
};

#pragma once

#include <vector>

#include "platform/mfc/CString.h"

namespace Story {

class CRoot;
class CStyle;

// The styles a document offers first: those its text uses and those made
// in it, by name, in the order they came. The full sheet stays reachable
// through the root.
class RecommendedTextStyles
{
public:
    RecommendedTextStyles() = default;
    explicit RecommendedTextStyles(CRoot* root) : m_pRoot(root) {}

    CRoot* GetRoot() const { return m_pRoot; }
    void SetRoot(CRoot* root) { m_pRoot = root; }

    // False when the name is empty or already listed.
    bool AddUsedStyle(const CString& name);
    bool IsUsed(const CString& name) const;
    const std::vector<CString>& GetUsedNames() const { return m_used; }
    // The listed styles the root's sheet holds, in list order.
    std::vector<const CStyle*> GetStyles() const;
    bool IsEmpty() const { return GetStyles().empty(); }
    // Drops names the sheet no longer holds, then adds the default styles
    // and every style the root's text names, in sheet order.
    void RebuildUsed();

private:
    CRoot* m_pRoot = nullptr;
    std::vector<CString> m_used;
};

} // namespace Story

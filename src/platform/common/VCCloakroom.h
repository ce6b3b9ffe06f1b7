#pragma once

#include <vector>

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CString.h"

// The store of resource files embedded in a document, shared by the
// document and its resources: each file is checked in under a name and
// stays until the store is released.
class VCCloakroom : public Kernel::CRefCount
{
public:
    VCCloakroom() = default;

    int GetCount() const { return static_cast<int>(m_names.size()); }
    // A name already held is not added again.
    void CheckIn(const CString& name);
    bool Holds(const CString& name) const;
    // Lets go of every file at once, whoever still refers to the store.
    void ForceRelease() { m_names.clear(); }

private:
    std::vector<CString> m_names;
};

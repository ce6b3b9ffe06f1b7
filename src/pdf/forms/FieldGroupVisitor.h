#pragma once

#include <utility>
#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

class FormObject;

// The field groups of a walk, each with the field type of the last of its
// fields met; fields without a group, and the one left out, count not.
class FieldGroupVisitor : public Visitor
{
public:
    using Group = std::pair<CString, CString>; // name, field type

    explicit FieldGroupVisitor(const FormObject* leftOut = nullptr) : m_pLeftOut(leftOut) {}

    int VisitDrawObject(DrawObject* object) override;

    // In the order the groups were first met.
    const std::vector<Group>& GetGroups() const { return m_Groups; }
    bool IsGroupName(const CString& name) const;

private:
    const FormObject* m_pLeftOut;
    std::vector<Group> m_Groups;
};

#pragma once

#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

class FormObject;

// Collects, in walk order, every form field but the one left out.
class FormObjectVisitor : public Visitor
{
public:
    explicit FormObjectVisitor(const FormObject* leftOut = nullptr) : m_pLeftOut(leftOut) {}

    int VisitDrawObject(DrawObject* object) override;

    const std::vector<FormObject*>& GetFields() const { return m_Fields; }
    std::size_t GetCount() const { return m_Fields.size(); }
    // Whether a collected field has the name; qualified compares the full
    // PDF name (group, full stop, name). Exact comparison.
    bool IsNameUsed(const CString& name, bool qualified) const;
    // The names in collection order.
    std::vector<CString> GetNames() const;

private:
    const FormObject* m_pLeftOut;
    std::vector<FormObject*> m_Fields;
};

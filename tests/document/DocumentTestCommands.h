#pragma once

#include <utility>
#include <vector>

#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"

// Sets a value; Undo puts the old one back.
class SetCmd : public VCCmd
{
public:
    SetCmd(int& target, int value) : m_target(target), m_value(value) {}
    void BaseDo(CObject*) override { std::swap(m_target, m_value); }
    void Undo() override { std::swap(m_target, m_value); }
    void Redo() override { std::swap(m_target, m_value); }

private:
    int& m_target;
    int m_value;
};

// One recorded edit that sets the value.
inline void Record(DornelDoc& doc, int& target, int value)
{
    doc.BeginTransaction(CString());
    doc.GetCmdStack()->AddDo(nullptr, Kernel::CPtr<VCCmd>(new SetCmd(target, value)));
    doc.EndTransaction();
}

struct Hint
{
    CView* sender;
    LONG hint;
    CObject* object;
    bool operator==(const Hint&) const = default;
};

// The hints a document sent to its views, in order.
class HintRecorder : public IDornelDocListener
{
public:
    void OnDocumentUpdate(CView* sender, LONG hint, CObject* object) override
    {
        hints.push_back({sender, hint, object});
    }
    std::vector<Hint> hints;
};

#pragma once

#include <memory>

#include "commands/SelectionCmd.h"
#include "platform/kernel/CPtr.h"

class ResourceOutputPair;
namespace VorelGDI {
class DocResource;
}

// Gives the selected Java applet another class file (with where it is
// published), or another file in place of the one at an index of its list
// of companion files ("Edit Java Applet"). Do, Undo and Redo are the one
// exchange; an index outside the list, a companion that is no file or an
// object that is no applet changes nothing.
class JavaAppletEditCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(JavaAppletEditCmd)

public:
    explicit JavaAppletEditCmd(const ResourceOutputPair& classFile);
    JavaAppletEditCmd(int index, Kernel::CPtr<VorelGDI::DocResource> resource);
    ~JavaAppletEditCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    bool Exchange();

    std::unique_ptr<ResourceOutputPair> m_pClassFile; // the class file's command
    int m_nIndex = -1;
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
};

#pragma once

#include <memory>
#include <vector>

#include "commands/SelectionCmd.h"
#include "platform/kernel/CPtr.h"

class IFilterManager;
class TreeConnection;

namespace VorelGDI {
class DocResource;
}

// Replaces the selected objects of each spread by one picture of them: the
// objects are exported through the current export filter to a temporary
// file, which comes back as a new picture resource ("Converted 1.png" ...)
// that takes the objects' place. Undo and Redo swap the objects and the
// pictures without exporting again.
class ConvertSelectionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ConvertSelectionCmd)

public:
    // The filter manager the program installed, unless another is given.
    explicit ConvertSelectionCmd(IFilterManager* filters = nullptr);
    ~ConvertSelectionCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The pictures made, one per spread that converted.
    const Selection& GetResults() const { return *m_pResults; }

private:
    // One spread's objects into a picture; false (after the warning) when
    // the export or the import failed.
    bool ConvertSpread(Selection& objects, Spread* spread, int& counter);
    void Warn(UINT stringId, const CString& path) const;
    // Puts back, last first, the objects the records hold, then empties
    // the records.
    void ReconnectAll();

    IFilterManager* m_pFilters;
    // The objects out of the tree: the sources while done, the pictures
    // while undone.
    std::vector<std::unique_ptr<TreeConnection>> m_Connections;
    std::unique_ptr<Selection> m_pResults;
    // The objects that went into pictures, in the order they left.
    std::vector<DrawObject*> m_Sources;
    // The pictures' resources, in the document's store while done.
    std::vector<Kernel::CPtr<VorelGDI::DocResource>> m_Resources;
    enum class State
    {
        NotRun,
        Converted,
        Undone
    };
    State m_State = State::NotRun;
};

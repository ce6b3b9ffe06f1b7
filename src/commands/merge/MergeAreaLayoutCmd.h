#pragma once

#include <memory>

#include "commands/SelectionCmd.h"

namespace Story {
class CMailMergeProvider;
}

// Gives a repeating area (the first selected object) another data provider
// ("Edit Repeating Area"). Do, Undo and Redo are one exchange: the command
// owns the provider that is not in the area.
class MergeAreaLayoutCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(MergeAreaLayoutCmd)

public:
    enum ChangeBit : DWORD
    {
        Provider = 0x2
    };

    MergeAreaLayoutCmd();
    ~MergeAreaLayoutCmd() override;

    // Takes the provider.
    void SetProvider(Story::CMailMergeProvider* provider);
    Story::CMailMergeProvider* GetProvider() const { return m_pProvider.get(); }

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    DWORD m_dwChanges = 0;
    std::unique_ptr<Story::CMailMergeProvider> m_pProvider;
};

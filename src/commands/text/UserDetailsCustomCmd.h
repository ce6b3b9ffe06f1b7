#pragma once

#include <array>

#include "commands/DocumentCmd.h"

// Writes the six custom details, each with the label the user gave it,
// into the user's registry; Undo writes back the labels and values Do read.
class UserDetailsCustomCmd : public DocumentCmd
{
public:
    static constexpr int kFirst = 22;
    static constexpr int kCount = 6;

    UserDetailsCustomCmd();
    ~UserDetailsCustomCmd() override;

    // Detail 22 to 27.
    void SetNewDetail(int detail, const CString& label, const CString& value);

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    std::array<CString, kCount> m_NewLabels;
    std::array<CString, kCount> m_NewValues;
    std::array<CString, kCount> m_OldLabels;
    std::array<CString, kCount> m_OldValues;
};

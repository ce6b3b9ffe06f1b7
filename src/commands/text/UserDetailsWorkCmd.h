#pragma once

#include <array>

#include "commands/DocumentCmd.h"

// Writes the user's name and work details into the user's registry; Undo
// writes back what Do read. The name (detail 0) is shared with the home
// details.
class UserDetailsWorkCmd : public DocumentCmd
{
public:
    static constexpr int kCount = 13;
    // The details, in the order they are read and written.
    static constexpr std::array<int, kCount> kDetails = {0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 19, 21};

    UserDetailsWorkCmd();
    ~UserDetailsWorkCmd() override;

    // By detail number; numbers outside the work details are ignored.
    void SetNewValue(int detail, const CString& value);

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    std::array<CString, kCount> m_NewValues;
    std::array<CString, kCount> m_OldValues;
};

/*
 * Keeps the stored home details and wizard flag beside their replacements and writes one set or
 * the other. Do records the old set and then lets Redo write, so Undo relies on Do having run.
 */
#include "commands/text/UserDetailsHomeCmd.h"

#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_SET_USER_DETAILS = 1737;
} // namespace

// The flag is read at construction, not in Do, so a change made to it in between is overwritten by
// Redo.
UserDetailsHomeCmd::UserDetailsHomeCmd() : m_bNewWizardFlag(GlyphFieldUserDetails::GetUpdateFromWizard())
{
}

UserDetailsHomeCmd::~UserDetailsHomeCmd() = default;

void UserDetailsHomeCmd::SetNewValue(int detail, const CString& value)
{
    if (detail >= 0 && detail < kCount)
        m_NewValues[static_cast<size_t>(detail)] = value;
}

CString UserDetailsHomeCmd::GetDescription(int) const
{
    return LoadResString(IDS_SET_USER_DETAILS);
}

void UserDetailsHomeCmd::Do()
{
    for (int i = 0; i < kCount; ++i)
        m_OldValues[static_cast<size_t>(i)] = GlyphFieldUserDetails::ReadDetail(i, false);
    m_bOldWizardFlag = GlyphFieldUserDetails::GetUpdateFromWizard();
    Redo();
}

void UserDetailsHomeCmd::Undo()
{
    for (int i = 0; i < kCount; ++i)
        GlyphFieldUserDetails::WriteDetail(i, m_OldValues[static_cast<size_t>(i)]);
    GlyphFieldUserDetails::SetUpdateFromWizard(m_bOldWizardFlag);
}

void UserDetailsHomeCmd::Redo()
{
    // Each slot is written, so a detail that was not set is stored empty.
    for (int i = 0; i < kCount; ++i)
        GlyphFieldUserDetails::WriteDetail(i, m_NewValues[static_cast<size_t>(i)]);
    GlyphFieldUserDetails::SetUpdateFromWizard(m_bNewWizardFlag);
}

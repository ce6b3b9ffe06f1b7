/*
 * Swaps the custom details in the registry between an old and a new set of labels and values. Do
 * has to run before Undo, as it alone fills the old set; after that, Undo and Redo only write.
 */
#include "commands/text/UserDetailsCustomCmd.h"

#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_SET_USER_DETAILS = 1737;
} // namespace

UserDetailsCustomCmd::UserDetailsCustomCmd() = default;

UserDetailsCustomCmd::~UserDetailsCustomCmd() = default;

void UserDetailsCustomCmd::SetNewDetail(int detail, const CString& label, const CString& value)
{
    // Detail 22 lands in slot 0 and 27 in slot 5; 28 would give 6 and is ignored.
    const int at = detail - kFirst;
    if (at < 0 || at >= kCount)
        return;
    m_NewLabels[static_cast<size_t>(at)] = label;
    m_NewValues[static_cast<size_t>(at)] = value;
}

CString UserDetailsCustomCmd::GetDescription(int) const
{
    return LoadResString(IDS_SET_USER_DETAILS);
}

void UserDetailsCustomCmd::Do()
{
    for (size_t i = 0; i < kCount; ++i) {
        const int detail = kFirst + static_cast<int>(i);
        m_OldLabels[i] = GlyphFieldUserDetails::ReadDetail(detail, true);
        m_OldValues[i] = GlyphFieldUserDetails::ReadDetail(detail, false);
    }
    // The old set must be complete by now, because this overwrites all six details, with empty
    // strings for those not set.
    Redo();
}

void UserDetailsCustomCmd::Undo()
{
    for (size_t i = 0; i < kCount; ++i)
        GlyphFieldUserDetails::WriteDetailAndLabel(kFirst + static_cast<int>(i), m_OldValues[i], m_OldLabels[i]);
}

void UserDetailsCustomCmd::Redo()
{
    for (size_t i = 0; i < kCount; ++i)
        GlyphFieldUserDetails::WriteDetailAndLabel(kFirst + static_cast<int>(i), m_NewValues[i], m_NewLabels[i]);
}

/*
 * Defines the history keys the option dialogs share and the one check that reads a limited text
 * from a combo box.
 */
#include "web/ecommerce/ui/ECommOptionText.h"

#include <QComboBox>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"

const char16_t ECommOptionText::kSection[] = u"Web";
const char16_t ECommOptionText::kPromptHistory[] = u"ECommOptionPrompt%d";
const char16_t ECommOptionText::kValueHistory[] = u"ECommOptionFixedValue%d";

bool ECommOptionText::ReadLimited(QComboBox* box, CString& text, int limit)
{
    const QString typed = box->currentText().trimmed();
    // The trimmed length counts, and the limit itself still passes: with 64, a text of 64
    // characters is taken and one of 65 is refused.
    if (typed.size() > limit) {
        CString message;
        message.Format(LoadResString(IDS_TOO_LONG), limit, static_cast<int>(typed.size()));
        MessageBoxService::ShowText(IDS_TOO_LONG, message, MB_OK | MB_ICONWARNING, box->window());
        box->setFocus();
        return false;
    }
    // Set only on success, so a refused text leaves the caller's string as it was.
    text = CString(typed);
    return true;
}

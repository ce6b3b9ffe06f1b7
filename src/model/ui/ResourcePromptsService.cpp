/*
 * Hands each prompt to MessageBoxService unchanged and returns that service's answer.
 */
#include "model/ui/ResourcePromptsService.h"

#include "platform/ui/services/MessageBoxService.h"

int ResourcePromptsService::ShowText(UINT stringId, const CString& text, UINT type)
{
    return MessageBoxService::ShowText(stringId, text, type);
}

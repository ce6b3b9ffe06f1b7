#pragma once

#include <QString>

#include "platform/mfc/CString.h"

class QComboBox;

// What the option dialogs share: their histories and the length limit of
// prompts and fixed values.
class ECommOptionText
{
public:
    static constexpr int kMaxLength = 64;
    static constexpr unsigned IDS_TOO_LONG = 2254;
    static const char16_t kSection[];
    static const char16_t kPromptHistory[];
    static const char16_t kValueHistory[];

    // The box's text trimmed; false, with the limit reported at the box,
    // when it is longer than the limit.
    static bool ReadLimited(QComboBox* box, CString& text) { return ReadLimited(box, text, kMaxLength); }
    static bool ReadLimited(QComboBox* box, CString& text, int limit);
};

#pragma once

#include <span>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// Placeholder words ("%sitetitle%", "%scheme1%" ...) are string-table texts
// and follow the language of the user interface. Stored text holds fixed
// tokens instead, so that documents move between languages.

struct HtmlPlaceholderToken
{
    UINT wordId;
    const char16_t* token;
};

// The words with a stored token, in replacement order.
std::span<const HtmlPlaceholderToken> GetHtmlPlaceholderTokens();

// Words to tokens, before the text is stored.
void EncodeHtmlPlaceholders(CString& text);
// Tokens to the words of the current language, after loading.
void DecodeHtmlPlaceholders(CString& text);

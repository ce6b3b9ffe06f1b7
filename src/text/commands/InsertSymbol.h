#pragma once

#include "platform/mfc/CString.h"

// What the symbol picker hands over when a symbol is chosen: the character
// and the face it comes from.
struct InsertSymbol
{
    char32_t m_character = 0;
    CString m_strFaceName;
};

/*
 * Replaces the placeholders once, at construction, and keeps only the result.
 */
#include "platform/common/VCVersionString.h"

#include "platform/common/ResourceStrings.h"

VCVersionString::VCVersionString(const CString& text) : m_text(ReplaceVersionPlaceholders(text))
{
}

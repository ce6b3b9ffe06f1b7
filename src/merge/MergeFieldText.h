#pragma once

#include "platform/mfc/CString.h"

namespace Story {
class CMailMergeProvider;
}

// The text with every merge field (the text engine's notation, the field's
// name between an opening and a closing mark) replaced by the source's
// value of that field in its current record. An opening mark without a
// closing one ends the expansion: the rest stays as it is. Without source
// the text is given back unchanged.
CString ExpandMergeFields(Story::CMailMergeProvider* source, const CString& text);

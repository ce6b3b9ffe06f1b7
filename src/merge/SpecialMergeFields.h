#pragma once

#include "platform/mfc/CString.h"

namespace Story {
class CMailMergeProvider;
}

// The fields every data source answers besides its own: "_NumberOfRecords",
// "_CurrentRecord", "_PageIndex" and "_RecordOnPage" (exact names), each an
// unsigned decimal counted from 1. The page fields leave the text as it is
// before the text engine has set them. False for any other name.
bool GetSpecialMergeFieldText(Story::CMailMergeProvider& provider, const CString& name, CString& text);

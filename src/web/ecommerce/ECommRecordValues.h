#pragma once

#include "platform/mfc/CString.h"

class MergeObject;

namespace Story {
class CMailMergeProvider;
}

// The current product record's columns by name, as the merge provider of a
// repeating area reads them; a missing column, or no data source, reads as
// empty text.
class ECommRecordValues
{
public:
    explicit ECommRecordValues(const MergeObject& merge);
    CString operator()(const CString& name) const;

private:
    Story::CMailMergeProvider* m_pProvider;
};

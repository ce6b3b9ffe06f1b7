#pragma once

class VCFFStorage;

// The page count and page-number format a compound document keeps in its
// "DornelSummaryInfo" stream, readable without loading the document.
class DornelSummaryInfo
{
public:
    static const char16_t* const kStreamName;

    // False when the stream or its section is missing (or damaged); the
    // values then stay as they were. Missing properties keep theirs.
    bool Read(VCFFStorage& storage);
    // False when the stream cannot be made.
    bool Write(VCFFStorage& storage) const;

    int m_nPages = 0;
    int m_nFirst = 1;
    int m_nFormat = 0;
    // -1 (VARIANT_TRUE) for true.
    int m_nContinue = -1;
};

#pragma once

#include "platform/story/glyphs/CMailMergeProvider.h"

// A product database known only by its file: the wizards' item details
// page shows its name, and a repeating form that has one passes the page.
class NamedDatabase : public Story::CMailMergeProvider
{
public:
    explicit NamedDatabase(const CString& file) { SetFilename(file); }
    bool IsOpen() const override { return false; }
    CString GetFieldValue(const CString&) override { return CString(); }
};

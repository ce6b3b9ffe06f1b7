/*
 * Catches the program's messages in a list, so a test can read them and no dialog waits for a
 * click.
 */
#pragma once

#include <vector>

#include "model/resources/ResourcePrompts.h"
#include "platform/mfc/DialogResults.h"

// The messages shown while it lives, each answered OK.
class ShownMessages : public IResourcePrompts
{
public:
    // The last object made takes the messages, and the end of any one leaves no handler set, so
    // these objects must not overlap.
    ShownMessages() { IResourcePrompts::Set(this); }
    ~ShownMessages() override { IResourcePrompts::Set(nullptr); }
    ShownMessages(const ShownMessages&) = delete;
    ShownMessages& operator=(const ShownMessages&) = delete;
    int ShowText(UINT id, const CString& text, UINT type) override
    {
        shown.push_back({id, text, type});
        return IDOK;
    }
    struct Shown
    {
        UINT id;
        CString text;
        UINT type;
    };
    std::vector<Shown> shown;
};

#pragma once

#include <QString>

#include "platform/common/ResourceStrings.h"

// The texts of the program's windows: string-table entries with their
// version placeholders filled, and the numbers of the common button texts.
enum : UINT
{
    IDS_BUTTON_OK = 52042,
    IDS_BUTTON_CANCEL = 52043,
    IDS_BUTTON_HELP = 57670,
};

inline QString DialogText(UINT id)
{
    return LoadResStringWithPlaceholders(id).ToQString();
}

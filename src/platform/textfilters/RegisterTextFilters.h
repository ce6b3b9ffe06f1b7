#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/textfilters/TextFilter.h"
#include "platform/textfilters/TextFormat.h"

// Loads every text filter module in folder (in the order of their file
// names) and appends their filters to filters. Files that are no module of
// ours, and filters without an id or a conversion, are passed over. The
// formats are those the program knows; their preferred filters are kept.
void RegisterTextFilters(std::vector<std::unique_ptr<TextFilter>>& filters, std::vector<TextFormat>& formats,
                         const CString& folder);

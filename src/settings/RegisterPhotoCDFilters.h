#pragma once

namespace VorelGDI {
class FilterManager;
}

// The Kodak Photo CD picture filter, for files of the extension "pcd".
constexpr const char* kPhotoCDFilterGuid = "{916261CA-721D-407D-BC67-9DFA0FACA2A6}";

// Registers the Photo CD filter in the manager's list of that type unless
// the list holds it already. Its pictures are read through the Photo CD
// toolkit, which this platform lacks: a file of the format then reads as
// no picture.
void RegisterPhotoCDFilters(VorelGDI::FilterManager& manager, int type);

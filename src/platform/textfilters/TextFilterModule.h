#pragma once

// What a text filter module exports: one entry point, TessaryTextFilters,
// that lists the module's filters. Plain C so that a module needs nothing of
// the program's to be built.
extern "C" {

#define TESSARY_TEXT_FILTER_API_VERSION 1
#define TESSARY_TEXT_FILTER_ENTRY "TessaryTextFilters"

// Progress during a conversion: percent from 0 to 100.
typedef void (*TessaryTextFilterProgress)(void* context, int percent);

typedef struct TessaryTextFilterEntry
{
    const char* id;           // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    const char* name;         // display name, UTF-8
    const char* outputType;   // id of the text format the conversion produces
    const char* formats;      // ids of the formats read, separated by ';'
    // Converts source into destination (UTF-8 paths); 0 on success, else a
    // failure code (3 the file could not be opened, 2, 6 or 7 not readable).
    int (*convert)(const char* source, const char* destination, TessaryTextFilterProgress progress,
                   void* context);
} TessaryTextFilterEntry;

// Gives the module's filters and their number for the version asked for;
// null when the module does not speak it.
typedef const TessaryTextFilterEntry* (*TessaryTextFiltersFn)(int apiVersion, int* count);
}

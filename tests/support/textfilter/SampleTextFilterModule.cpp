// A text filter module of the tests' own: three filters that copy the
// source into the destination in capitals.
#include <cctype>
#include <cstdio>

#include "platform/textfilters/TextFilterModule.h"

namespace {

// Returns 0 on success, 3 if either file cannot be opened and 7 if closing the destination fails.
// It works byte by byte and knows no format, so markup is capitalised along with the text.
int CopyInCapitals(const char* source, const char* destination, TessaryTextFilterProgress progress, void* context)
{
    std::FILE* in = std::fopen(source, "rb");
    if (!in)
        return 3;
    std::FILE* out = std::fopen(destination, "wb");
    if (!out) {
        std::fclose(in);
        return 3;
    }
    if (progress)
        progress(context, 50);
    // c is an int so that EOF stays distinct from the byte 255; fgetc's range of 0 to 255 is also
    // what toupper accepts.
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in))
        std::fputc(std::toupper(c), out);
    std::fclose(in);
    // Closing writes out what is still buffered, so it has to come before the result is known.
    const bool written = std::fclose(out) == 0;
    if (progress)
        progress(context, 100);
    return written ? 0 : 7;
}

const TessaryTextFilterEntry kFilters[] = {
    {"{11111111-2222-3333-4444-555555555555}", "Capitals RTF and Text", "{AEF8F905-40C8-46E0-AE70-FF3481FDF922}",
     "{EA90E74D-CDDB-45E7-B7F8-5723CFD01B02};{AEF8F905-40C8-46E0-AE70-FF3481FDF922}", CopyInCapitals},
    {"{22222222-2222-3333-4444-555555555555}", "Capitals Word", "{EA90E74D-CDDB-45E7-B7F8-5723CFD01B02}",
     "{5822D93C-57D9-42F2-8A8F-7CB97A571BF9}", CopyInCapitals},
    {"{33333333-2222-3333-4444-555555555555}", "Capitals RTF", "{EA90E74D-CDDB-45E7-B7F8-5723CFD01B02}",
     "{EA90E74D-CDDB-45E7-B7F8-5723CFD01B02}", CopyInCapitals},
    // No conversion: never registered.
    {"{44444444-2222-3333-4444-555555555555}", "Broken", "{EA90E74D-CDDB-45E7-B7F8-5723CFD01B02}",
     "{EA90E74D-CDDB-45E7-B7F8-5723CFD01B02}", nullptr},
};

} // namespace

// C linkage and default visibility keep the symbol's plain name findable in the built module.
extern "C" __attribute__((visibility("default"))) const TessaryTextFilterEntry* TessaryTextFilters(int apiVersion,
                                                                                                   int* count)
{
    // On a refusal count is left untouched.
    if (apiVersion != TESSARY_TEXT_FILTER_API_VERSION || !count)
        return nullptr;
    *count = static_cast<int>(sizeof(kFilters) / sizeof(kFilters[0]));
    // The table is static, so the caller must not free it. The count of four includes the entry
    // without a function.
    return kFilters;
}

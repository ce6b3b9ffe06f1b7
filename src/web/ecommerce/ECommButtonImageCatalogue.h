#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// The carts' standard button pictures, in fifteen sets chosen by the
// provider's button kind. A picture is known by its file name; a rollover
// picture has a second, "over" picture. The pictures are the program's own,
// read as ":/ecommerce/<file name>".
class ECommButtonImageCatalogue
{
public:
    static constexpr int kSetCount = 15;
    static constexpr int kMaxEntries = 64;

    struct Entry
    {
        CString name;
        // Empty for a single picture.
        CString rolloverName;
    };

    // The entries of a set; none outside 0 to 14.
    static const std::vector<Entry>& GetSet(int set);
    // The text a button of the set gets first; empty outside 0 to 14.
    static CString GetDefaultText(int set);
    // Whether the name is a single picture (not a rollover) of any set.
    static bool IsSinglePicture(const CString& name);
    // The program resource path of a picture and its resource type, "PNG"
    // for names ending ".png", "GIF" for the others.
    static QString GetResourcePath(const CString& name);
    static CString GetResourceType(const CString& name);
};

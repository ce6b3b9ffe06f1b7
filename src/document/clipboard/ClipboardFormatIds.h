#pragma once

#include <functional>

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/mfc/CString.h"

// The formats the program registers at start-up, kept for the life of the
// process (0 until registered or when registering failed).
class ClipboardFormatIds
{
public:
    static inline CLIPFORMAT Html = 0;
    static inline CLIPFORMAT Native = 0;
    static inline CLIPFORMAT PageHint = 0;
    static inline CLIPFORMAT EmbeddedObject = 0;
    static inline CLIPFORMAT LinkSource = 0;
    static inline CLIPFORMAT ObjectDescriptor = 0;
    static inline CLIPFORMAT Rtf = 0;
    static inline CLIPFORMAT ObjectStyle = 0;
    static inline CLIPFORMAT Metafile = 0;

    // The table engine reports its formats to the callback, which answers
    // whether it wants the next one.
    using TableFormatCallback = std::function<bool(CLIPFORMAT format, int version, const CString& name)>;
    using TableFormatEnumerator = std::function<void(const TableFormatCallback&)>;

    // Registers every format in start-up order and fills the format list
    // with our own and the older selection formats, then the table
    // formats. A second call changes nothing.
    static void RegisterAll(const TableFormatEnumerator& tableFormats = {});
    static bool IsRegistered() { return s_bRegistered; }

private:
    static inline bool s_bRegistered = false;
};

// The name shown for a format: the standard formats by their short names,
// others by their registered name, else "Unknown(<number>)".
CString ClipboardFormatDisplayName(UINT format);

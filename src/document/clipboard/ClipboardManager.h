#pragma once

#include "platform/mfc/Types.h"

class CFile;
class DornelDoc;
class IClassProperty;
class NativeClipboardObjects;
class Selection;

// How page objects leave the document for the clipboard or a drag and come
// back: our own package of objects, and the older archive form on reading.
class ClipboardManager
{
public:
    // Bit 0: pasted and duplicated objects keep their anchor names.
    enum : DWORD { kKeepAnchorNames = 0x01 };

    explicit ClipboardManager(DWORD flags = 0) : m_nFlags(flags) {}

    DWORD GetFlags() const { return m_nFlags; }

    // Our package (a zip of property forks) or, for data that is no zip,
    // the archive form of the container's version. False when the data
    // cannot be read; then nothing read stays in the container.
    static bool ReadNativeData(DornelDoc* document, NativeClipboardObjects& objects, CFile& file,
                               bool* forceEmbed = nullptr);
    // The package of the selection's objects, written into the open file.
    // True when the forks were saved and the archive closed without error.
    static bool WriteNativePackage(DornelDoc* document, const Selection& selection, CFile& file, bool forceEmbed);
    // The selection's objects (in document order when there are several)
    // with their styles and layer names, into the fork.
    static void WriteNativeProperties(DornelDoc* document, const Selection& selection, IClassProperty* fork);

private:
    DWORD m_nFlags;
};

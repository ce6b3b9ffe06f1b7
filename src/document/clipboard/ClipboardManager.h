#pragma once

#include <QtGlobal>

#include <vector>

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CFile;
class COleDataObject;
class CPageHint;
class CStringArray;
class ObStyle;
class COleDataSource;
class QByteArray;
class QImage;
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

    // Paste flags.
    enum : DWORD
    {
        kPasteLink = 0x01,
        kPastePlaceWithTool = 0x04,
        kPasteText = 0x10,
        kPastePage = 0x20,
        kPastePoint = 0x40,
        kPasteInPlace = 0x80,
        kPasteWebInline = 0x100,
    };

    // One entry of the Paste Special dialog: a string id whose text is the
    // name and the result, or that text itself.
    struct PasteSpecialEntry
    {
        CLIPFORMAT format = 0;
        UINT descriptionId = 0;
        CString text;
        bool icon = false;
        bool link = false;
        // One of the accepted format list's entries, which Paste Special
        // takes from the list itself.
        bool listed = false;
    };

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

    // Copies of the source's objects into the target selection, for its
    // document, through the same property form as a paste. True when the
    // target received as many objects as the source holds. The styles the
    // copies need and the document lacks ride with them, to join its sheet
    // with the step that inserts them.
    bool DuplicateObjects(Selection& target, const Selection& source, DornelDoc* sourceDocument) const;
    // The container in the fork, read into the selection without inserting
    // the objects anywhere; their styles are resolved as ResolvePastedStyles
    // does.
    bool ReadNativeIntoSelection(DornelDoc* document, Selection& selection, IClassProperty* fork, int version,
                                 CStringArray* layerNames) const;
    // Each object gets the document's style equal to its pasted one, else a
    // copy of the application's equal style, else a copy of the pasted
    // style with a new id. Nothing joins the document's sheet here.
    static void ResolvePastedStyles(DornelDoc* document, NativeClipboardObjects& objects);

    // A new data source holding a closed copy of the hint in our page-hint
    // format and its text; null for no hint. The caller owns it.
    static COleDataSource* CopyPageHint(DornelDoc* document, CPageHint* hint);
    // The hint of page-hint data, the caller's; null when it holds none.
    static CPageHint* ReadPageHint(DornelDoc* document, CFile& file);

    // The Paste Special entries for the paste flags, in order: the text
    // forms, our own and older selections, with kPastePage the metafile and
    // page-hint formats, the standard pictures, with kPastePage HTML. OLE
    // is not available here, so no embedded object or link source.
    static std::vector<PasteSpecialEntry> GetPasteSpecialFormats(DornelDoc* document, DWORD flags);
    // Whether Paste (or Paste Link, with kPasteLink) can take the data, the
    // clipboard's when none is given. Links need OLE: never.
    static bool CanPaste(const COleDataObject* data, DornelDoc* document, DWORD flags);
    // Whether our objects in the data (the clipboard's when none is given,
    // in the format when one is given) hold a repeating area.
    static bool ClipboardHasMergeArea(const COleDataObject* data, DornelDoc* document, CLIPFORMAT format);

    // A rendered bitmap of more bytes than this is left off the clipboard.
    static constexpr qint64 kMaxRenderedBitmapBytes = qint64(1) << 28;

    // A new data source holding every copy format of the selection, null
    // for an empty selection. The caller owns it.
    static COleDataSource* CreateCopyData(DornelDoc* document, const Selection& selection);
    // Caches the copy formats: our package, a picture's own bitmap, else a
    // 96-dpi drawing of the selection. A format that cannot be made is left
    // out; the others still go on.
    static void RenderCopyFormats(COleDataSource& source, DornelDoc* document, const Selection& selection);
    // The picture other programs get of the selection (PNG bytes): a plain
    // picture's own pixels, else the 96-dpi drawing; false when neither
    // can be made.
    static bool RenderCopyPicture(DornelDoc* document, const Selection& selection, QByteArray& png);
    // The selection drawn on white at 96 dpi (750 units a pixel, each side
    // rounded up) in 24 bits; false when there is nothing to draw, or it
    // would take more than kMaxRenderedBitmapBytes or cannot be allocated.
    static bool RenderSelectionBitmap(DornelDoc* document, const Selection& selection, QImage& image);

    // New copies keep no text chain into frames that were not copied with
    // them: each story of the copies loses its frames outside the selection.
    static void CutTextLinksToUncopiedFrames(const Selection& selection);
    // New copies of connectors are joined to the copies beside them wherever
    // their ports coincide, as the originals were.
    static void RelinkPastedConnectors(const Selection& selection);

protected:
    // The data given, else the clipboard's, attached to the holder; null
    // when there is neither.
    static const COleDataObject* GivenOrClipboard(const COleDataObject* data, COleDataObject& holder);

private:
    DWORD m_nFlags;
};

#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "document/clipboard/ClipboardManager.h"
#include "platform/mfc/CPoint.h"

class CmdTransaction;
struct CRuntimeClass;
class DrawObject;
class IPasteView;
class Spread;
namespace Story {
class CImportFormat;
class CSelection;
} // namespace Story

// Pasting and dropping: a fixed sequence of handlers is offered the data
// until one takes it. Each decides whether the data goes into the text at
// the caret, becomes new objects on the page, or goes to the placement
// tool. Every change is one undo step; a handler that cannot read its data
// changes nothing and lets the next one try.
class MergeArea;

class ClipboardPaste : public ClipboardManager
{
public:
    // What a handler answers.
    enum PasteResult : int
    {
        Handled = 10,
        NotHandled = 11,
        Refused = 12,
    };

    // Several picture files: each is linked when larger than the suggested
    // embedding size.
    enum : DWORD { kPasteSuggestLinks = 0x200 };

    explicit ClipboardPaste(DWORD flags = 0) : ClipboardManager(flags) {}

    // The data (the clipboard's when null) into the view or document (the
    // view's when null). The point counts with kPastePoint, in the view's
    // client pixels. Format 0 takes any; a text-format index (Paste
    // Special's) picks the import form, -1 for none. True when a handler
    // pasted the data.
    bool Paste(const COleDataObject* data, IPasteView* view, DornelDoc* document, DWORD flags, int x, int y,
               CLIPFORMAT format = 0, int textFormatIndex = -1, bool keepDescription = false);

    // The pictures (and the web objects that stand as pictures: remote
    // pictures, picture fields, form controls, HTML fragments) an object
    // placed on the page may be attached into text as.
    static bool IsPictureForText(const DrawObject& object);
    // Paste In Place's enable test: our own objects only (every offered
    // format is one of our selections or a form Qt adds to any data), then
    // as CanPaste.
    static bool CanPasteInPlace(const COleDataObject* data, DornelDoc* document, DWORD flags);

    // Our objects, read from the first selection format offered.
    int PasteNativeObjects(const COleDataObject& data, IPasteView* view, DornelDoc* document, DWORD flags,
                           const CPoint& point, CLIPFORMAT format);

    // Picture files imported and placed as a list: Handled when placed,
    // Refused when the user declined, else NotHandled. With kPasteText they
    // go in at the caret given, else at the view's (the document's active
    // one without a view). The files no filter read are added to `failed`.
    int InsertPictureFiles(const QStringList& files, IPasteView* view, DornelDoc* document, DWORD flags,
                           const CPoint& point, Story::CSelection* caret = nullptr, QStringList* failed = nullptr);
    // One newly made object into the view: into the text at the caret with
    // kPasteText, else onto the page or to the placement tool as the flags
    // say. Handled when it was placed; the object is deleted otherwise.
    int InsertNewObject(std::unique_ptr<DrawObject> object, IPasteView* view, DornelDoc* document, DWORD flags);

    // 1431 for a page that has a repeating area, 1430 for a master page,
    // else 0: the message a paste of data holding a repeating area onto
    // the spread shows instead of pasting.
    static UINT CheckRepeatingArea(const COleDataObject* data, DornelDoc* document, Spread* spread);
    // Our objects dropped at a paper point inside the spread's repeating
    // area go into that area, centred on the point, in one step: true when
    // they went in. False, with nothing done, for a spread without an area,
    // a point outside it or data that is not our objects.
    bool DropOnMergeArea(const COleDataObject& data, IPasteView* view, DornelDoc* document, Spread* spread,
                         const CPoint& paper);

    // The pages of an opened document after the view's current spread: the
    // page-size question in the dialog given, then one "Insert Document"
    // step that first resizes every page when the answer asks it. False
    // after Cancel.
    // A temporary document with the document's fonts and the file opened
    // into it (by open when given, else as a site file); null when that
    // fails or throws.
    static std::unique_ptr<DornelDoc> OpenInsertionSource(DornelDoc& document, const CString& path,
                                                          const std::function<bool(DornelDoc&)>& open = {});
    static bool InsertDocumentPages(DornelDoc& document, IPasteView& view, DornelDoc& source, UINT dialogId);

private:
    struct Run;

    // While set, pasted objects go into this repeating area.
    MergeArea* m_pDropArea = nullptr;

    int PasteDocumentFile(Run& run);
    int PasteNativeText(Run& run);
    int PasteAnyText(Run& run);
    int PasteText(Run& run, Story::CImportFormat& format);
    int PastePageHint(Run& run);
    int PastePictureFiles(Run& run);
    int PasteHtml(Run& run);
    int PasteCsvTable(Run& run);
    int PasteOwnMetafile(Run& run);
    int PasteMetafile(Run& run);
    int PasteDib(Run& run);
    // Picture data a filter reads into a resource of the kind, placed as
    // one object.
    int PastePictureData(Run& run, const QByteArray& bytes, const CRuntimeClass* kind);

    // The object goes into the text at the caret; 11 when it cannot. A
    // style it came with that the document lacks joins it in the same step.
    int PasteInline(Run& run, std::unique_ptr<DrawObject>& object);
    // One object: into the text, else onto the page or to the placement
    // tool. The object is deleted when it is not placed.
    int PlaceObject(Run& run, std::unique_ptr<DrawObject> object);
    // Objects that keep their size; each not placed is deleted.
    int PlaceObjects(Run& run, std::vector<std::unique_ptr<DrawObject>> objects);
    // The drop point, or the centre of the view, on the paper.
    CPoint DropPoint(const Run& run) const;
    // The picture object of a file, null when no filter reads it.
    std::unique_ptr<DrawObject> ImportPictureFile(const Run& run, const QString& path) const;
};

// The HTML import, which lives above the commands: the application
// installs it, tests install one that records. Without one, HTML data is
// left to the handlers after it.
class IHtmlClipboardImport
{
public:
    virtual ~IHtmlClipboardImport() = default;
    // Imports the HTML into the document as laid out in the given width
    // (pixels); whatever it does, the paste counts as done.
    virtual void ImportHtml(DornelDoc* document, const CString& baseAddress, const CString& html,
                            const CSize& size) = 0;

    static IHtmlClipboardImport* Get();
    // Not owned; null removes it.
    static void Set(IHtmlClipboardImport* import);
};

// Clipboard and drop data read as a paste reads it. The selector picks the
// reader: 0 our package, 1 to 6 the archive form of versions 7 to 12, 7 the
// HTML format header, 8 a page hint. What was read is written again, as a
// copy of it would be; then the data is pasted onto a small site (the HTML
// with its text, as a browser offers it, at a caret in a frame's text),
// and the paste undone and redone.

#include "FuzzSupport.h"

#include <QMimeData>

#include <memory>
#include <utility>
#include <vector>

#include "commands/clipboard/ClipboardPaste.h"
#include "commands/clipboard/IPasteView.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardFormatList.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/clipboard/HtmlClipboardData.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "document/text/StoryRoot.h"
#include "model/CPageHint.h"
#include "model/IDornelView.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/text/frames/Frame.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace {

// A page view without a window: the current spread is the first page, the
// paper is the spread's own coordinates, and nothing is asked of the user.
class FuzzPasteView : public IDornelView, public IPasteView
{
public:
    explicit FuzzPasteView(DornelDoc& document) : m_document(document), m_selection(&document) {}

    CRect DocToView(const CRect& rect) const override { return rect; }
    Spread* GetCurrentSpread() const override { return m_document.GetSpread(1); }
    Selection* GetSelection() const override { return &m_selection; }
    Story::CSelection* GetTextSelection() override { return m_pCaret; }
    void SetTextCaret(Story::CSelection* caret) { m_pCaret = caret; }
    TileEngine* GetTileEngine() const override { return nullptr; }
    Tool* GetCurrentTool() const override { return nullptr; }
    bool IsCurrentToolOfClass(const CRuntimeClass*) const override { return false; }
    bool SelectObject(DrawObject* object, bool replace) override
    {
        if (replace)
            m_selection.Clear();
        return m_selection.AddObject(object) >= 0;
    }
    CPoint ClientToPaper(const CPoint& client) const override { return client; }
    void HitTest(Selection&, const CPoint&) override {}
    Layer* GetPrimaryLayer(Spread* spread) override { return spread ? spread->GetNextLayer() : nullptr; }
    CRect GetVisibleRect() const override { return CRect(0, 0, 72000 * 8, 72000 * 11); }

    IDornelView& GetView() override { return *this; }
    CPoint GetClientCentre() override { return GetVisibleRect().CenterPoint(); }
    Spread* GetSpreadAtPoint(const CPoint&) override { return GetCurrentSpread(); }
    V2DLtGeneral GetSpreadToPaper(const Spread*) override { return V2DLtGeneral(); }
    bool AllowsDocumentInsertion() override { return false; }
    bool PlaceWithTool(const std::vector<DrawObject*>&) override { return false; }
    void SelectObjects(const Selection& objects) override { m_selection = objects; }
    void SettleObjects(Selection&) override {}
    void RefreshSelectionTool() override {}
    void ShowSelection() override {}
    void GoToPage(int) override {}
    int AskInsertDocumentSize(const IInsertDocumentPrompt::Question&) override { return -1; }

private:
    DornelDoc& m_document;
    mutable Selection m_selection;
    Story::CSelection* m_pCaret = nullptr;
};

// The data as the clipboard offers it under its formats, pasted onto a
// site of two pages, or at the caret in a frame's text there; a paste that
// went in is undone and redone.
void PasteOntoSmallSite(const std::vector<std::pair<CLIPFORMAT, QByteArray>>& offered, bool atCaret)
{
    for (const auto& [format, bytes] : offered)
        if (format == 0)
            return;
    DornelDoc doc;
    doc.SetQuiet(true);
    doc.SetDocModel(std::make_unique<DocModelMultiple>());
    doc.GetDocModel()->CreateDefaultSpreads();
    doc.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    QMimeData mime;
    for (const auto& [format, bytes] : offered) {
        if (format == CF_UNICODETEXT)
            mime.setText(QString::fromUtf8(bytes));
        else
            mime.setData(ClipboardFormats::MimeType(format), bytes);
    }
    COleDataObject data;
    data.Attach(&mime);
    FuzzPasteView view(doc);
    Story::CSelection caret(&doc.GetTextRoot());
    DWORD flags = ClipboardManager::kPastePage;
    if (atCaret) {
        auto* frame = new Frame;
        frame->AttachStoryLayout(doc.GetStoryRoot(), nullptr);
        frame->SetSize(CSize(288000, 144000));
        doc.GetSpread(1)->GetNextLayer()->AddObject(frame, true);
        frame->SetText(CString(u"before after"));
        caret.SetCaret(frame->GetStory(0)->ToLogPos(7));
        view.SetTextCaret(&caret);
        flags |= ClipboardManager::kPasteText;
    }
    const int steps = doc.GetCmdStack()->UndoSize();
    ClipboardPaste(0).Paste(&data, &view, &doc, flags, 0, 0);
    // The view's selection names pasted objects, which undo takes out.
    view.GetSelection()->Clear();
    if (doc.GetCmdStack()->UndoSize() > steps && doc.GetCmdStack()->Undo())
        doc.GetCmdStack()->Redo();
    view.GetSelection()->Clear();
}

// Our format of that layout version.
CLIPFORMAT NativeFormat(int version)
{
    for (const ClipboardFormatEntry& entry : GetClipboardFormatList().GetEntries())
        if (entry.version == version && entry.name.IsEmpty())
            return entry.format;
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    ClipboardFormatIds::RegisterAll();
    const Fuzz::Input input(data, size);
    const int kind = input.selector % 9;
    if (kind == 7) {
        HtmlClipboardData html;
        // As a browser offers it: the page's part with its text beside it.
        if (html.Read(input.bytes))
            PasteOntoSmallSite({{ClipboardFormatIds::Html, input.bytes},
                                {CLIPFORMAT(CF_UNICODETEXT), html.GetHtml().ToQString().toUtf8()}},
                               true);
        return 0;
    }
    bool read = false;
    {
        DornelDoc doc;
        doc.SetQuiet(true);
        CMemFile file(input.bytes);
        if (kind == 8) {
            std::unique_ptr<CPageHint> hint(ClipboardManager::ReadPageHint(&doc, file));
            if (hint)
                Fuzz::StoreBothForms(hint.get());
            read = hint != nullptr;
        } else {
            const int version = kind == 0 ? 1 : 6 + kind;
            NativeClipboardObjects objects(&doc, version);
            if (ClipboardManager::ReadNativeData(&doc, objects, file)) {
                VCClassPropertySession session(&doc);
                objects.WriteProperties(session.GetRoot());
                read = true;
            }
            objects.DeleteObjects();
        }
    }
    if (read)
        PasteOntoSmallSite(
            {{kind == 8 ? ClipboardFormatIds::PageHint : NativeFormat(kind == 0 ? 1 : 6 + kind), input.bytes}}, false);
    return 0;
}

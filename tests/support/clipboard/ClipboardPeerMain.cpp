// A copy of the program's page view in a process of its own, on the
// display the environment names, for the tests of the desktop clipboard:
//   clipboard_peer copy <label>...   copies the fixture's labelled objects
//                                    to the clipboard, prints each one's
//                                    dump after "copied:", then "ready",
//                                    and keeps the clipboard until its
//                                    standard input closes; each line
//                                    "paste <flags>" it reads meanwhile
//                                    pastes the clipboard as below, then
//                                    prints "done";
//   clipboard_peer paste <flags> [<site.tsy> [copy]]
//                                    pastes the clipboard into the fixture
//                                    site's view with the paste flags
//                                    (decimal), prints "result: 0|1", the
//                                    current tool's class and a line for
//                                    each new object ("object: <class>
//                                    <width>x<height>" and its dump after
//                                    "dump:"); with a path it saves the site
//                                    there; with "copy" it then copies what
//                                    it pasted and stays as copy does.
//   clipboard_peer offer <type> <file> [<type> <file>]...
//                                    stands for another program (without
//                                    a window): offers each file's bytes
//                                    as the type before it (not through
//                                    our data source), prints
//                                    "ready" and keeps the clipboard until
//                                    its standard input closes;
//   clipboard_peer import <flags>    as paste, with an HTML import that
//                                    prints what it was given ("html:",
//                                    "base:");
//   clipboard_peer flow <flags>      as paste, answering Yes when asked to
//                                    flow the text onto the page;
//   clipboard_peer caret             pastes at the caret after the first
//                                    character of the frame "Txt", then
//                                    prints its text as below;
//   clipboard_peer place             as paste with the placement tool: it
//                                    prints how many objects the tool holds
//                                    ("to place:"), then a click in the
//                                    middle of the view puts the first
//                                    down.
// Beside the fixture's objects a copying peer has a picture "Pic", a frame
// "Txt" whose story has a bold word, and a style "Warm" that "A" uses; a
// frame's story prints after "text:" (bold runs in asterisks), an object's
// style id after "style:".
// Exit status 0 when it ran, 2 on bad arguments.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Tool.h"
#include "app/clipboard/MessageBoxApp.h"
#include "platform/mfc/DialogResults.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewPasteTarget.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "import/DNFilterManager.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/BitmapObjectTestSupport.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "document/text/StoryRoot.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/ChildStartsCopied.h"
#include "support/QtPoolThreadsUnchecked.h"
#include "support/document/DocumentDump.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"
#include "tools/PlacementTool.h"

void TessaryRegisterAllClasses();

namespace {

std::vector<DrawObject*> TopObjects(DornelDoc& document)
{
    DrawObjectListVisitor walk;
    walk.SetSkipNonPrintingLayers(false);
    walk.VisitDocument(&document);
    std::vector<DrawObject*> objects;
    for (INT_PTR i = 0; i < walk.Objects.GetSize(); ++i)
        objects.push_back(walk.Objects.GetAt(i));
    return objects;
}

// The dump of one object on one line, its line breaks escaped.
std::string OneLine(const DrawObject& object)
{
    std::string dump = DocumentDump::DumpTree(object);
    std::string line;
    for (char c : dump)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

// The story of a frame with its bold runs in asterisks; empty for other
// objects.
std::string StyledText(DrawObject& object)
{
    auto* frame = dynamic_cast<Frame*>(&object);
    Story::CStory* story = frame && frame->GetFrameLayout() ? frame->GetFrameLayout()->GetStory() : nullptr;
    if (!story)
        return std::string();
    const QString text = story->GetText().ToQString();
    QString marked;
    bool bold = false;
    for (int i = 0; i < text.size(); ++i) {
        const bool here = story->GetState(i).GetAtts()->Get(Story::GlyphBool::Bold);
        if (here != bold)
            marked += u'*';
        bold = here;
        marked += text[i];
    }
    if (bold)
        marked += u'*';
    return marked.toStdString();
}

// What the dump does not show: a frame's story and the style's id.
void PrintExtras(const char* prefix, DrawObject& object)
{
    if (const std::string text = StyledText(object); !text.empty())
        std::printf("%stext: %s\n", prefix, text.c_str());
    if (ObStyle* style = object.GetObjectStyle())
        std::printf("%sstyle: %s\n", prefix, style->GetId().AsString().ToUtf8().constData());
}

// A picture, a frame of styled text and a named style the first box uses,
// on the first page beside the fixture's objects.
void AddPictureTextAndStyle(ViewHarness& view)
{
    DornelDoc& document = view.Document();
    auto* layer = dynamic_cast<Layer*>(view.Site().Find(u"A")->GetParent());
    if (!layer)
        return;
    Kernel::CPtr<VorelGDI::BitmapResource> pixels = BitmapTests::Embedded(BitmapTests::Photo(12, 8));
    auto* picture = new BitmapObject(pixels.get());
    picture->ApplyTransform(V2DLtGeneral(BitmapTests::kPx, 0, 0, BitmapTests::kPx, 300000, 450000), 0);
    picture->SetLabel(u"Pic");
    layer->AddObject(picture, true);

    auto* frame = new Frame;
    frame->FitToRect(CRect(36000, 500000, 250000, 560000), false);
    frame->AttachStoryLayout(&document.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->SetLabel(u"Txt");
    layer->AddObject(frame, true);
    Story::CStory* story = frame->GetFrameLayout()->GetStory();
    story->SetText(CString(u"styled words"));
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphBool::Bold, true);
    story->GetParagraph(0)->ApplyGlyphDelta(0, 6, bold);
    frame->GetFrameLayout()->ComposeClient(true);

    DrawObject* box = view.Site().Find(u"A");
    Selection one(&document, box);
    Kernel::CPtr<ObStyle> style(new ObStyle(&one, false));
    style->SetLabel(u"Warm");
    style->SetId(VCCryptoID::GenerateId());
    document.GetObjectStyleSheet().GetDefaultCategory(true)->AddStyle(style.get());
    box->SetObjectStyle(style.get());
}

int Paste(ViewHarness& view, DWORD flags, bool place, const char* savePath, std::vector<DrawObject*>* pasted);

// Prints what a paste hands the HTML import, on one line each.
class PrintingHtmlImport : public IHtmlClipboardImport
{
public:
    PrintingHtmlImport() { IHtmlClipboardImport::Set(this); }
    ~PrintingHtmlImport() override { IHtmlClipboardImport::Set(nullptr); }
    void ImportHtml(DornelDoc*, const CString& baseAddress, const CString& html, const CSize&) override
    {
        std::printf("html: %s\n", QString(html.ToQString()).replace(u'\n', QStringLiteral("\\n")).toUtf8().constData());
        std::printf("base: %s\n", baseAddress.ToUtf8().constData());
    }
};

// Waits until standard input closes.
int WaitForInput()
{
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, qApp, [&] {
        char buffer[256];
        if (::read(0, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            qApp->quit();
        }
    });
    return QApplication::exec() == 0 ? 0 : 1;
}

// Another program's data: plain types, no source of ours behind them.
int Offer(int argc, char** argv)
{
    auto* data = new QMimeData;
    for (int i = 2; i + 1 < argc; i += 2) {
        QFile file(QString::fromUtf8(argv[i + 1]));
        if (!file.open(QIODevice::ReadOnly)) {
            delete data;
            return 2;
        }
        data->setData(QString::fromUtf8(argv[i]), file.readAll());
    }
    QGuiApplication::clipboard()->setMimeData(data);
    std::printf("ready\n");
    std::fflush(stdout);
    return WaitForInput();
}

// Pastes at the caret after the first character of the frame "Txt".
int PasteAtCaret(ViewHarness& view)
{
    AddPictureTextAndStyle(view);
    DrawObject* frame = view.Site().Find(u"Txt");
    view.View().SelectObject(frame, true);
    Story::CSelection* caret = view.View().GetTextSelection();
    auto* text = dynamic_cast<Frame*>(frame);
    if (!caret || !text)
        return 2;
    caret->SetCaret(text->GetFrameLayout()->GetStory()->ToLogPos(1));
    const int result = Paste(view, ClipboardManager::kPasteText, false, nullptr, nullptr);
    PrintExtras("", *frame);
    return result;
}

// Keeps our data on the clipboard until standard input closes; pastes on
// request meanwhile.
int Serve(ViewHarness& view, Selection selection)
{
    COleDataSource* source = ClipboardManager::CreateCopyData(&view.Document(), selection);
    if (!source)
        return 2;
    // The clipboard holds the source from here on.
    source->SetClipboard();
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, qApp, [&] {
        char buffer[256];
        const ssize_t read = ::read(0, buffer, sizeof buffer);
        if (read <= 0) {
            input.setEnabled(false);
            qApp->quit();
            return;
        }
        pending.append(buffer, size_t(read));
        for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.rfind("paste ", 0) == 0) {
                Paste(view, DWORD(std::strtoul(line.c_str() + 6, nullptr, 10)), false, nullptr, nullptr);
                std::printf("done\n");
                std::fflush(stdout);
            }
        }
    });
    return QApplication::exec() == 0 ? 0 : 1;
}

int Copy(ViewHarness& view, int argc, char** argv)
{
    std::vector<const char16_t*> labels;
    std::vector<std::u16string> names;
    for (int i = 2; i < argc; ++i)
        names.push_back(QString::fromUtf8(argv[i]).toStdU16String());
    for (const std::u16string& name : names)
        labels.push_back(name.c_str());
    AddPictureTextAndStyle(view);
    Selection selection = view.Site().Select(labels);
    for (int i = 0; i < selection.GetCount(); ++i) {
        std::printf("copied: %s\n", OneLine(*selection.GetAt(i)).c_str());
        PrintExtras("copied ", *selection.GetAt(i));
    }
    return Serve(view, selection);
}

void Report(ViewHarness& view, const std::vector<DrawObject*>& before, std::vector<DrawObject*>* pasted)
{
    std::printf("tool: %s\n", view.CurrentTool() ? view.CurrentTool()->GetRuntimeClass()->m_lpszClassName : "none");
    for (DrawObject* object : TopObjects(view.Document())) {
        // What a group holds shows in the group's dump.
        if (std::find(before.begin(), before.end(), object) != before.end() ||
            !dynamic_cast<Layer*>(object->GetParent()))
            continue;
        CRect box(object->GetBBox(true));
        object->GetWorldTransform().ApplyTo(box);
        box.NormalizeRect();
        std::printf("object: %s %dx%d\n", object->GetRuntimeClass()->m_lpszClassName, box.Width(), box.Height());
        std::printf("dump: %s\n", OneLine(*object).c_str());
        PrintExtras("", *object);
        if (pasted)
            pasted->push_back(object);
    }
}

int Paste(ViewHarness& view, DWORD flags, bool place, const char* savePath, std::vector<DrawObject*>* pasted)
{
    const std::vector<DrawObject*> before = TopObjects(view.Document());
    ViewPasteTarget target(view.View());
    const bool done = ClipboardPaste(0).Paste(nullptr, &target, &view.Document(), flags, 0, 0);
    std::printf("result: %d\n", done ? 1 : 0);
    if (place && done) {
        std::printf("handed to: %s\n", view.CurrentTool()->GetRuntimeClass()->m_lpszClassName);
        if (auto* placement = dynamic_cast<PlacementTool*>(view.CurrentTool()))
            std::printf("to place: %d\n", placement->GetPendingCount() + (placement->GetPlacementObject() ? 1 : 0));
        const QRect client = view.View().viewport()->rect();
        view.Click(view.ToPaper(client.center()));
        view.Settle();
    }
    Report(view, before, pasted);
    if (savePath) {
        view.Document().SetQuiet(true);
        std::printf("saved: %d\n", view.Document().SavePackageFile(CString(QString::fromUtf8(savePath))) ? 1 : 0);
        // The saved site read back: the styles its pasted objects use.
        DornelDoc reopened;
        if (reopened.OpenPackage(CString(QString::fromUtf8(savePath))) && pasted)
            for (DrawObject* object : *pasted)
                if (ObStyle* style = object->GetObjectStyle())
                    if (ObStyle* saved = reopened.GetObjectStyleSheet().FindStyle(style->GetId()))
                        std::printf("saved style: %s\n", saved->GetLabel().ToUtf8().constData());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    StartChildrenWithACopy();
    QApplication app(argc, argv);
    LeaveQtPoolThreadsUnchecked();
    TessaryRegisterAllClasses();
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    ClipboardFormatIds::RegisterAll();
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    // The commands' questions through the application are answered as
    // the message boxes' are: a question no one answers fails the run.
    MessageBoxApp messageBoxes;
    ScriptedMessageBoxes boxes;
    int result = 2;
    const std::string mode = argv[1];
    // Another program's data needs no view: no window covers the display.
    if (mode == "offer") {
        result = Offer(argc, argv);
        ModelServices::SetFilterManager(nullptr);
        return result;
    }
    {
        // Large enough to show the fixture's first page whole.
        ViewHarness view(1000, 1000);
        if (mode == "copy")
            result = Copy(view, argc, argv);
        else if (mode == "paste" && argc >= 3) {
            std::vector<DrawObject*> pasted;
            result = Paste(view, DWORD(std::strtoul(argv[2], nullptr, 10)), false, argc >= 4 ? argv[3] : nullptr,
                           &pasted);
            if (argc >= 5 && std::string(argv[4]) == "copy") {
                Selection copies(&view.Document());
                for (DrawObject* object : pasted)
                    copies.AddObject(object);
                result = Serve(view, copies);
            }
        } else if (mode == "import" && argc >= 3) {
            PrintingHtmlImport import;
            result = Paste(view, DWORD(std::strtoul(argv[2], nullptr, 10)), false, nullptr, nullptr);
        } else if (mode == "flow" && argc >= 3) {
            boxes.Answer(IDYES);
            result = Paste(view, DWORD(std::strtoul(argv[2], nullptr, 10)), false, nullptr, nullptr);
        } else if (mode == "caret") {
            result = PasteAtCaret(view);
        } else if (mode == "place") {
            result = Paste(view, ClipboardManager::kPastePage | ClipboardManager::kPastePlaceWithTool, true, nullptr,
                           nullptr);
        }
        std::fflush(stdout);
    }
    ModelServices::SetFilterManager(nullptr);
    return result;
}

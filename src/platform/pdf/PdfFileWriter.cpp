/*
 * Writes a PDF file in two stages. Pages are first drawn, by QPdfWriter into a memory buffer or by
 * PdfCmykPages into a document, while their sizes and extras gather in m_Pages. Finish then has
 * AddExtras put information, page boxes, annotations, actions, outline, forms and encryption into
 * the document, reading the buffer back for that where there is one, and saves the bytes through a
 * QSaveFile. The calls run Begin, BeginPage and EndPage in pairs, then Finish; Abandon drops the
 * work at any point, and the destructor calls it.
 */
#include "platform/pdf/PdfFileWriter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QUrl>

#include <functional>

#include <openssl/provider.h>
#include <podofo/podofo.h>

#include "platform/pdf/PdfCmykPages.h"
#include "platform/pdf/PdfFormWriter.h"
#include "platform/pdf/PdfPasswordText.h"
#include "platform/pdf/PdfStrings.h"

using namespace PoDoFo;

namespace {

using PdfStrings::Address;
using PdfStrings::Text;

// PDF rectangles list left, bottom, right and top. The link border borrows this for an array of
// four zeros.
PdfArray Rect(double left, double bottom, double right, double top)
{
    PdfArray array;
    for (double v : {left, bottom, right, top})
        array.push_back(PdfVariant(v));
    return array;
}

// A top-left rectangle of a page of that height in PDF space.
PdfArray PageRect(const QRectF& area, double pageHeight)
{
    // Top and bottom change places: an area 100 to 150 below the top of a page 792 high runs from
    // 642 to 692.
    return Rect(area.left(), pageHeight - area.bottom(), area.right(), pageHeight - area.top());
}

PdfName TransitionName(const QByteArray& keyword)
{
    static const std::pair<const char*, const char*> names[] = {
        {"split", "Split"},       {"blinds", "Blinds"}, {"box", "Box"},     {"wipe", "Wipe"},
        {"dissolve", "Dissolve"}, {"glitter", "Glitter"}, {"replace", "R"}, {"fly", "Fly"},
        {"push", "Push"},         {"cover", "Cover"},   {"uncover", "Uncover"}, {"fade", "Fade"}};
    for (const auto& [key, name] : names)
        if (keyword == key)
            return PdfName(name);
    // An unknown keyword gets R, the plain replacement of one page by the next.
    return PdfName("R");
}

PdfName NoteIcon(const QByteArray& icon)
{
    static const std::pair<const char*, const char*> names[] = {
        {"comment", "Comment"}, {"help", "Help"},           {"insert", "Insert"}, {"key", "Key"},
        {"paragraph", "Paragraph"}, {"newparagraph", "NewParagraph"}};
    for (const auto& [key, name] : names)
        if (icon == key)
            return PdfName(name);
    // An unknown or empty icon gets the ordinary note.
    return PdfName("Note");
}

PdfName PageMode(const QByteArray& mode)
{
    if (mode == "bookmarks")
        return PdfName("UseOutlines");
    if (mode == "thumbnails")
        return PdfName("UseThumbs");
    if (mode == "fullscreen")
        return PdfName("FullScreen");
    if (mode == "attachments")
        return PdfName("UseAttachments");
    // Reached by "none" and by an unknown mode: the file opens with no side panel.
    return PdfName("UseNone");
}

// Builds the objects of the finished file.
class Extras
{
public:
    explicit Extras(PdfMemDocument& document) : m_Document(document) {}

    // The document owns the new object. Callers use the pointer to refer to it from other
    // dictionaries or to add keys later, as Chain does.
    PdfObject* NewObject(const PdfObject& value = PdfDictionary())
    {
        PdfObject* object = m_Document.GetObjects().CreateObject(value);
        return object;
    }
    PdfObject* Script(const QString& script, PdfObject* next = nullptr)
    {
        PdfDictionary action;
        action.AddKey(PdfName("Type"), PdfName("Action"));
        action.AddKey(PdfName("S"), PdfName("JavaScript"));
        action.AddKey(PdfName("JS"), Text(script));
        if (next)
            action.AddKey(PdfName("Next"), next->Reference());
        return NewObject(action);
    }
    // Chains actions in order; null when there are none.
    static PdfObject* Chain(const std::vector<PdfObject*>& actions)
    {
        // Links are written into the action objects themselves: of three, the first gets a Next to
        // the second and the second one to the third. The caller stores the first alone and the
        // viewer follows the rest.
        for (size_t i = 0; i + 1 < actions.size(); ++i)
            actions[i]->GetDictionary().AddKey(PdfName("Next"), actions[i + 1]->Reference());
        return actions.empty() ? nullptr : actions.front();
    }
    // The dictionaries nest: the action holds a rendition, that a media clip, and that the file
    // specification with the path, so the media stays outside the PDF. AN names the screen
    // annotation the action works on.
    PdfObject* Rendition(PdfObject* screen, const PdfMedia& media, int operation)
    {
        PdfDictionary fileSpec;
        fileSpec.AddKey(PdfName("Type"), PdfName("Filespec"));
        fileSpec.AddKey(PdfName("F"), Text(media.path));
        fileSpec.AddKey(PdfName("UF"), Text(media.path));
        PdfDictionary clip;
        clip.AddKey(PdfName("Type"), PdfName("MediaClip"));
        clip.AddKey(PdfName("S"), PdfName("MCD"));
        clip.AddKey(PdfName("CT"), PdfString(media.mimeType.constData()));
        clip.AddKey(PdfName("D"), fileSpec);
        PdfDictionary rendition;
        rendition.AddKey(PdfName("Type"), PdfName("Rendition"));
        rendition.AddKey(PdfName("S"), PdfName("MR"));
        rendition.AddKey(PdfName("C"), clip);
        PdfDictionary action;
        action.AddKey(PdfName("Type"), PdfName("Action"));
        action.AddKey(PdfName("S"), PdfName("Rendition"));
        action.AddKey(PdfName("OP"), PdfVariant(pdf_int64(operation)));
        action.AddKey(PdfName("AN"), screen->Reference());
        // A stop acts on whatever the screen annotation is playing and needs no rendition.
        if (operation != kStop)
            action.AddKey(PdfName("R"), rendition);
        return NewObject(action);
    }
    // Values of the OP entry as PDF defines them for rendition actions.
    static constexpr int kPlay = 4;
    static constexpr int kStop = 1;

private:
    PdfMemDocument& m_Document;
};

void AddAnnotation(PdfMemDocument& document, PdfObject* page, PdfObject* annotation)
{
    PdfDictionary& dictionary = page->GetDictionary();
    // The array is created with the page's first annotation.
    if (!dictionary.HasKey(PdfName("Annots")))
        dictionary.AddKey(PdfName("Annots"), PdfArray());
    PdfObject* annots = dictionary.GetKey(PdfName("Annots"));
    // The painter's pages hold theirs as an object of its own.
    if (annots->IsReference())
        annots = document.GetObjects().GetObject(annots->GetReference());
    annots->GetArray().push_back(annotation->Reference());
}

// The file's passwords encrypt with RC4, which the crypto library keeps
// among its legacy ciphers; loaded once, unloaded at exit.
void LoadLegacyCiphers()
{
    struct Providers
    {
        OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        // Loading a provider explicitly keeps OpenSSL from loading the default one by itself, so
        // it is loaded here too; otherwise the ordinary algorithms would be missing afterwards.
        OSSL_PROVIDER* standard = OSSL_PROVIDER_load(nullptr, "default");
        ~Providers()
        {
            // A provider that could not be loaded is null and is passed over.
            for (OSSL_PROVIDER* provider : {legacy, standard})
                if (provider)
                    OSSL_PROVIDER_unload(provider);
        }
    };
    // A function's static is built on the first call and destroyed at exit, so later calls do
    // nothing.
    static const Providers providers;
}

PdfArray Destination(PdfPage* page, bool hasPoint, const QPointF& point)
{
    PdfArray destination;
    destination.push_back(page->GetObject()->Reference());
    // Without a point the whole page is fitted into the window.
    if (!hasPoint) {
        destination.push_back(PdfName("Fit"));
        return destination;
    }
    const double height = page->GetMediaBox().GetHeight();
    destination.push_back(PdfName("XYZ"));
    destination.push_back(PdfVariant(point.x()));
    // The point is given from the top: 100 down a page 792 high becomes 692. XYZ brings it to the
    // upper left corner of the window.
    destination.push_back(PdfVariant(height - point.y()));
    // A null zoom leaves the reader's magnification as it is.
    destination.push_back(PdfVariant::NullValue);
    return destination;
}

} // namespace

PdfFileWriter::PdfFileWriter(const QString& targetPath) : m_strTarget(targetPath) {}

PdfFileWriter::~PdfFileWriter()
{
    // After a successful Finish m_pFile is already empty, so there is no writing left to cancel.
    Abandon();
}

bool PdfFileWriter::Begin(const PdfDocumentOptions& options)
{
    m_Options = options;
    // Passwords are checked before the file is opened, so a refused one leaves the disk untouched.
    for (const QString* password : {&options.userPassword, &options.masterPassword})
        if (!PdfPasswordText::IsEncodable(*password)) {
            m_strError = QStringLiteral("A password holds a character a PDF password cannot carry");
            return false;
        }
    // QSaveFile writes to a temporary file and replaces the target on commit, so an existing file
    // survives a failed or abandoned run.
    m_pFile = std::make_unique<QSaveFile>(m_strTarget);
    if (!m_pFile->open(QIODevice::WriteOnly)) {
        m_strError = m_pFile->errorString();
        m_pFile.reset();
        return false;
    }
    // CMYK pages are built directly in a PDF document and need neither the Qt writer nor the
    // buffer.
    if (options.IsCmyk()) {
        m_pCmyk = std::make_unique<PdfCmykPages>(options.AllowsTransparency());
        return true;
    }
    m_Drawn.setData(QByteArray());
    m_Drawn.open(QIODevice::WriteOnly);
    m_pWriter = std::make_unique<QPdfWriter>(&m_Drawn);
    // At 72 dots to the inch a painter unit is one point, as on the CMYK pages.
    m_pWriter->setResolution(72);
    m_pWriter->setCreator(options.creator);
    m_pWriter->setTitle(options.title);
    return true;
}

QPainter* PdfFileWriter::BeginPage(const QSizeF& points)
{
    if (m_pCmyk) {
        QPainter* painter = m_pFile ? m_pCmyk->BeginPage(points) : nullptr;
        // AddExtras matches these entries to the document's pages by index.
        if (painter)
            m_Pages.push_back({points, {}});
        return painter;
    }
    if (!m_pWriter)
        return nullptr;
    const QPageLayout layout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF());
    // The layout has to be set before the page starts. For the first page, begin starts it;
    // newPage serves from the second on, as calling it on the first too would leave an empty page
    // in front.
    m_pWriter->setPageLayout(layout);
    if (!m_pPainter) {
        m_pPainter = std::make_unique<QPainter>();
        if (!m_pPainter->begin(m_pWriter.get())) {
            m_pPainter.reset();
            return nullptr;
        }
    } else {
        m_pWriter->newPage();
    }
    m_Pages.push_back({points, {}});
    // One painter draws all pages on this path, so its state is saved here and restored in
    // EndPage; otherwise a transform or clip would carry over to the next page.
    m_pPainter->save();
    return m_pPainter.get();
}

void PdfFileWriter::EndPage(PdfPageExtras extras)
{
    if (m_pCmyk)
        m_pCmyk->EndPage();
    if (m_pPainter)
        m_pPainter->restore();
    // The extras go to the page begun last, so EndPage has to come before the next BeginPage.
    if (!m_Pages.empty())
        m_Pages.back().extras = std::move(extras);
}

void PdfFileWriter::Abandon()
{
    // The painter goes before the writer it paints on, and the writer before the buffer it writes
    // to.
    m_pPainter.reset();
    m_pWriter.reset();
    m_pCmyk.reset();
    m_Drawn.close();
    if (m_pFile) {
        // Cancelling leaves the target as it was before Begin.
        m_pFile->cancelWriting();
        m_pFile.reset();
    }
}

bool PdfFileWriter::Finish()
{
    if (!m_pFile || (!m_pWriter && !m_pCmyk)) {
        m_strError = QStringLiteral("The file was not begun");
        return false;
    }
    // A file needs a page.
    if (m_Pages.empty() && !BeginPage(QSizeF(612, 792))) {
        m_strError = QStringLiteral("No page could be drawn");
        return false;
    }
    // Ending the painter completes the PDF in m_Drawn, so the data may not be read before this
    // point.
    if (m_pPainter)
        m_pPainter->end();
    m_pPainter.reset();
    m_pWriter.reset();
    m_Drawn.close();
    QByteArray finished;
    // PoDoFo reports failures by throwing. Both kinds of file are turned into bytes inside this
    // block, so that such a failure becomes a message and the target is left alone.
    try {
        if (m_pCmyk)
            finished = AddExtras(m_pCmyk->Finish());
        else
            finished = AddExtras(m_Drawn.data());
        m_pCmyk.reset();
    } catch (const PdfError& error) {
        m_strError = QString::fromUtf8(PdfError::ErrorMessage(error.GetError()));
        // Where PoDoFo has no message for the code, the name of the code is shown instead.
        if (m_strError.isEmpty())
            m_strError = QString::fromUtf8(PdfError::ErrorName(error.GetError()));
        Abandon();
        return false;
    }
    m_Drawn.setData(QByteArray());
    // After a short write commit is not reached, and destroying the uncommitted QSaveFile discards
    // its temporary file.
    if (m_pFile->write(finished) != finished.size() || !m_pFile->commit()) {
        m_strError = m_pFile->errorString();
        m_pFile.reset();
        return false;
    }
    m_pFile.reset();
    return true;
}

QByteArray PdfFileWriter::AddExtras(const QByteArray& drawn)
{
    // The library logs to the standard streams.
    PdfError::EnableLogging(false);
    PdfError::EnableDebug(false);
    PdfMemDocument document;
    document.LoadFromBuffer(drawn.constData(), long(drawn.size()));
    return AddExtras(document);
}

QByteArray PdfFileWriter::AddExtras(PdfMemDocument& document)
{
    // Repeated here because CMYK documents come straight to this overload.
    PdfError::EnableLogging(false);
    PdfError::EnableDebug(false);
    Extras make(document);
    const PdfDocumentOptions& o = m_Options;
    const bool pdfx = o.IsPdfX();

    switch (o.version) {
    case PdfDocumentOptions::Pdf13:
    case PdfDocumentOptions::PdfX1:
    case PdfDocumentOptions::PdfX1a:
        // PDF/X-1 and X-1a are both built on PDF 1.3.
        document.SetPdfVersion(ePdfVersion_1_3);
        break;
    case PdfDocumentOptions::Pdf14:
        document.SetPdfVersion(ePdfVersion_1_4);
        break;
    case PdfDocumentOptions::Pdf15:
        document.SetPdfVersion(ePdfVersion_1_5);
        break;
    }

    PdfInfo* info = document.GetInfo();
    info->SetTitle(Text(o.title));
    if (!o.subject.isEmpty())
        info->SetSubject(Text(o.subject));
    if (!o.keywords.isEmpty())
        info->SetKeywords(Text(o.keywords));
    if (!o.author.isEmpty())
        info->SetAuthor(Text(o.author));
    if (!o.creator.isEmpty())
        info->SetCreator(Text(o.creator));
    // PDF/X wants trapping stated as True or False, so Unknown would not do; the other kinds of
    // file carry the entry as well.
    info->SetTrapped(PdfName("False"));

    PdfObject* catalog = document.GetCatalog();
    PdfDictionary& root = catalog->GetDictionary();
    if (pdfx) {
        const char* level = o.version == PdfDocumentOptions::PdfX1 ? "PDF/X-1:2001" : "PDF/X-1a:2001";
        info->GetObject()->GetDictionary().AddKey(PdfName("GTS_PDFXVersion"), PdfString(level));
        if (o.version == PdfDocumentOptions::PdfX1a)
            info->GetObject()->GetDictionary().AddKey(PdfName("GTS_PDFXConformance"), PdfString(level));
        // The output intent names a registered printing condition by its identifier and embeds no
        // colour profile.
        PdfDictionary intent;
        intent.AddKey(PdfName("Type"), PdfName("OutputIntent"));
        intent.AddKey(PdfName("S"), PdfName("GTS_PDFX"));
        intent.AddKey(PdfName("OutputConditionIdentifier"), PdfString("CGATS TR 001"));
        intent.AddKey(PdfName("RegistryName"), PdfString("http://www.color.org"));
        intent.AddKey(PdfName("Info"), PdfString("CGATS TR 001"));
        PdfArray intents;
        intents.push_back(make.NewObject(intent)->Reference());
        root.AddKey(PdfName("OutputIntents"), intents);
    }
    if (!o.openMode.isEmpty())
        root.AddKey(PdfName("PageMode"), PageMode(o.openMode));

    const int pageCount = document.GetPageCount();
    // Links and bookmarks count pages from 1. A number below 1 or past the last page gives null,
    // which the callers treat as a target that does not exist.
    const auto pageAt = [&](int oneBased) -> PdfPage* {
        return oneBased >= 1 && oneBased <= pageCount ? document.GetPage(oneBased - 1) : nullptr;
    };

    // The stop action of the media started most recently, carried from page to page so that a
    // later page can end it.
    PdfObject* pendingStop = nullptr;
    for (int index = 0; index < pageCount && index < int(m_Pages.size()); ++index) {
        PdfPage* page = document.GetPage(index);
        PdfObject* pageObject = page->GetObject();
        PdfDictionary& dictionary = pageObject->GetDictionary();
        const WrittenPage& written = m_Pages[size_t(index)];
        const PdfPageExtras& extras = written.extras;
        const double height = written.size.height();
        const PdfArray box = Rect(0, 0, written.size.width(), height);
        const QRectF whole(QPointF(0, 0), written.size);
        // Cuts a box to the page and falls back to the full page when nothing is left, as with an
        // empty box. On a page of 612 by 792, a box 600 by 800 at (10, 10) becomes 10, 0, 610,
        // 782.
        const auto within = [&](const QRectF& area) {
            const QRectF shown = area & whole;
            return shown.isEmpty() ? box : PageRect(shown, height);
        };
        dictionary.AddKey(PdfName("TrimBox"), within(extras.trimBox));
        dictionary.AddKey(PdfName("BleedBox"), within(extras.bleedBox));
        if (!extras.transition.isEmpty()) {
            PdfDictionary transition;
            transition.AddKey(PdfName("Type"), PdfName("Trans"));
            transition.AddKey(PdfName("S"), TransitionName(extras.transition));
            dictionary.AddKey(PdfName("Trans"), transition);
        }
        // A negative duration means the page is not turned by itself; 0 is a real value and is
        // written.
        if (extras.duration >= 0)
            dictionary.AddKey(PdfName("Dur"), PdfVariant(extras.duration));
        if (!extras.transparencyGroup.isEmpty()) {
            PdfDictionary group;
            group.AddKey(PdfName("Type"), PdfName("Group"));
            group.AddKey(PdfName("S"), PdfName("Transparency"));
            group.AddKey(PdfName("CS"), PdfName(extras.transparencyGroup.constData()));
            dictionary.AddKey(PdfName("Group"), group);
        }

        // PDF/X restricts annotations on the printed area, so links and notes are left out there.
        if (!pdfx) {
            for (const PdfLink& link : extras.links) {
                PdfDictionary annotation;
                annotation.AddKey(PdfName("Type"), PdfName("Annot"));
                annotation.AddKey(PdfName("Subtype"), PdfName("Link"));
                annotation.AddKey(PdfName("Rect"), PageRect(link.area, height));
                // Without this entry viewers draw a frame one point wide around the link.
                annotation.AddKey(PdfName("Border"), Rect(0, 0, 0, 0));
                if (link.kind == PdfLink::Web) {
                    PdfDictionary action;
                    action.AddKey(PdfName("S"), PdfName("URI"));
                    action.AddKey(PdfName("URI"), Address(link.address));
                    annotation.AddKey(PdfName("A"), action);
                } else {
                    PdfPage* target = pageAt(link.page);
                    // A link to a page the file does not hold is no link.
                    if (!target)
                        continue;
                    // An anchor leads to its point, a plain page link to the whole page.
                    annotation.AddKey(PdfName("Dest"), Destination(target, link.kind == PdfLink::Anchor, link.point));
                }
                AddAnnotation(document, pageObject, make.NewObject(annotation));
            }
            for (const PdfNote& note : extras.notes) {
                PdfDictionary annotation;
                annotation.AddKey(PdfName("Type"), PdfName("Annot"));
                annotation.AddKey(PdfName("Subtype"), PdfName("Text"));
                annotation.AddKey(PdfName("Rect"), PageRect(note.area, height));
                annotation.AddKey(PdfName("Contents"), Text(note.contents));
                annotation.AddKey(PdfName("T"), Text(note.author));
                annotation.AddKey(PdfName("Name"), NoteIcon(note.icon));
                annotation.AddKey(PdfName("Open"), PdfVariant(note.open));
                AddAnnotation(document, pageObject, make.NewObject(annotation));
            }
        }

        // Open actions: stop what the previous page started, start this
        // page's media, then the scripts.
        std::vector<PdfObject*> open;
        PdfObject* newStop = nullptr;
        if (!extras.media.empty()) {
            if (extras.stopPreviousMedia && pendingStop)
                open.push_back(pendingStop);
            for (const PdfMedia& media : extras.media) {
                PdfDictionary screen;
                screen.AddKey(PdfName("Type"), PdfName("Annot"));
                screen.AddKey(PdfName("Subtype"), PdfName("Screen"));
                screen.AddKey(PdfName("Rect"), Rect(0, 0, 0, 0));
                // PDF asks for the page here when a rendition action uses the screen annotation.
                screen.AddKey(PdfName("P"), pageObject->Reference());
                PdfObject* screenObject = make.NewObject(screen);
                AddAnnotation(document, pageObject, screenObject);
                open.push_back(make.Rendition(screenObject, media, Extras::kPlay));
                newStop = make.Rendition(screenObject, media, Extras::kStop);
            }
        }
        for (const QString& script : extras.openScripts)
            open.push_back(make.Script(script));
        PdfDictionary additional;
        // The viewer runs O when the page is opened and C when it is closed. An empty list of
        // actions gives null and no O entry.
        if (PdfObject* first = Extras::Chain(open))
            additional.AddKey(PdfName("O"), first->Reference());
        // A page without media leaves the older stop in place, so media can play on across pages
        // until one of them stops it.
        if (newStop)
            pendingStop = newStop;
        if (extras.stopMediaOnClose && pendingStop)
            additional.AddKey(PdfName("C"), pendingStop->Reference());
        // AA is left out of a page with neither action.
        if (!additional.GetKeys().empty())
            dictionary.AddKey(PdfName("AA"), additional);
    }

    // How the file opens: the first page whole or at its width, after the
    // opening script.
    PdfObject* openGoTo = nullptr;
    if (!o.openAction.isEmpty() && pageCount > 0) {
        PdfArray destination;
        destination.push_back(document.GetPage(0)->GetObject()->Reference());
        if (o.openAction == "fitwidth") {
            destination.push_back(PdfName("FitH"));
            // FitH takes the y that is put at the top of the window, which for the first page is
            // its full height.
            destination.push_back(PdfVariant(document.GetPage(0)->GetMediaBox().GetHeight()));
        } else {
            // Values other than "fitwidth" end here and show the whole page.
            destination.push_back(PdfName("Fit"));
        }
        PdfDictionary goTo;
        goTo.AddKey(PdfName("S"), PdfName("GoTo"));
        goTo.AddKey(PdfName("D"), destination);
        openGoTo = make.NewObject(goTo);
    }
    // The catalog holds a single OpenAction. With a script, that is the script and the jump to the
    // page follows as its Next; without one, the jump is stored directly.
    if (!o.openScript.isEmpty())
        root.AddKey(PdfName("OpenAction"), make.Script(o.openScript, openGoTo)->Reference());
    else if (openGoTo)
        root.AddKey(PdfName("OpenAction"), openGoTo->Reference());
    if (!o.closeScript.isEmpty()) {
        PdfDictionary additional;
        // WC is the event of the document being about to close.
        additional.AddKey(PdfName("WC"), make.Script(o.closeScript)->Reference());
        root.AddKey(PdfName("AA"), additional);
    }

    // The outline.
    if (!m_Bookmarks.empty()) {
        // Passing true creates the outline when the document has none yet.
        PdfOutlines* outlines = document.GetOutlines(true);
        struct Walk
        {
            // Held by reference, so the function has to outlive the walk.
            const std::function<PdfPage*(int)>& pageAt;
            void Add(PdfOutlineItem* parent, const std::vector<PdfBookmarkNode>& nodes)
            {
                PdfOutlineItem* previous = nullptr;
                for (const PdfBookmarkNode& node : nodes) {
                    PdfPage* page = pageAt(node.page);
                    // A node whose page is not in the file is skipped together with its children.
                    // previous stays as it was, so the next node still follows the last one added.
                    if (!page)
                        continue;
                    PdfArray array = Destination(page, node.hasPoint, node.point);
                    PdfObject destinationObject(array);
                    PdfDestination destination(page, ePdfDestinationFit_Fit);
                    // The first item added on a level becomes a child of the parent, later ones
                    // follow their predecessor, which keeps the order of the nodes.
                    PdfOutlineItem* item = previous ? previous->CreateNext(Text(node.title), destination)
                                                    : parent->CreateChild(Text(node.title), destination);
                    // The items are created with a plain Fit destination; this replaces it with
                    // the array, which can also hold a point.
                    item->GetObject()->GetDictionary().AddKey(PdfName("Dest"), array);
                    if (!node.children.empty())
                        Add(item, node.children);
                    previous = item;
                }
            }
        };
        const std::function<PdfPage*(int)> lookup = pageAt;
        Walk{lookup}.Add(outlines, m_Bookmarks);
    }

    // Warnings of an earlier run are dropped even when no forms are written this time.
    m_FormWarnings.clear();
    if (!pdfx && m_pFormCalls) {
        PdfFormWriter forms(document, *m_pFormCalls);
        forms.Write();
        m_FormWarnings = forms.GetWarnings();
    }

    // PDF/X does not allow encryption, so passwords have no effect there.
    if (!pdfx && (!o.userPassword.isEmpty() || !o.masterPassword.isEmpty())) {
        // Starts with everything allowed; the options then take rights away. noPrint removes both
        // print qualities, noModify also page assembly, and noAnnotations also form filling.
        // Access for screen readers stays allowed under each of them.
        int permissions = PdfEncrypt::ePdfPermissions_Print | PdfEncrypt::ePdfPermissions_Edit |
                          PdfEncrypt::ePdfPermissions_Copy | PdfEncrypt::ePdfPermissions_EditNotes |
                          PdfEncrypt::ePdfPermissions_FillAndSign | PdfEncrypt::ePdfPermissions_Accessible |
                          PdfEncrypt::ePdfPermissions_DocAssembly | PdfEncrypt::ePdfPermissions_HighPrint;
        if (!o.masterPassword.isEmpty()) {
            if (o.noPrint)
                permissions &= ~(PdfEncrypt::ePdfPermissions_Print | PdfEncrypt::ePdfPermissions_HighPrint);
            if (o.noModify)
                permissions &= ~(PdfEncrypt::ePdfPermissions_Edit | PdfEncrypt::ePdfPermissions_DocAssembly);
            if (o.noCopy)
                permissions &= ~PdfEncrypt::ePdfPermissions_Copy;
            if (o.noAnnotations)
                permissions &= ~(PdfEncrypt::ePdfPermissions_EditNotes | PdfEncrypt::ePdfPermissions_FillAndSign);
        }
        // Has to come before SetEncrypted, which needs RC4 to be available.
        LoadLegacyCiphers();
        // PDF 1.3 knows RC4 with 40-bit keys; 128-bit keys came with PDF 1.4.
        const bool forty = o.version == PdfDocumentOptions::Pdf13;
        const QByteArray user = PdfPasswordText::Encode(o.userPassword);
        const QByteArray master = PdfPasswordText::Encode(o.masterPassword);
        // Encryption is set after the extras and forms are in place, just before writing, and the
        // library applies it as the document is written out.
        document.SetEncrypted(user.toStdString(), master.toStdString(), permissions,
                              forty ? PdfEncrypt::ePdfEncryptAlgorithm_RC4V1 : PdfEncrypt::ePdfEncryptAlgorithm_RC4V2,
                              forty ? PdfEncrypt::ePdfKeyLength_40 : PdfEncrypt::ePdfKeyLength_128);
    }

    PdfRefCountedBuffer buffer;
    PdfOutputDevice device(&buffer);
    document.Write(&device);
    // The length is taken from the device, as the buffer may be larger than what was written to
    // it. The QByteArray copies the bytes, so they outlive the buffer.
    return QByteArray(buffer.GetBuffer(), qsizetype(device.GetLength()));
}

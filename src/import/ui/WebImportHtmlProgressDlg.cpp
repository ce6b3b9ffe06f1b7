/*
 * Runs one import inside a progress dialog and is itself the owner the import reports to. DoStep()
 * calls RunImport(), which does all the work in one go, with an engine for pasted HTML or a crawl
 * for an address, and then calls Finish(). m_bWorking and m_bDone let that happen once only, while
 * m_pEngine or m_pCrawl points at the running object so that OnCancel() can reach it. A cancel
 * during the work is thus a request: the work returns by itself, and Finish() then closes the
 * dialog or leaves it open with the problems listed.
 */
#include "import/ui/WebImportHtmlProgressDlg.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QStandardPaths>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>

#include "document/DornelDoc.h"
#include "document/PageTypefaceVisitor.h"
#include "import/html/HtmlSiteFetcher.h"
#include "import/html/WebImportHtml.h"
#include "import/html/WebImportHtmlSiteCrawl.h"
#include "platform/common/ResourceStrings.h"
#include "platform/htmlparse/HtmlPageLayout.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/StringFormat.h"

namespace {
constexpr UINT kSiteFileLoading = 6824;
constexpr UINT kInvalidFont = 3138;
constexpr UINT kCharactersUnsupported = 5932;
constexpr UINT kFontsUnavailable = 5933;
} // namespace

// fileCheck and useTables have no bit here, so AnyContent() is false when nothing but those two is
// set.
unsigned WebImportHtmlProgressDlg::Options::Word() const
{
    unsigned word = 0;
    const std::pair<bool, unsigned> bits[] = {
        {video, HtmlParser::OptionVideo},       {sound, HtmlParser::OptionSound},
        {images, HtmlParser::OptionImages},     {text, HtmlParser::OptionText},
        {applets, HtmlParser::OptionApplets},   {meta, HtmlParser::OptionMeta},
        {hotSpots, HtmlParser::OptionHotSpots}, {forms, HtmlParser::OptionForms},
        {javaScript, HtmlParser::OptionJavaScript}, {serverScript, HtmlParser::OptionServerScript},
        {pdf, HtmlParser::OptionPdf}};
    for (const auto& [on, bit] : bits)
        if (on)
            word |= bit;
    return word;
}

WebImportHtmlProgressDlg::WebImportHtmlProgressDlg(DornelDoc* document, const CString& source, int width, int height,
                                                   int depth, const Options& options, QWidget* parent)
    : ProgressDlg(LoadResString(IDS_TITLE), 0, 100, 1, 100, parent), m_pDocument(document), m_strSource(source),
      m_nWidth(width), m_nHeight(height), m_nDepth(depth), m_bStringMode(false), m_options(options)
{
    EnableIgnore();
}

// The depth of -1 is never read: RunImport() looks at m_nDepth in address mode only.
WebImportHtmlProgressDlg::WebImportHtmlProgressDlg(DornelDoc* document, const CString& base, const CString& html,
                                                   int width, int height, Spread* spread, QWidget* parent)
    : ProgressDlg(LoadResString(IDS_TITLE), 0, 100, 1, 100, parent), m_pDocument(document), m_strSource(base),
      m_strHtml(html), m_nWidth(width), m_nHeight(height), m_nDepth(-1), m_bStringMode(true), m_pSpread(spread)
{
    // Pasted HTML brings its text and pictures, in tables.
    m_options = Options();
    m_options.sound = m_options.video = m_options.applets = m_options.meta = m_options.hotSpots = false;
    m_options.forms = m_options.javaScript = m_options.serverScript = m_options.pdf = false;
    m_options.useTables = true;
    EnableIgnore();
}

WebImportHtmlProgressDlg::~WebImportHtmlProgressDlg() = default;

void WebImportHtmlProgressDlg::SetActionText(const CString& text)
{
    SetAction(text, true);
}

void WebImportHtmlProgressDlg::SetStatusText(const CString& text)
{
    // Long addresses are shortened in the middle to the line's width.
    QLabel* status = findChild<QLabel*>(QString::number(IDC_STATUS));
    // A label that is missing or at most 20 pixels wide gives no useful width, so 360 is taken.
    const int width = status && status->width() > 20 ? status->width() : 360;
    SetStatus(CString(QFontMetrics(font()).elidedText(text.ToQString(), Qt::ElideMiddle, width)), true);
}

void WebImportHtmlProgressDlg::AddProblem(const CString& type, const CString& description)
{
    AddMessage(type, description);
}

void WebImportHtmlProgressDlg::SetProgressRange(int maximum)
{
    // A maximum of 0 becomes 1, so the range is never empty.
    SetRange(0, std::max(1, maximum), 0);
    ShowPercent();
}

void WebImportHtmlProgressDlg::SetProgressPosition(int position)
{
    SetPos(position);
    ShowPercent();
}

void WebImportHtmlProgressDlg::ShowPercent()
{
    CString title;
    title.Format(LoadResString(IDS_TITLE_PERCENT), GetPercent());
    setWindowTitle(title.ToQString());
}

// RunImport() turns away a call made during or after the work, so a repeated step starts nothing.
bool WebImportHtmlProgressDlg::DoStep()
{
    RunImport();
    return false;
}

void WebImportHtmlProgressDlg::RunImport()
{
    // The layout waits in event loops of its own: the work never runs
    // inside itself.
    if (m_bWorking || m_bDone)
        return;
    m_bWorking = true;
    // Without the engine m_pLayout stays null, and both branches pass that null on.
    if (HtmlPageLayout::CanStartEngine())
        m_pLayout = std::make_unique<HtmlPageLayout>();
    if (m_bStringMode) {
        // The pictures pasted HTML shows come from wherever they are, within
        // the limits; local files only for a local base.
        HtmlSiteLinks site;
        site.AddRoot(m_strSource.ToQString());
        // Declared in this order, the engine is destroyed before the fetcher it was given, and the
        // fetcher before its links.
        HtmlSiteFetcher fetcher(site);
        WebImportHtml engine(m_pDocument, this, true, m_pSpread);
        engine.SetPageSource(&fetcher);
        m_pEngine = &engine;
        engine.Initialise(m_nWidth, m_nHeight);
        engine.SetOptions(m_options.Word());
        engine.SetImportWithTables(m_options.useTables);
        engine.SetLayout(m_pLayout.get());
        engine.SetLocation(m_strSource);
        engine.RunFromString(m_strHtml);
        engine.Finish();
        // The engine dies at the end of this block while m_bWorking is still true. Were the
        // pointer left set, a later cancel could call Stop() on a dead object.
        m_pEngine = nullptr;
    } else {
        WebImportHtmlSiteCrawl crawl(m_pDocument, this, m_pLayout.get());
        m_pCrawl = &crawl;
        WebImportHtmlSiteCrawl::Options options;
        options.optionWord = m_options.Word();
        options.useTables = m_options.useTables;
        options.width = m_nWidth;
        options.height = m_nHeight;
        options.depth = std::max(0, m_nDepth);
        // Tried only when fileCheck is set. If it succeeds, nothing is crawled into m_pDocument
        // and its typefaces are not checked.
        const bool opened = m_options.fileCheck && OpenPublishedDocument(crawl);
        if (!opened) {
            crawl.Run(m_strSource.ToQString(), options);
            CheckTypefaces();
        }
        m_pCrawl = nullptr;
    }
    // Comes after both branches, whose engine or crawl was given the bare pointer.
    m_pLayout.reset();
    // Cleared before Finish(), so that a cancel while the problems are listed goes to the base
    // class and is not taken as a request to stop.
    m_bWorking = false;
    m_bDone = true;
    Finish();
}

bool WebImportHtmlProgressDlg::OpenPublishedDocument(WebImportHtmlSiteCrawl& crawl)
{
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("Web Import"));
    const QString path = crawl.FetchPublishedDocument(m_strSource.ToQString(), folder);
    if (path.isEmpty())
        return false;
    SetActionText(LoadResString(kSiteFileLoading));
    CWinApp* application = CWinApp::Get();
    auto* opened = application ? dynamic_cast<DornelDoc*>(application->OpenDocumentFile(CString(path))) : nullptr;
    if (opened)
        opened->SetModifiedFlag(TRUE);
    // The download is a copy: saving goes elsewhere.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

void WebImportHtmlProgressDlg::CheckTypefaces()
{
    if (!m_pDocument)
        return;
    // The text a frame cannot show yet is the page's text all the same.
    PageTypefaceVisitor typefaces(true);
    typefaces.VisitDocument(m_pDocument);
    // Adds one row at most: missing characters are looked at only when no face is missing.
    if (!typefaces.AllAvailable())
        AddProblem(LoadResString(kInvalidFont), LoadResStringWithPlaceholders(kFontsUnavailable));
    else if (!typefaces.NoMissingCharacters())
        AddProblem(LoadResString(kInvalidFont), LoadResStringWithPlaceholders(kCharactersUnsupported));
}

void WebImportHtmlProgressDlg::Finish()
{
    // With messages the dialog stays open, even after a cancel, so that they can be read.
    if (!HasMessages()) {
        EndDialog(m_bCancelled ? IDCANCEL : IDOK);
        return;
    }
    SetAction(LoadResString(IDS_ERRORS), true);
    SetStatus(CString(), true);
    ShowClose(true);
    Expand(true);
    // The list needs room to read: the window may now be resized.
    setSizeGripEnabled(true);
    // Taken after Expand(), so that the window cannot be made smaller than it is with the list
    // open.
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void WebImportHtmlProgressDlg::OnCancel()
{
    if (m_bWorking) {
        // The work returns at its next check; the dialog closes then.
        m_bCancelled = true;
        // At most one of these two pointers is set, and between the branches and Finish() neither
        // is; m_bCancelled alone then records the cancel.
        if (m_pCrawl)
            m_pCrawl->Cancel();
        if (m_pEngine)
            m_pEngine->Stop();
        return;
    }
    m_bCancelled = true;
    ProgressDlg::OnCancel();
}

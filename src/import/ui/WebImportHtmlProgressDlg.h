#pragma once

#include <memory>

#include "dialogs/objects/ProgressDlg.h"
#include "import/html/IWebImportHtmlOwner.h"

class DornelDoc;
class HtmlPageLayout;
class Spread;
class WebImportHtml;
class WebImportHtmlSiteCrawl;

// Runs one HTML import and shows its progress and problems: pasted HTML
// onto the spread in view (string mode), or a page or a site named by the
// user, each page a new page of the site (address mode).
class WebImportHtmlProgressDlg : public ProgressDlg, public IWebImportHtmlOwner
{
    Q_OBJECT
public:
    struct Options
    {
        bool text = true, images = true, sound = true, video = true, applets = true, meta = true,
             hotSpots = true, forms = true, javaScript = true, serverScript = true, pdf = true;
        bool fileCheck = false;
        bool useTables = false;
        // The engine's option word.
        unsigned Word() const;
        bool AnyContent() const { return Word() != 0; }
    };

    enum : UINT
    {
        IDS_TITLE = 3111,
        IDS_TITLE_PERCENT = 3131,
        IDS_ERRORS = 3118,
    };

    // Address mode: the page or site at source, depth 0 for one page.
    WebImportHtmlProgressDlg(DornelDoc* document, const CString& source, int width, int height, int depth,
                             const Options& options, QWidget* parent = nullptr);
    // String mode: the HTML onto the spread, against the base address.
    WebImportHtmlProgressDlg(DornelDoc* document, const CString& base, const CString& html, int width, int height,
                             Spread* spread, QWidget* parent = nullptr);
    ~WebImportHtmlProgressDlg() override;

    bool WasCancelled() const { return m_bCancelled; }
    // The whole import, then the finish; the dialog's first tick runs it.
    void RunImport();

    void SetActionText(const CString& text) override;
    void SetStatusText(const CString& text) override;
    void AddProblem(const CString& type, const CString& description) override;
    void SetProgressRange(int maximum) override;
    void SetProgressPosition(int position) override;

protected:
    bool DoStep() override;
    void OnCancel() override;

private:
    // The site document an upload left beside the source's pages, opened
    // in place of importing them; false when there is none.
    bool OpenPublishedDocument(WebImportHtmlSiteCrawl& crawl);
    // A row when the imported text uses faces this machine lacks, or
    // characters its faces cannot show.
    void CheckTypefaces();
    void Finish();
    void ShowPercent();

    DornelDoc* m_pDocument;
    CString m_strSource;
    CString m_strHtml;
    int m_nWidth;
    int m_nHeight;
    int m_nDepth;
    bool m_bStringMode;
    Spread* m_pSpread = nullptr;
    Options m_options;
    bool m_bCancelled = false;
    bool m_bWorking = false;
    bool m_bDone = false;
    std::unique_ptr<HtmlPageLayout> m_pLayout;
    WebImportHtmlSiteCrawl* m_pCrawl = nullptr;
    WebImportHtml* m_pEngine = nullptr;
};

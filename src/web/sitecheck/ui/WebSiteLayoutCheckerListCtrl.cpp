/*
 * Runs the layout checker over a document and shows its findings as rows. Check stores the options
 * and Refresh builds a new checker from them, runs it and has FillRows turn its warnings into
 * items. Row n stands for warning n of the current checker, and the row methods rely on that, so
 * the rows must not be sorted or removed one by one. A successful FixRow goes through Refresh
 * again, which replaces the checker and every warning it owned.
 */
#include "web/sitecheck/ui/WebSiteLayoutCheckerListCtrl.h"

#include <QHeaderView>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "web/export/checks/LayoutWarning.h"
#include "web/export/checks/WebLayoutChecker.h"
#include "web/sitecheck/ISiteCheckHost.h"

WebSiteLayoutCheckerListCtrl::WebSiteLayoutCheckerListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(ColumnCount);
    setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Status"), QStringLiteral("Problem"),
                     QStringLiteral("Fix")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(ProblemColumn, QHeaderView::Stretch);
}

// Defined here because the unique_ptr needs the complete WebLayoutChecker to delete it, and the
// header just declares that class.
WebSiteLayoutCheckerListCtrl::~WebSiteLayoutCheckerListCtrl() = default;

void WebSiteLayoutCheckerListCtrl::Check(const LayoutCheckOptions& options)
{
    // Kept for later refreshes and for PageName, which takes the document from it.
    m_Options = options;
    Refresh();
}

void WebSiteLayoutCheckerListCtrl::Refresh()
{
    // Findings point into the document: the rows go before the checker
    // that owns them.
    clear();
    m_pChecker.reset();
    if (m_Options.document) {
        m_pChecker = std::make_unique<WebLayoutChecker>(m_Options.document);
        // The font fix asks as the site checker's does.
        m_pChecker->SetFontChooser([](const std::vector<CString>& fonts, std::map<CString, CString>& faces) {
            // The host is looked up when the fix asks for fonts, not when the check runs; with no
            // host the answer is false.
            ISiteCheckHost* host = ISiteCheckHost::Get();
            return host && host->ReplaceFonts(fonts, faces);
        });
        m_pChecker->Run(m_Options);
    }
    // Runs without a document too: the list is then empty, and RowsChanged is still sent.
    FillRows();
}

void WebSiteLayoutCheckerListCtrl::FillRows()
{
    clear();
    for (int i = 0; m_pChecker && i < m_pChecker->GetWarningCount(); ++i) {
        const LayoutWarning& warning = *m_pChecker->GetWarning(i);
        auto* item = new QTreeWidgetItem(this);
        item->setText(PageColumn, PageName(warning).ToQString());
        // The same for each row, because a finding that was mended is gone after the next check.
        item->setText(StatusColumn, QStringLiteral("Not fixed"));
        item->setText(ProblemColumn, warning.GetMessage().ToQString());
        item->setToolTip(ProblemColumn, warning.GetMessage().ToQString());
        item->setText(FixColumn, WebLayoutChecker::CanFix(warning.GetKind()) ? QStringLiteral("Yes")
                                                                            : QStringLiteral("No"));
    }
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
    // Sent after the first row is made current, so a receiver finds both the rows and the
    // selection in place.
    emit RowsChanged();
}

// An object decides the name first, with objects on a master page getting a fixed text and those
// on no page an empty one. A finding with neither object nor page passes the loop without a turn
// and is named "Site".
CString WebSiteLayoutCheckerListCtrl::PageName(const LayoutWarning& warning) const
{
    DornelDoc* document = m_Options.document;
    if (!document)
        return CString();
    if (warning.GetObject()) {
        bool master = false;
        const int index = document->GetPageIndexOfObject(warning.GetObject(), &master);
        if (master)
            return CString(u"Master Page");
        return index >= 0 ? document->GetPageName(index) : CString();
    }
    for (int i = 0; warning.GetPage() && i < document->GetPageCount(); ++i)
        if (Spread* spread = document->GetSpreadOfPage(i))
            for (int p = 0; p < spread->GetPageCount(); ++p)
                if (spread->GetPage(p) == warning.GetPage())
                    return document->GetPageName(i);
    return CString(u"Site");
}

LayoutWarning* WebSiteLayoutCheckerListCtrl::GetRowWarning(int row) const
{
    // The row is checked against the list before the checker is asked, so -1 for no selection
    // gives null.
    return m_pChecker && row >= 0 && row < topLevelItemCount() ? m_pChecker->GetWarning(row) : nullptr;
}

bool WebSiteLayoutCheckerListCtrl::CanFixRow(int row) const
{
    const LayoutWarning* warning = GetRowWarning(row);
    return warning && WebLayoutChecker::CanFix(warning->GetKind());
}

bool WebSiteLayoutCheckerListCtrl::FixRow(int row)
{
    LayoutWarning* warning = GetRowWarning(row);
    // A warning that is not null implies a checker, so m_pChecker needs no test of its own.
    if (!warning || !m_pChecker->FixWarning(warning))
        return false;
    // Destroys the warning just fixed; pointers from GetRowWarning or GetChecker must be fetched
    // again after this.
    Refresh();
    return true;
}

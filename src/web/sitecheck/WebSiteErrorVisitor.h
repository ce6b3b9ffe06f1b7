#pragma once

#include <QtGlobal>

#include <array>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "web/export/checks/SpreadHitBoxes.h"
#include "web/sitecheck/WebSiteChecker.h"

namespace Story {
class CLayout;
}
class DornelDoc;
class Frame;
class StoryNavigator;
class TextObject;
class ECommActionInfo;
class WebSiteErrorHyperlinkVisitor;
class WebPageProperties;
class WebSiteDocPage;
class WebTree;

// What a Full Scan counts as a page's download: the bytes the page and its
// files take when published alone; 0 when it cannot be published. Pages
// over 200 KB (204,800 bytes) are reported.
qint64 PageDownloadBytes(DornelDoc* document, WebTree* node);

// One walk of the document that hands every page, object, story and form
// to the detectors that care about it, then runs the site-wide checks on
// what the walk and the link pass gathered.
class WebSiteErrorVisitor : public Visitor
{
public:
    // One page of the site for the reachability test: a page spread (kind
    // 0) or an HTML page of the site tree (kind 1, number 9999).
    struct PageRecord
    {
        int kind = 0;
        CString fileName;
        int number = 0;
        WebTree* node = nullptr;
        std::vector<int> masters;
    };
    struct AnchorRecord
    {
        CString name;
        int spread = 0;
        bool onMaster = false;
    };

    // The navigator may be null: text is then found through the document.
    WebSiteErrorVisitor(StoryNavigator* navigator, WebSiteChecker* engine);
    ~WebSiteErrorVisitor() override;

    // The whole check; false when external links were due to be tested and
    // no internet connection was found.
    bool Run(DornelDoc* document);

    // Each node also goes to the links' walk while the page walk runs.
    int VisitNode(Tree* node) override;
    int VisitDrawObject(DrawObject* object) override;
    int VisitTextObject(TextObject* object) override;
    int VisitWebFormObject(WebFormObject* form) override;
    int VisitWebFormButtonObject(WebFormButtonObject* button) override;

    int GetPngCount() const { return m_nPngCount; }

private:
    void VisitPageSpread(Spread* spread, int index);
    void TestIndexFile(const CString& fileName, bool inRoot, bool isHome, Spread* spread, WebTree* node);
    void TestDuplicateIds();
    void TestPaypalSandbox(const ECommActionInfo* action);
    void TestUnreachablePages(const WebSiteErrorHyperlinkVisitor& links);
    void TestAnchors(const WebSiteErrorHyperlinkVisitor& links);
    void TestIFrameLinks(const WebSiteErrorHyperlinkVisitor& links);
    void TestRssLinks(const WebSiteErrorHyperlinkVisitor& links);
    void TestLinkOverlaps(const WebSiteErrorHyperlinkVisitor& links);
    void TestBlankLinks(const WebSiteErrorHyperlinkVisitor& links);
    // Stories whose text does not all fit their frames (kind 22).
    void TestUnusedText();
    // Resources whose files changed since they were read (kind 11).
    void TestResources(const WebSiteErrorHyperlinkVisitor& links);
    void TestHyphens();
    void TestPageSizes();
    bool TestExternalLinks(const WebSiteErrorHyperlinkVisitor& links);
    void TestOverlap(DrawObject* object, int activeKind);
    bool IsCovered(DrawObject* object, Spread* spread);
    bool IsEnabled(int kind);
    // The site tree's node of the page spread, from one walk of the tree a
    // scan: a lookup a page would walk the tree each time.
    WebSiteDocPage* SitePageOf(const Spread* spread) const;
    // Whether the spread is one of the document's masters, as
    // Spread::IsMasterSpread answers, from the list taken at the start.
    bool IsMaster(const Spread* spread) const;

    // What the scan asks of an object's type, worked out once a type: every
    // object of one type gives the same answers.
    struct ObjectKind
    {
        bool group = false;
        bool picture = false;
        bool active = false;
        bool marquee = false;
        bool spread = false;
        bool rssFeed = false;
        bool text = false;
        // A frame or a table, which may be HTML text.
        bool htmlBox = false;
        bool webService = false;
    };
    const ObjectKind& KindOf(DrawObject* object);
    // The spread the object stands on; the last answer is kept, since the
    // walk meets a spread's objects one after another.
    Spread* SpreadOf(DrawObject* object);
    // The installed faces a page may use, listed once a scan: listing them
    // asks the font system for every family.
    const std::vector<CString>& UsableFaces();

    StoryNavigator* m_pNavigator;
    WebSiteChecker* m_pEngine;
    // The links' walk of the current scan, and whether the page walk hands
    // it each node it meets.
    std::unique_ptr<WebSiteErrorHyperlinkVisitor> m_pLinks;
    bool m_bHandingNodes = false;
    DornelDoc* m_pDocument = nullptr;
    Spread* m_pCurrentSpread = nullptr;
    int m_nCurrentSpreadNumber = 0;
    int m_nPngCount = 0;
    std::vector<PageRecord> m_PageRecords;
    std::vector<AnchorRecord> m_Anchors;
    std::vector<int> m_UsedMasters;
    // Each spread's objects with an id as the HTML id test reads them
    // (objects placed in HTML text after their text), gathered by the walk.
    std::unordered_map<const Spread*, std::vector<DrawObject*>> m_IdObjects;
    std::vector<TextObject*> m_TextObjects;
    // The frames the walk met that may leave text over, each with its
    // story's layout, noted while the walk holds them.
    std::vector<std::pair<Frame*, Story::CLayout*>> m_FrameLayouts;
    std::unordered_map<const WebPageProperties*, WebSiteDocPage*> m_SitePages;
    std::vector<const Spread*> m_MasterSpreads;
    // The home page's file name, the same for every page a scan tests.
    QString m_IndexFileName;
    // The home page's number, worked out once a scan.
    int m_nHomePage = 0;
    // Each hit-tested spread's drawables with their world boxes, topmost
    // first: the page walk and the link pass ask about the same spreads.
    std::unordered_map<const Spread*, std::shared_ptr<const SpreadHitBoxes::Record>> m_HitBoxes;
    std::unordered_map<const std::type_info*, ObjectKind> m_Kinds;
    std::optional<std::vector<CString>> m_UsableFaces;
    // Each kind's switch, read from the settings once a scan: a scan may
    // report thousands of problems.
    std::array<std::optional<bool>, WebSiteChecker::KindCount> m_Enabled;
    const DrawObject* m_pSpreadAsked = nullptr;
    Spread* m_pSpreadFound = nullptr;
};

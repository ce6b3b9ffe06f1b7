#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "platform/htmlparse/HtmlBoxTable.h"
#include "platform/htmlparse/HtmlParser.h"

class HtmlElementTree;
class IHtmlLayout;
class IHtmlPageSource;
struct GumboInternalNode;

// Loads a page, lays it out and walks its elements in tree order, issuing
// the callbacks of HtmlParser. The page's scripts never run: the tree is
// the markup as written, and the layout engine runs with scripts off.
class ImportHtml : public HtmlParser
{
public:
    ImportHtml();
    ~ImportHtml() override;

    // Releases the layout and the source after a run.
    void Close();
    // Layout size in pixels.
    void Initialise(int width, int height);
    // Tables as tables (true) or their cells as positioned content.
    void SetImportWithTables(bool withTables) { m_withTables = withTables; }
    // Loads and walks one page; negative on failure (GetLastErrorMessage).
    int Navigate(const CString& url);
    // Walks the HTML against the current location.
    int RunFromString(const CString& html);
    void Stop() { m_stopped = true; }
    bool IsStopped() const { return m_stopped; }
    void Destroy();
    bool IsFrameSet() const { return m_frameSet; }
    const CString& GetLastErrorMessage() const { return m_lastError; }
    // The absolute form of a link against the current page: a web address,
    // or a local path for a local page. Other schemes stay as they are.
    CString CreatePathFromUrl(const CString& url) const;
    HtmlTableHandle GetCurrentTableHandle() const;

    // Not owned. Without a layout every box is empty; without a source
    // only local files are read.
    void SetLayout(IHtmlLayout* layout);
    void SetPageSource(IHtmlPageSource* source) { m_source = source; }
    // The boxes for the next run instead of the layout's (used once).
    void SetBoxTable(const HtmlBoxTable& table) { m_fixedBoxes = table; }

    // The walk's whole work for one page's bytes.
    int Run(const QByteArray& html);

protected:
    // Where pages and resources come from this run: the source set, or the
    // local files.
    IHtmlPageSource* PageSource();

private:
    struct TableState;

    void WalkHead(const GumboInternalNode* head);
    void WalkBody(const GumboInternalNode* body);
    void Walk(const GumboInternalNode* node, int depth);
    void WalkChildren(const GumboInternalNode* node, int depth);
    void WalkText(const GumboInternalNode* node, int child);
    void WalkElement(const GumboInternalNode* node, int depth);
    void WalkTable(const GumboInternalNode* table, int depth);
    void WalkRow(const GumboInternalNode* row, int depth);
    void WalkMap(const GumboInternalNode* map);
    void WalkForm(const GumboInternalNode* node, int depth);
    void WalkSelect(const GumboInternalNode* select);
    void WalkFrameset(const GumboInternalNode* frameset, int depth);
    void WalkMedia(const GumboInternalNode* node);
    void WalkImage(const GumboInternalNode* node);
    void WalkScript(const GumboInternalNode* node, bool inHead);

    void EnsureTextFrame();
    void EndTextFrame();
    void ParagraphBreak(const GumboInternalNode* block);
    void Progress();

    CRect BoxOf(const GumboInternalNode* node) const;
    const HtmlBox* StyleOf(const GumboInternalNode* node) const;
    HtmlTextStyle TextStyleOf(const GumboInternalNode* parent) const;
    bool IsHidden(const GumboInternalNode* node) const;
    bool IsPositioned(const GumboInternalNode* node) const;
    CString Absolute(const QString& address) const;
    bool InTable() const { return !m_tables.empty() && m_tables.back().inCell; }

    IHtmlLayout* m_layout = nullptr;
    IHtmlPageSource* m_source = nullptr;
    std::unique_ptr<IHtmlPageSource> m_localSource;
    std::optional<HtmlBoxTable> m_fixedBoxes;

    int m_width = 800;
    int m_height = 600;
    bool m_withTables = false;
    bool m_stopped = false;
    bool m_frameSet = false;
    CString m_lastError;

    // State of one run.
    const HtmlElementTree* m_tree = nullptr;
    HtmlBoxTable m_boxes;
    struct TableState
    {
        HtmlTableHandle handle = nullptr;
        bool inCell = false;
    };
    std::vector<TableState> m_tables;
    bool m_frameOpen = false;
    bool m_textSinceBreak = false;
    bool m_inPre = false;
    bool m_inForm = false;
    int m_textAreaDepth = 0;
    int m_walked = 0;
    int m_lastPercent = -1;
    QHash<QString, CRect> m_mapImages;  // map name to the box of the picture using it
};

/*
 * Parses an HTML page and reports it as a series of callbacks: page, outer comments, head, then
 * body or frameset. Navigate fetches the bytes through a page source and RunFromString takes them
 * from its caller; both end in Run, which gets the boxes from a fixed table, the layout or
 * neither. During the walk, StyleOf joins a parsed node to its box by the node's number, and the
 * other lookups build on it. They work without boxes too, falling back on the markup or on
 * defaults. The parsed tree lives only as long as Run.
 */
#include "platform/htmlparse/ImportHtml.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <gumbo.h>

#include <algorithm>
#include <cmath>

#include "platform/htmlparse/HtmlElementTree.h"
#include "platform/htmlparse/HtmlLocalPageSource.h"
#include "platform/htmlparse/IHtmlLayout.h"

ImportHtml::ImportHtml() = default;

ImportHtml::~ImportHtml()
{
    Close();
}

// The layout and the given source are not deleted, only forgotten. Dropping the local source also
// drops its folder, so the next page read sets a new one.
void ImportHtml::Close()
{
    m_layout = nullptr;
    m_source = nullptr;
    m_localSource.reset();
}

void ImportHtml::Destroy()
{
    m_tables.clear();
    m_frameOpen = false;
}

void ImportHtml::Initialise(int width, int height)
{
    m_width = std::clamp(width, 1, 100000);
    m_height = std::clamp(height, 1, 100000);
}

void ImportHtml::SetLayout(IHtmlLayout* layout)
{
    m_layout = layout;
    SetBrowserVersion(layout ? layout->MajorVersion() : 0);
}

HtmlTableHandle ImportHtml::GetCurrentTableHandle() const
{
    // Null can also mean that a table is open but CreateTable declined it.
    return m_tables.empty() ? nullptr : m_tables.back().handle;
}

IHtmlPageSource* ImportHtml::PageSource()
{
    if (m_source)
        return m_source;
    // Kept between pages, so resources stay bound to the folder of the first one.
    if (!m_localSource)
        m_localSource = std::make_unique<HtmlLocalPageSource>();
    return m_localSource.get();
}

int ImportHtml::Navigate(const CString& url)
{
    IHtmlPageSource* source = PageSource();
    QByteArray bytes;
    QString finalAddress, error;
    if (!source->FetchPage(url.ToQString(), bytes, finalAddress, error)) {
        m_lastError = CString(error);
        return -1;
    }
    // Set before Run, because the layout and the links resolve against the address after
    // redirects.
    SetLocation(CString(finalAddress));
    return Run(bytes);
}

// The location stays as last set and serves as the base for links.
int ImportHtml::RunFromString(const CString& html)
{
    return Run(html.ToQString().toUtf8());
}

CString ImportHtml::CreatePathFromUrl(const CString& url) const
{
    QString text = url.ToQString().trimmed();
    if (text.isEmpty())
        return CString();
    QString base = GetLocation().ToQString();
    QUrl link(text);
    bool localBase = !base.contains(u"://") || base.startsWith(u"file:", Qt::CaseInsensitive);
    // Other schemes (mailto, javascript, data) are not places to resolve; a
    // file address is a path only for a local page.
    if (!link.scheme().isEmpty() && link.scheme().size() > 1)
        return link.isLocalFile() && localBase ? CString(link.toLocalFile()) : CString(text);
    if (base.isEmpty())
        return CString(text);
    if (localBase) {
        QString basePath = HtmlLocalPageSource::LocalPath(base);
        if (basePath.isEmpty())
            basePath = base;
        // From /docs/a/index.html the link ../img/x.png gives /docs/img/x.png. A query or fragment
        // is lost in toLocalFile.
        QUrl resolved = QUrl::fromLocalFile(basePath).resolved(link);
        return CString(resolved.toLocalFile());
    }
    return CString(QUrl(base).resolved(link).toString());
}

CString ImportHtml::Absolute(const QString& address) const
{
    return CreatePathFromUrl(CString(address));
}

int ImportHtml::Run(const QByteArray& html)
{
    m_stopped = false;
    m_frameSet = false;
    m_lastError.Empty();
    m_tables.clear();
    m_frameOpen = false;
    m_textSinceBreak = false;
    m_inPre = false;
    m_inForm = false;
    m_textAreaDepth = 0;
    m_walked = 0;
    // No percentage equals -1, so the first Progress call always reports.
    m_lastPercent = -1;
    m_mapImages.clear();

    HtmlElementTree tree(html);
    if (!tree.Root()) {
        m_lastError = u"The page could not be read.";
        return -1;
    }
    // Points to a local, so it is cleared before Run returns.
    m_tree = &tree;
    OnReadyState(2);
    if (m_fixedBoxes) {
        m_boxes = *m_fixedBoxes;
        // Good for one run: the next one lays its own page out.
        m_fixedBoxes.reset();
    } else if (m_layout) {
        IHtmlPageSource* source = PageSource();
        // The numbers written into this HTML are those IndexOf returns for the nodes. An empty
        // table does not end the run.
        m_boxes = m_layout->Layout(tree.NumberedHtml(), GetLocation().ToQString(), m_width, m_height, source);
    } else {
        // Drops the boxes of the run before, whose numbers belong to another tree.
        m_boxes = HtmlBoxTable();
    }
    OnReadyState(3);
    SetProgressRange(100);

    const GumboNode* root = tree.Root();
    const GumboNode* head = nullptr;
    const GumboNode* body = nullptr;
    const GumboVector& children = root->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (child->type != GUMBO_NODE_ELEMENT)
            continue;
        if (child->v.element.tag == GUMBO_TAG_HEAD)
            head = child;
        else if (child->v.element.tag == GUMBO_TAG_BODY || child->v.element.tag == GUMBO_TAG_FRAMESET)
            body = child;
    }
    // Comments outside the body (a generator's mark) belong to the page too.
    auto comments = [this](const GumboVector& nodes) {
        for (unsigned i = 0; i < nodes.length; ++i) {
            auto* child = static_cast<const GumboNode*>(nodes.data[i]);
            if (child->type == GUMBO_NODE_COMMENT)
                CreateComment(CString(QString::fromUtf8(child->v.text.text)));
        }
    };
    const GumboNode* document = tree.Document();

    // Title and page.
    QString title;
    if (head) {
        const GumboVector& headChildren = head->v.element.children;
        for (unsigned i = 0; i < headChildren.length; ++i) {
            auto* child = static_cast<const GumboNode*>(headChildren.data[i]);
            if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_TITLE) {
                title = HtmlElementTree::InnerText(child).simplified();
                break;
            }
        }
    }
    CSize pageSize = m_boxes.PageSize();
    // Never smaller than the size given: 800 wide with a layout of 1200 gives 1200, with one of
    // 600 it stays 800.
    CRect pageBox(0, 0, std::max<LONG>(m_width, pageSize.cx), std::max<LONG>(m_height, pageSize.cy));
    COLORREF background = 0xFFFFFF;
    QString picture;
    QString bodyCode;
    if (body) {
        // The body's colour wins over the root's. The bgcolor attribute is used when neither has
        // one, as without a layout.
        const HtmlBox* style = StyleOf(body);
        const HtmlBox* rootStyle = StyleOf(root);
        if (style && style->hasBackground)
            background = style->background;
        else if (rootStyle && rootStyle->hasBackground)
            background = rootStyle->background;
        else {
            QColor colour = QColor::fromString(HtmlElementTree::Attribute(body, "bgcolor").trimmed());
            // COLORREF keeps red in the low byte: #ff8000 becomes 0x0080FF. An unreadable colour
            // leaves the page white.
            if (colour.isValid())
                background = COLORREF(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
        }
        if (style && !style->backgroundImage.isEmpty())
            picture = style->backgroundImage;
        else if (HtmlElementTree::HasAttribute(body, "background"))
            picture = HtmlElementTree::Attribute(body, "background").trimmed();
        if (!picture.isEmpty())
            picture = Absolute(picture).ToQString();
        // Event handlers of the body are script: kept only under the option.
        if (HasOption(OptionJavaScript)) {
            const GumboVector& attributes = body->v.element.attributes;
            for (unsigned i = 0; i < attributes.length; ++i) {
                auto* attribute = static_cast<const GumboAttribute*>(attributes.data[i]);
                QString name = QString::fromUtf8(attribute->name);
                static const QRegularExpression kHandler(QStringLiteral("^on[a-z]+$"));
                if (!kHandler.match(name).hasMatch())
                    continue;
                QString value = QString::fromUtf8(attribute->value);
                // The ampersand goes first; otherwise the one that a replaced quote brings in
                // would be escaped again.
                value.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;"));
                bodyCode += (bodyCode.isEmpty() ? QString() : QStringLiteral(" ")) + name + QStringLiteral("=\"") + value + u'"';
            }
        }
    }
    CreatePage(pageBox, CString(title), background, CString(picture), CString(bodyCode));
    comments(document->v.document.children);
    comments(children);

    if (head)
        WalkHead(head);
    if (body && !m_stopped) {
        if (body->v.element.tag == GUMBO_TAG_FRAMESET) {
            m_frameSet = true;
            WalkFrameset(body, 0);
        } else {
            WalkBody(body);
        }
    }
    EndTextFrame();
    // A run stopped inside tables still closes them, innermost first.
    while (!m_tables.empty()) {
        HtmlTableHandle handle = m_tables.back().handle;
        // Popped before the call, so that GetCurrentTableHandle gives the enclosing table inside
        // CloseTable.
        m_tables.pop_back();
        if (handle)
            CloseTable(handle);
    }
    // Progress stops at 99, so 100 marks the end, also of a stopped run.
    SetProgress(100);
    OnReadyState(4);
    m_tree = nullptr;
    return m_stopped ? -2 : 0;
}

void ImportHtml::Progress()
{
    ++m_walked;
    // With 300 elements the first two calls give 0 and the third 1; only a change is reported. The
    // lower bound of 1 avoids a division by zero.
    int total = std::max(1, m_tree ? m_tree->ElementCount() : 1);
    int percent = std::min(99, m_walked * 100 / total);
    if (percent != m_lastPercent) {
        m_lastPercent = percent;
        SetProgress(percent);
    }
}

CRect ImportHtml::BoxOf(const GumboNode* node) const
{
    const HtmlBox* box = StyleOf(node);
    return box ? box->box : CRect();
}

const HtmlBox* ImportHtml::StyleOf(const GumboNode* node) const
{
    return m_tree ? m_boxes.Element(m_tree->IndexOf(node)) : nullptr;
}

bool ImportHtml::IsHidden(const GumboNode* node) const
{
    const HtmlBox* box = StyleOf(node);
    // The attribute hides the node even without a layout.
    return (box && box->hidden) || HtmlElementTree::HasAttribute(node, "hidden");
}

bool ImportHtml::IsPositioned(const GumboNode* node) const
{
    const HtmlBox* box = StyleOf(node);
    return box && box->positioned;
}

HtmlTextStyle ImportHtml::TextStyleOf(const GumboNode* parent) const
{
    HtmlTextStyle style;
    const HtmlBox* box = StyleOf(parent);
    if (!box) {
        // Without a layout the markup's own emphasis still counts.
        for (const GumboNode* node = parent; node && node->type == GUMBO_NODE_ELEMENT; node = node->parent) {
            GumboTag tag = node->v.element.tag;
            // Relies on gumbo numbering h1 to h6 in a row.
            if (tag == GUMBO_TAG_B || tag == GUMBO_TAG_STRONG || (tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6)
                || tag == GUMBO_TAG_TH)
                style.style1 = 1;
            if (tag == GUMBO_TAG_I || tag == GUMBO_TAG_EM || tag == GUMBO_TAG_CITE)
                style.style2 = 1;
            if (tag == GUMBO_TAG_U || tag == GUMBO_TAG_A)
                style.underline = 1;
        }
        // The rest keeps its defaults; size 240 is 12 pt, what 16 px gives below.
        return style;
    }
    style.face = CString(box->face);
    // Weights from 600 up count as bold: 500 gives 0, 700 gives 1.
    style.style1 = box->weight >= 600 ? 1 : 0;
    style.style2 = box->italic ? 1 : 0;
    style.underline = box->underline ? 1 : 0;
    style.hasBackground = box->hasBackground;
    // Pixels to twentieths of a point: 1 px is 0.75 pt.
    style.size = int(std::lround(box->sizePx * 15.0));
    style.spacing = int(std::lround(box->letterSpacing));
    style.colour = box->colour;
    style.background = box->background;
    // Text alignment of the nearest box that has an entry.
    switch (box->textAlign) {
    // The measuring script numbers left 1, centre 2, right 3 and justify 4; here right becomes 1
    // and justify 3. Left and unknown values end as 0.
    case 3: style.alignment = 1; break;
    case 2: style.alignment = 2; break;
    case 4: style.alignment = 3; break;
    default: style.alignment = 0;
    }
    return style;
}

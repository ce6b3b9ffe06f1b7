// The walk over one page's element tree, in tree order.
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <gumbo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/htmlparse/HtmlElementTree.h"
#include "platform/htmlparse/HtmlNodes.h"
#include "platform/htmlparse/ImportHtml.h"

namespace
{
// The kind code of an object element: 0 a media player's file, 1 a Flash
// movie, 5 a Flash movie of a video service's player (its movie a "v/" or
// "watch?v=" address), -1 anything else.
int ObjectKind(const GumboNode* node, const std::vector<CString>& names, const std::vector<CString>& values)
{
    // Either the MIME type or the class id is enough to recognise the object; both are compared in
    // lower case.
    const QString type = HtmlElementTree::Attribute(node, "type").trimmed().toLower();
    const QString classId = HtmlElementTree::Attribute(node, "classid").trimmed().toLower();
    const bool flash = type == u"application/x-shockwave-flash"
                       || classId == u"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000";
    if (flash) {
        QString movie;
        // A "movie" parameter replaces whatever was found, while "data" counts only as long as
        // nothing has been. WalkMedia puts the data address first, so a movie parameter still
        // overrides it.
        for (size_t i = 0; i < names.size() && i < values.size(); ++i)
            if (names[i].ToQString().compare(u"movie", Qt::CaseInsensitive) == 0
                || (movie.isEmpty() && names[i].ToQString() == u"data"))
                movie = values[i].ToQString();
        // A path of "/v/abc" gives 5, "/watch?v=abc" gives 5 and "/banner.swf" gives 1.
        const QString path = QUrl(movie).path();
        return path.startsWith(u"/v/") || (path == u"/watch" && movie.contains(u"?v=")) ? 5 : 1;
    }
    if (classId == u"clsid:6bf52a52-394a-11d3-b153-00c04f79faa6" || classId == u"clsid:22d6f312-b0f6-11d0-94ab-0080c74c7e95"
        || type == u"application/x-mplayer2" || type.startsWith(u"audio/") || type.startsWith(u"video/"))
        return 0;
    return -1;
}

// Deeper markup is left out, as browsers stop nesting near this depth; it
// also bounds the walk's own stack.
constexpr int kMaxDepth = 400;

using Tree = HtmlElementTree;
using namespace HtmlNodes;

// Tells which elements start and end a paragraph in WalkElement. List items and tables are absent
// because WalkElement handles them before it asks.
bool IsBlock(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_P: case GUMBO_TAG_DIV: case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3:
    case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6: case GUMBO_TAG_BLOCKQUOTE: case GUMBO_TAG_PRE:
    case GUMBO_TAG_UL: case GUMBO_TAG_OL: case GUMBO_TAG_DL: case GUMBO_TAG_DT: case GUMBO_TAG_DD:
    case GUMBO_TAG_HR: case GUMBO_TAG_ADDRESS: case GUMBO_TAG_CENTER: case GUMBO_TAG_SECTION:
    case GUMBO_TAG_ARTICLE: case GUMBO_TAG_HEADER: case GUMBO_TAG_FOOTER: case GUMBO_TAG_NAV:
    case GUMBO_TAG_MAIN: case GUMBO_TAG_ASIDE: case GUMBO_TAG_FIGURE: case GUMBO_TAG_FIGCAPTION:
    case GUMBO_TAG_FIELDSET: case GUMBO_TAG_CAPTION: case GUMBO_TAG_MENU: case GUMBO_TAG_DIR:
        return true;
    default:
        return false;
    }
}

// Turns each run of white space into one space, also at the ends, where it may separate a word
// from a neighbouring inline element: "a \n b" becomes "a b". No-break spaces are not in the set
// and survive.
QString Collapsed(const QString& text)
{
    static const QRegularExpression kSpace(QStringLiteral("[ \\t\\r\\n\\f]+"));
    QString out = text;
    out.replace(kSpace, QStringLiteral(" "));
    return out;
}

// Accepts a leading minus, so "-12px" gives -12. Digits too many for an int give the fallback, and
// other values are held to a million either way, which leaves room to add them to a picture's
// corner in WalkMap.
int Number(const QString& text, int fallback = 0)
{
    bool ok = false;
    QString digits = text.trimmed();
    qsizetype end = 0;
    while (end < digits.size() && (digits[end].isDigit() || (end == 0 && digits[end] == u'-')))
        ++end;
    int value = digits.left(end).toInt(&ok);
    return ok ? std::clamp(value, -1000000, 1000000) : fallback;
}

// Horizontal 0 none, 1 left, 2 right; vertical 0 bottom, 1 middle, 2 top.
void ImageAlignment(const QString& align, int& horizontal, int& vertical)
{
    QString value = align.trimmed().toLower();
    // The two results are independent: "left" leaves the vertical code at 0, and unlisted text
    // gives 0 for both.
    horizontal = value == u"left" ? 1 : value == u"right" ? 2 : 0;
    vertical = (value == u"middle" || value == u"absmiddle" || value == u"center") ? 1
             : (value == u"top" || value == u"texttop") ? 2 : 0;
}

} // namespace

// Looks only at the head's direct children; titles, styles and links produce no callback here.
void ImportHtml::WalkHead(const GumboNode* head)
{
    SetScope(ScopeHead, true);
    for (unsigned i = 0; i < ChildCount(head) && !m_stopped; ++i) {
        const GumboNode* child = Child(head, i);
        if (child->type == GUMBO_NODE_COMMENT) {
            CreateComment(CString(QString::fromUtf8(child->v.text.text)));
            continue;
        }
        if (child->type != GUMBO_NODE_ELEMENT)
            continue;
        switch (child->v.element.tag) {
        case GUMBO_TAG_META: {
            QString name = Tree::Attribute(child, "name");
            // A meta with http-equiv is reported under that name. One with neither, such as a
            // plain charset declaration, is dropped.
            if (name.isEmpty())
                name = Tree::Attribute(child, "http-equiv");
            if (!name.isEmpty())
                CreateMeta(CString(name), CString(Tree::Attribute(child, "content")));
            break;
        }
        case GUMBO_TAG_SCRIPT:
            WalkScript(child, true);
            break;
        case GUMBO_TAG_BGSOUND:
            WalkMedia(child);
            break;
        default:
            break;
        }
    }
    SetScope(ScopeHead, false);
}

// Makes two passes. The first collects the pictures that use maps, since a map may stand before
// its picture in the markup; the second issues the callbacks.
void ImportHtml::WalkBody(const GumboNode* body)
{
    // Pictures a map belongs to, so that its areas land on the picture.
    std::vector<const GumboNode*> stack{body};
    // An explicit stack replaces recursion, so deeply nested markup doesn't use up the call stack
    // in this pass, which has no depth limit.
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (IsElement(node, GUMBO_TAG_IMG) || IsElement(node, GUMBO_TAG_INPUT)) {
            QString map = Tree::Attribute(node, "usemap").trimmed();
            if (map.startsWith(u'#'))
                map.remove(0, 1);
            // The first picture using a map decides where its areas land. Names are stored in
            // lower case, as WalkMap looks them up.
            if (!map.isEmpty() && !m_mapImages.contains(map.toLower()))
                m_mapImages.insert(map.toLower(), BoxOf(node));
        }
        // Pushed last to first, so that nodes come off the stack in document order; "first
        // picture" depends on it.
        for (unsigned i = ChildCount(node); i > 0; --i)
            stack.push_back(Child(node, i - 1));
    }
    WalkChildren(body, 1);
}

void ImportHtml::WalkChildren(const GumboNode* node, int depth)
{
    unsigned count = ChildCount(node);
    for (unsigned i = 0; i < count && !m_stopped; ++i) {
        const GumboNode* child = Child(node, i);
        // White space between elements matters only in preformatted text. Elsewhere such a node
        // goes to Walk, which ignores it. Text is passed with its child index, because its box is
        // found by parent and position.
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_CDATA
            || (child->type == GUMBO_NODE_WHITESPACE && m_inPre))
            WalkText(child, int(i));
        else
            Walk(child, depth + 1);
    }
}

void ImportHtml::Walk(const GumboNode* node, int depth)
{
    // Content below the limit is dropped silently and the walk goes on with the siblings.
    if (depth > kMaxDepth || m_stopped)
        return;
    if (node->type == GUMBO_NODE_COMMENT) {
        CreateComment(CString(QString::fromUtf8(node->v.text.text)));
        return;
    }
    if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
        Progress();
        WalkElement(node, depth);
    }
}

// Sends text to one of three places: a text area, a table cell, or the current text frame, which
// is opened if needed. The order of the tests matters, as a text area may stand in a cell.
void ImportHtml::WalkText(const GumboNode* node, int child)
{
    QString text = QString::fromUtf8(node->v.text.text);
    if (!m_inPre)
        text = Collapsed(text);
    if (text.isEmpty())
        return;
    const GumboNode* parent = node->parent;
    CRect box = m_tree ? m_boxes.Text(m_tree->IndexOf(parent), child) : CRect();
    HtmlTextStyle style = TextStyleOf(parent);
    if (m_textAreaDepth > 0) {
        CreateText(box, CString(text), style);
        return;
    }
    if (InTable()) {
        CreateTableText(m_tables.back().handle, box, CString(text), style);
        return;
    }
    // A lone space between blocks must not open a frame that would hold nothing else.
    if (text == u" " && !m_frameOpen)
        return;
    EnsureTextFrame();
    CreateText(box, CString(text), style);
    // Lets the next ParagraphBreak know there is content to end.
    m_textSinceBreak = true;
}

// Frames are opened only when content arrives, so empty elements leave no empty frames. Inside a
// cell this does nothing.
void ImportHtml::EnsureTextFrame()
{
    if (!m_frameOpen && !InTable()) {
        CreateTextFrame();
        m_frameOpen = true;
        m_textSinceBreak = false;
    }
}

// May be called at any time; without an open frame it does nothing, which keeps the opening and
// closing calls paired.
void ImportHtml::EndTextFrame()
{
    if (m_frameOpen) {
        CloseTextFrame();
        m_frameOpen = false;
        m_textSinceBreak = false;
    }
}

void ImportHtml::ParagraphBreak(const GumboNode* block)
{
    // Prevents double breaks: in <div><p>a</p></div> the end of the paragraph issues one and the
    // end of the div finds nothing new.
    if (!m_textSinceBreak)
        return;
    // A block at left 10, top 20, right 110, bottom 60 gives the break (10, 60, 10, 60). The final
    // argument is false here and true for a br element.
    CRect box = BoxOf(block);
    // The break sits at the end of the block: a line of no width below it.
    CreateBreak(box.IsRectEmpty() ? CRect() : CRect(box.left, box.bottom, box.left, box.bottom), false);
    m_textSinceBreak = false;
}

// Elements with callbacks of their own are handled in the switch and return. Those that break out
// of it, along with all the others, share the general path at the end, which walks the children
// with paragraph breaks or a separate frame around them.
void ImportHtml::WalkElement(const GumboNode* node, int depth)
{
    GumboTag tag = node->v.element.tag;
    // Comes before the hidden test, so a script is reported even when its element isn't displayed.
    if (tag == GUMBO_TAG_SCRIPT) {
        WalkScript(node, false);
        return;
    }
    if (tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_TEMPLATE || tag == GUMBO_TAG_HEAD || tag == GUMBO_TAG_TITLE)
        return;
    // Inputs pass because a hidden field still belongs to its form; WalkForm decides about them.
    if (IsHidden(node) && tag != GUMBO_TAG_INPUT)
        return;
    switch (tag) {
    case GUMBO_TAG_BR:
        if (InTable())
            return;
        EnsureTextFrame();
        CreateBreak(BoxOf(node), true);
        return;
    case GUMBO_TAG_IMG:
        WalkImage(node);
        return;
    case GUMBO_TAG_MAP:
        WalkMap(node);
        return;
    case GUMBO_TAG_TABLE:
        WalkTable(node, depth);
        return;
    case GUMBO_TAG_FORM:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_BUTTON:
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_LABEL:
        WalkForm(node, depth);
        return;
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_APPLET:
    case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_VIDEO:
    case GUMBO_TAG_BGSOUND:
    case GUMBO_TAG_IFRAME:
        WalkMedia(node);
        return;
    case GUMBO_TAG_FRAMESET:
        WalkFrameset(node, depth);
        return;
    case GUMBO_TAG_A: {
        QString address = Tree::Attribute(node, "href").trimmed();
        QString name = Tree::Attribute(node, "name");
        QString id = Tree::Attribute(node, "id");
        // An anchor with no address, name or id is only a wrapper, and its content is walked like
        // that of any other element.
        if (address.isEmpty() && name.isEmpty() && id.isEmpty())
            break;
        if (!InTable())
            EnsureTextFrame();
        CreateAnchor(address.isEmpty() ? CString() : Absolute(address), CString(name), CString(id),
                     CString(Tree::Attribute(node, "onmouseover")));
        WalkChildren(node, depth);
        CloseAnchor();
        return;
    }
    case GUMBO_TAG_LI: {
        // In a cell a list item is ordinary content, as items need a text frame.
        if (InTable())
            break;
        const GumboNode* list = node->parent;
        bool ordered = list && IsElement(list, GUMBO_TAG_OL);
        EnsureTextFrame();
        // Ends the text before the item, if there is any.
        ParagraphBreak(node);
        CreateListItem(BoxOf(node), CString(Tree::Attribute(node, "type")), ordered);
        // The item itself separates the text, so the flag is cleared here and again after closing;
        // otherwise the next block would add a break right at the item's edge.
        m_textSinceBreak = false;
        WalkChildren(node, depth);
        CloseListItem();
        m_textSinceBreak = false;
        return;
    }
    default:
        break;
    }

    bool block = IsBlock(tag);
    // Inside a cell the position is ignored, because the content has to stay with the table.
    bool positioned = IsPositioned(node) && !InTable();
    bool pre = tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_LISTING || tag == GUMBO_TAG_PLAINTEXT;
    // Positioned content is a frame of its own.
    if (positioned)
        EndTextFrame();
    else if (block && m_frameOpen)
        ParagraphBreak(node);
    // Preformatting is inherited by everything inside and restored afterwards, so text after the
    // element collapses again.
    bool wasPre = m_inPre;
    m_inPre = m_inPre || pre;
    WalkChildren(node, depth);
    m_inPre = wasPre;
    // Mirrors the steps before the children: what follows a positioned element starts a new frame,
    // and what follows a block starts a new paragraph.
    if (positioned)
        EndTextFrame();
    else if (block && m_frameOpen)
        ParagraphBreak(node);
}

// A picture goes to the table callback in a cell, into the text frame when it flows with the text,
// or out on its own when positioned. Without an address it is skipped.
void ImportHtml::WalkImage(const GumboNode* node)
{
    QString source = Tree::Attribute(node, "src").trimmed();
    if (source.isEmpty())
        return;
    int horizontal = 0, vertical = 0;
    ImageAlignment(Tree::Attribute(node, "align"), horizontal, vertical);
    CRect box = BoxOf(node);
    bool positioned = IsPositioned(node);
    if (InTable()) {
        CreateTableImage(m_tables.back().handle, box, Absolute(source), CString(Tree::Attribute(node, "alt")),
                         CString(Tree::Attribute(node, "title")), horizontal, vertical, positioned);
        return;
    }
    // A positioned picture neither opens a frame nor counts as paragraph content, since it doesn't
    // stand in the line.
    if (!positioned)
        EnsureTextFrame();
    CreateImage(box, Absolute(source), CString(Tree::Attribute(node, "alt")), CString(Tree::Attribute(node, "title")),
                CString(Tree::Attribute(node, "name")), CString(Tree::Attribute(node, "id")), horizontal, vertical,
                positioned, CString(Tree::Attribute(node, "onmouseover")));
    if (!positioned)
        m_textSinceBreak = true;
}

// Reports each linked area as a polygon in page coordinates, whatever its shape. It relies on
// WalkBody having filled m_mapImages first.
void ImportHtml::WalkMap(const GumboNode* map)
{
    QString name = Tree::Attribute(map, "name");
    if (name.isEmpty())
        name = Tree::Attribute(map, "id");
    CRect picture = m_mapImages.value(name.toLower());
    std::vector<const GumboNode*> stack{map};
    bool any = false;
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (IsElement(node, GUMBO_TAG_AREA)) {
            // An area without an address leads nowhere and makes no hot spot.
            QString href = Tree::Attribute(node, "href").trimmed();
            if (href.isEmpty())
                continue;
            QString shape = Tree::Attribute(node, "shape").trimmed().toLower();
            std::vector<int> c;
            static const QRegularExpression kSeparators(QStringLiteral("[,\\s]+"));
            // Commas and white space both separate, so "10, 20 30" gives three numbers.
            for (const QString& part : Tree::Attribute(node, "coords").split(kSeparators, Qt::SkipEmptyParts))
                c.push_back(Number(part));
            std::vector<CPoint> points;
            // Area coordinates count from the picture's top left corner.
            auto at = [&](int x, int y) { points.emplace_back(picture.left + x, picture.top + y); };
            if ((shape == u"circle" || shape == u"circ") && c.size() >= 3) {
                // A circle as the polygon of sixteen points on it.
                int radius = std::abs(c[2]);
                // For "50,50,20" the first point is (70, 50), the third (64, 64) and the fifth
                // (50, 70).
                for (int k = 0; k < 16; ++k) {
                    double angle = k * 2 * std::numbers::pi / 16;
                    at(c[0] + int(std::lround(radius * std::cos(angle))),
                       c[1] + int(std::lround(radius * std::sin(angle))));
                }
            } else if ((shape == u"poly" || shape == u"polygon") && c.size() >= 2) {
                // Takes whole pairs and drops an odd last number: "1,2,3,4,5" gives (1, 2) and (3,
                // 4).
                for (size_t k = 0; k + 1 < c.size(); k += 2)
                    at(c[k], c[k + 1]);
            } else if (c.size() >= 4) {
                // Every other shape with four numbers is a rectangle: "10,20,110,60" gives (10,
                // 20), (110, 20), (110, 60), (10, 60).
                at(c[0], c[1]);
                at(c[2], c[1]);
                at(c[2], c[3]);
                at(c[0], c[3]);
            } else {
                // Too few numbers for a shape: the pairs there are get passed on, possibly none at
                // all.
                for (size_t k = 0; k + 1 < c.size(); k += 2)
                    at(c[k], c[k + 1]);
            }
            CreateHotSpot(Absolute(href), points);
            any = true;
            continue;
        }
        for (unsigned i = ChildCount(node); i > 0; --i)
            stack.push_back(Child(node, i - 1));
    }
    // One closing call covers all the hot spots, and a map that produced none stays unreported.
    if (any)
        CloseMap();
}

void ImportHtml::WalkScript(const GumboNode* node, bool inHead)
{
    QString type = Tree::Attribute(node, "type");
    if (type.isEmpty())
        type = Tree::Attribute(node, "language");
    QString source = Tree::Attribute(node, "src").trimmed();
    // For a head script, address and text together decide whether it was seen before. Body scripts
    // skip that test, because their place in the page matters.
    QString text = Tree::InnerText(node);
    // A script every page of a site repeats is imported once.
    if (inHead && !IsFirstOccurrence(CString(source + u'\n' + text)))
        return;
    CreateScript(CString(type), source.isEmpty() ? CString() : Absolute(source), CString(text), inHead, BoxOf(node));
}

// Each kind ends the open text frame before its callback. Embeds, sounds and videos share the last
// part, which needs an address.
void ImportHtml::WalkMedia(const GumboNode* node)
{
    GumboTag tag = node->v.element.tag;
    CRect box = BoxOf(node);
    QString source = Tree::Attribute(node, "src").trimmed();
    if (tag == GUMBO_TAG_IFRAME) {
        EndTextFrame();
        CreateInlineFrame(box, source.isEmpty() ? CString() : Absolute(source),
                          CString(Tree::Attribute(node, "scrolling")));
        return;
    }
    if (tag == GUMBO_TAG_APPLET) {
        EndTextFrame();
        QString codeBase = Tree::Attribute(node, "codebase").trimmed();
        // The code base is passed as written, not made absolute like other addresses.
        CreateApplet(box, CString(Tree::Attribute(node, "code")), CString(codeBase));
        for (unsigned i = 0; i < ChildCount(node); ++i) {
            const GumboNode* child = Child(node, i);
            if (IsElement(child, GUMBO_TAG_PARAM))
                CreateAppletParam(CString(Tree::Attribute(child, "name")), CString(Tree::Attribute(child, "value")));
        }
        CloseApplet();
        return;
    }
    if (tag == GUMBO_TAG_OBJECT) {
        std::vector<CString> names, values;
        // The data address joins the parameters as their first entry, in absolute form; param
        // values stay as written.
        QString data = Tree::Attribute(node, "data").trimmed();
        if (!data.isEmpty()) {
            names.emplace_back(u"data");
            values.push_back(Absolute(data));
        }
        for (unsigned i = 0; i < ChildCount(node); ++i) {
            const GumboNode* child = Child(node, i);
            if (IsElement(child, GUMBO_TAG_PARAM)) {
                names.emplace_back(Tree::Attribute(child, "name"));
                values.emplace_back(Tree::Attribute(child, "value"));
            }
        }
        EndTextFrame();
        CreateObject(box, CString(QString::number(ObjectKind(node, names, values))), CString(), names, values);
        return;
    }
    // Without an address of its own, the element takes the first source child that has one.
    if ((tag == GUMBO_TAG_AUDIO || tag == GUMBO_TAG_VIDEO) && source.isEmpty()) {
        for (unsigned i = 0; i < ChildCount(node) && source.isEmpty(); ++i) {
            const GumboNode* child = Child(node, i);
            if (IsElement(child, GUMBO_TAG_SOURCE))
                source = Tree::Attribute(child, "src").trimmed();
        }
    }
    // Inline frames, applets and objects have returned by now and are reported even without an
    // address.
    if (source.isEmpty())
        return;
    EndTextFrame();
    // The element's whole markup goes along with the address, so attributes not read here aren't
    // lost.
    CreateEmbed(box, Absolute(source), CString(Tree::OuterHtml(node)));
}

void ImportHtml::WalkFrameset(const GumboNode* frameset, int depth)
{
    // Nested framesets recurse directly and not through Walk, so the depth limit has to be tested
    // here as well.
    if (depth > kMaxDepth)
        return;
    for (unsigned i = 0; i < ChildCount(frameset) && !m_stopped; ++i) {
        const GumboNode* child = Child(frameset, i);
        if (IsElement(child, GUMBO_TAG_FRAME)) {
            Progress();
            QString source = Tree::Attribute(child, "src").trimmed();
            CreateFrame(BoxOf(child), source.isEmpty() ? CString() : Absolute(source),
                        CString(Tree::Attribute(child, "scrolling")));
        } else if (IsElement(child, GUMBO_TAG_FRAMESET)) {
            // Nested framesets are flattened: their frames are reported in tree order, with no
            // callback for the frameset itself.
            WalkFrameset(child, depth + 1);
        } else if (child->type == GUMBO_NODE_COMMENT) {
            CreateComment(CString(QString::fromUtf8(child->v.text.text)));
        }
    }
}

/*
 * Decodes a page to UTF-8, parses it with gumbo and numbers the elements, so that the layout's
 * answers can be matched to nodes. The constructor does all of this once, and the tree and its
 * numbers stay fixed afterwards. Write is the one serialiser: NumberedHtml hands it the number
 * table to tag the elements, OuterHtml runs it without one. The static helpers work on bare nodes,
 * which must belong to a tree that is still alive.
 */
#include "platform/htmlparse/HtmlElementTree.h"

#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>

#include <gumbo.h>

namespace
{
// Tags that take no content. Write stops after their start tag, since an end tag would read back
// as an error or, for br, as a second element.
bool IsVoid(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_AREA: case GUMBO_TAG_BASE: case GUMBO_TAG_BR: case GUMBO_TAG_COL: case GUMBO_TAG_EMBED:
    case GUMBO_TAG_HR: case GUMBO_TAG_IMG: case GUMBO_TAG_INPUT: case GUMBO_TAG_LINK: case GUMBO_TAG_META:
    case GUMBO_TAG_PARAM: case GUMBO_TAG_SOURCE: case GUMBO_TAG_TRACK: case GUMBO_TAG_WBR:
    case GUMBO_TAG_BASEFONT: case GUMBO_TAG_BGSOUND: case GUMBO_TAG_FRAME: case GUMBO_TAG_KEYGEN:
        return true;
    default:
        return false;
    }
}

// An HTML parser does not decode entities inside these tags, so Write must leave their text
// unescaped; an ampersand in a script would otherwise come back as its entity.
bool IsRawText(GumboTag tag)
{
    return tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_XMP || tag == GUMBO_TAG_IFRAME
        || tag == GUMBO_TAG_NOEMBED || tag == GUMBO_TAG_NOFRAMES || tag == GUMBO_TAG_PLAINTEXT;
}

// Attribute values are written between double quotes, so there the quote is escaped and angle
// brackets may stand; in text it is the other way round. Ampersands and no-break spaces become
// entities in both.
QString Escaped(const QString& text, bool attribute)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += u"&amp;"; break;
        case '<': out += attribute ? QStringLiteral("<") : QStringLiteral("&lt;"); break;
        case '>': out += attribute ? QStringLiteral(">") : QStringLiteral("&gt;"); break;
        case '"': out += attribute ? QStringLiteral("&quot;") : QStringLiteral("\""); break;
        case 0xA0: out += u"&nbsp;"; break;
        default: out += c;
        }
    }
    return out;
}

QString NameOf(const GumboNode* node)
{
    const GumboElement& element = node->v.element;
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return QString::fromUtf8(gumbo_normalized_tagname(element.tag));
    // gumbo has no enum value for this tag, so the name comes from the source text, whose case is
    // kept until toLower. The piece is a copy because the call narrows it in place from the whole
    // tag to the name.
    GumboStringPiece piece = element.original_tag;
    gumbo_tag_from_original_text(&piece);
    return QString::fromUtf8(piece.data, int(piece.length)).toLower();
}

// Deeper content is left out; browsers, too, stop nesting near this depth.
constexpr int kMaxDepth = 400;

// Writes the node; numbers elements when index is given.
void Write(const GumboNode* node, QString& out, const QHash<const GumboNode*, int>* index, bool raw, int depth = 0)
{
    // Write recurses, so the limit also bounds the stack it uses. Depth counts from the node the
    // call began with: the document for NumberedHtml, the element itself for OuterHtml. Number has
    // no such limit, so elements below it hold a number that NumberedHtml does not show.
    if (depth > kMaxDepth)
        return;
    static const QRegularExpression kBadName(QStringLiteral("[\\s\"'<>/=]"));
    switch (node->type) {
    case GUMBO_NODE_DOCUMENT:
        // The page's own doctype, or none: it decides quirks mode, and with
        // it where a table inside a paragraph goes.
        if (node->v.document.has_doctype) {
            out += QStringLiteral("<!DOCTYPE ") + QString::fromUtf8(node->v.document.name);
            // Double quotes are removed because the identifiers are written between them, and one
            // inside would end the value early.
            QString publicId = QString::fromUtf8(node->v.document.public_identifier).remove(u'"');
            QString systemId = QString::fromUtf8(node->v.document.system_identifier).remove(u'"');
            if (!publicId.isEmpty())
                out += QStringLiteral(" PUBLIC \"") + publicId + QStringLiteral("\"");
            // SYSTEM is written only when there is no public identifier; after a public one the
            // system identifier follows directly.
            if (!systemId.isEmpty())
                out += (publicId.isEmpty() ? QStringLiteral(" SYSTEM \"") : QStringLiteral(" \"")) + systemId
                     + QStringLiteral("\"");
            out += u'>';
        }
        for (unsigned i = 0; i < node->v.document.children.length; ++i)
            Write(static_cast<const GumboNode*>(node->v.document.children.data[i]), out, index, false, depth + 1);
        return;
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
        out += raw ? QString::fromUtf8(node->v.text.text) : Escaped(QString::fromUtf8(node->v.text.text), false);
        return;
    case GUMBO_NODE_CDATA:
        // Written as ordinary escaped text instead of a CDATA section, which HTML recognises only
        // inside foreign content such as SVG.
        out += Escaped(QString::fromUtf8(node->v.text.text), false);
        return;
    case GUMBO_NODE_COMMENT:
        out += QStringLiteral("<!--") + QString::fromUtf8(node->v.text.text).replace(QStringLiteral("--"), QStringLiteral("- -")) + QStringLiteral("-->");
        return;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
        const GumboElement& element = node->v.element;
        QString name = NameOf(node);
        out += u'<' + name;
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            QString attributeName = QString::fromUtf8(attribute->name);
            // Names that would not read back as one attribute are dropped.
            // The page's own numbers would confuse the layout's answer.
            if (attributeName.isEmpty() || attributeName.contains(kBadName)
                || (index && attributeName == QLatin1String("data-tz-i")))
                continue;
            out += u' ' + attributeName + QStringLiteral("=\"") + Escaped(QString::fromUtf8(attribute->value), true) + u'"';
        }
        // OuterHtml passes no index, so it adds no number and keeps a data-tz-i that the page
        // itself carried.
        if (index && index->contains(node))
            out += QStringLiteral(" data-tz-i=\"") + QString::number(index->value(node)) + u'"';
        out += u'>';
        if (IsVoid(element.tag))
            return;
        // Rawness belongs to the direct parent: it is worked out afresh for each element and
        // handed to its children only.
        bool childrenRaw = IsRawText(element.tag);
        for (unsigned i = 0; i < element.children.length; ++i)
            Write(static_cast<const GumboNode*>(element.children.data[i]), out, index, childrenRaw, depth + 1);
        out += QStringLiteral("</") + name + u'>';
        return;
    }
    }
}
} // namespace

HtmlElementTree::HtmlElementTree(const QByteArray& html)
{
    QStringDecoder decoder(QStringConverter::encodingForHtml(html).value_or(QStringConverter::Utf8));
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::Utf8);
    QString text = decoder.decode(html);
    // gumbo reads NUL-free UTF-8; a NUL is what the tokenizer would replace.
    text.replace(QChar(0), QChar(0xFFFD));
    // Held as a member because gumbo's nodes point into this buffer for their original text, which
    // NameOf reads for unknown tags. It must stay unchanged for as long as the output exists.
    m_utf8 = text.toUtf8();
    m_output = gumbo_parse_with_options(&kGumboDefaultOptions, m_utf8.constData(), size_t(m_utf8.size()));
    // Without an output the object is an empty tree: Root and Document answer null, NumberedHtml
    // is empty and IndexOf gives -1.
    if (m_output)
        Number(m_output->document);
}

HtmlElementTree::~HtmlElementTree()
{
    // The nodes belong to this output, so pointers obtained from Root or Document end here. The
    // options must be those of the parse, as they carry the allocator.
    if (m_output)
        gumbo_destroy_output(&kGumboDefaultOptions, m_output);
}

const GumboNode* HtmlElementTree::Root() const
{
    return m_output ? m_output->root : nullptr;
}

const GumboNode* HtmlElementTree::Document() const
{
    return m_output ? m_output->document : nullptr;
}

void HtmlElementTree::Number(const GumboNode* root)
{
    // Iterative, so deeply nested markup cannot overflow the stack here.
    std::vector<const GumboNode*> stack{root};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        const GumboVector* children = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT)
            children = &node->v.document.children;
        else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            // The size before the insertion is the next number, so numbers run from 0 without
            // gaps. Text, comments and the document node get none.
            m_index.insert(node, int(m_index.size()));
            children = &node->v.element.children;
        }
        // Pushed last to first, so that the first child is popped next and a whole subtree is
        // numbered before its next sibling. An html holding a head and a body with one p gets 0,
        // 1, 2 and 3.
        if (children)
            for (unsigned i = children->length; i > 0; --i)
                stack.push_back(static_cast<const GumboNode*>(children->data[i - 1]));
    }
}

QByteArray HtmlElementTree::NumberedHtml() const
{
    QString out;
    if (m_output)
        Write(m_output->document, out, &m_index, false);
    return out.toUtf8();
}

QString HtmlElementTree::TagName(const GumboNode* node)
{
    if (!node || (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE))
        return {};
    return NameOf(node);
}

QString HtmlElementTree::Attribute(const GumboNode* node, const char* name)
{
    if (!node || (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE))
        return {};
    // gumbo compares names without regard to case. A missing attribute gives a null string and an
    // empty one an empty string; HasAttribute tells the two apart more plainly.
    const GumboAttribute* attribute = gumbo_get_attribute(&node->v.element.attributes, name);
    return attribute ? QString::fromUtf8(attribute->value) : QString();
}

bool HtmlElementTree::HasAttribute(const GumboNode* node, const char* name)
{
    if (!node || (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE))
        return false;
    return gumbo_get_attribute(&node->v.element.attributes, name) != nullptr;
}

QString HtmlElementTree::InnerText(const GumboNode* node)
{
    QString out;
    // The node is read at once, so it must not be null. Children are pushed in reverse, as in
    // Number, to keep the text in document order. Script and style text is included, comments are
    // not.
    std::vector<const GumboNode*> stack{node};
    while (!stack.empty()) {
        const GumboNode* current = stack.back();
        stack.pop_back();
        if (current->type == GUMBO_NODE_TEXT || current->type == GUMBO_NODE_WHITESPACE
            || current->type == GUMBO_NODE_CDATA)
            out += QString::fromUtf8(current->v.text.text);
        else if (current->type == GUMBO_NODE_ELEMENT || current->type == GUMBO_NODE_TEMPLATE) {
            const GumboVector& children = current->v.element.children;
            for (unsigned i = children.length; i > 0; --i)
                stack.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
        }
    }
    return out;
}

QString HtmlElementTree::OuterHtml(const GumboNode* node)
{
    QString out;
    if (node)
        Write(node, out, nullptr, false);
    return out;
}

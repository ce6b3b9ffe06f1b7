#include "platform/common/properties/VCPropertyXml.h"

#include <QIODevice>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/common/threads/PooledTask.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/DocumentLimitException.h"
#include "platform/kernel/DocumentLimits.h"

#include "platform/common/properties/VCPropertyXmlForm.h"
#include "platform/common/properties/VCPropertyXmlTextCheck.h"

static_assert(VCClassPropertySession::kDefaultMaxItems ==
              Kernel::MaxOf(Kernel::DocumentLimit::PropertyItems));

namespace {

using VCPropertyXmlForm::kTypeNames;
using VCPropertyXmlForm::TypeName;
using VCPropertyXmlForm::TypeOfName;

const QString kRootElement = QStringLiteral("properties");
const QString kNodeElement = QStringLiteral("node");
const QString kValueElement = QStringLiteral("value");
const QString kVersionAttribute = QStringLiteral("version");
const QString kKeyAttribute = QStringLiteral("key");
const QString kClassAttribute = QStringLiteral("class");
const QString kTypeAttribute = QStringLiteral("type");
const QString kVersion = QStringLiteral("1");

// Whole decimal numbers and C-locale doubles, the text entirely consumed.
// Texts of numbers are ASCII: any other byte fails to parse.
bool ParseIntegerText(std::string_view text, long long lowest, long long highest, long long& out)
{
    if (text.empty())
        return false;
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value < lowest || value > highest)
        return false;
    out = value;
    return true;
}

bool ParseDoubleText(std::string_view text, double& out)
{
    if (text.empty())
        return false;
    double value = 0;
    const auto [ptr, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return false;
    out = value;
    return true;
}

// Exactly count fields parsed by parse, each between single spaces.
template <typename T, std::size_t N, typename Parse>
bool ParseFields(std::string_view text, std::array<T, N>& out, std::size_t count, Parse parse)
{
    std::size_t field = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        const std::string_view part =
            text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
        if (field == count || !parse(part, out[field]))
            return false;
        ++field;
        if (space == std::string_view::npos)
            break;
        start = space + 1;
    }
    return field == count;
}

bool ParseIntegers(std::string_view text, std::size_t count, std::array<LONG, 6>& out)
{
    return ParseFields(text, out, count, [](std::string_view part, LONG& value) {
        long long v = 0;
        if (!ParseIntegerText(part, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(), v))
            return false;
        value = static_cast<LONG>(v);
        return true;
    });
}

bool ParseDoubles(std::string_view text, std::size_t count, std::array<double, 6>& out)
{
    return ParseFields(text, out, count, ParseDoubleText);
}

// Every type but the string, from the text's bytes.
bool ParseNonString(CVariant::Type type, std::string_view text, CVariant& out)
{
    long long integer = 0;
    std::array<LONG, 6> integers{};
    std::array<double, 6> doubles{};
    switch (type) {
    case CVariant::Type::Empty:
        if (!text.empty())
            return false;
        out = CVariant();
        return true;
    case CVariant::Type::Bool:
        if (text == "true")
            out = CVariant(true);
        else if (text == "false")
            out = CVariant(false);
        else
            return false;
        return true;
    case CVariant::Type::Byte:
        if (!ParseIntegerText(text, 0, std::numeric_limits<BYTE>::max(), integer))
            return false;
        out = CVariant(static_cast<BYTE>(integer));
        return true;
    case CVariant::Type::Int:
        if (!ParseIntegerText(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                              integer))
            return false;
        out = CVariant(static_cast<int>(integer));
        return true;
    case CVariant::Type::Long:
        if (!ParseIntegerText(text, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(),
                              integer))
            return false;
        out = CVariant::FromLong(static_cast<LONG>(integer));
        return true;
    case CVariant::Type::ULong:
        if (!ParseIntegerText(text, 0, std::numeric_limits<ULONG>::max(), integer))
            return false;
        out = CVariant::FromULong(static_cast<ULONG>(integer));
        return true;
    case CVariant::Type::Double: {
        double d = 0;
        if (!ParseDoubleText(text, d))
            return false;
        out = CVariant(d);
        return true;
    }
    case CVariant::Type::String:
        return false;
    case CVariant::Type::Rect:
        if (!ParseIntegers(text, 4, integers))
            return false;
        out = CVariant(RECT{integers[0], integers[1], integers[2], integers[3]});
        return true;
    case CVariant::Type::Size:
        if (!ParseIntegers(text, 2, integers))
            return false;
        out = CVariant(SIZE{integers[0], integers[1]});
        return true;
    case CVariant::Type::Point:
        if (!ParseIntegers(text, 2, integers))
            return false;
        out = CVariant(POINT{integers[0], integers[1]});
        return true;
    case CVariant::Type::Scale:
        if (!ParseDoubles(text, 2, doubles))
            return false;
        out = CVariant::FromScale({doubles[0], doubles[1]});
        return true;
    case CVariant::Type::Matrix:
        if (!ParseDoubles(text, 6, doubles))
            return false;
        out = CVariant::FromMatrix({doubles[0], doubles[1], doubles[2], doubles[3], doubles[4], doubles[5]});
        return true;
    }
    return false;
}

bool ParseValue(CVariant::Type type, QStringView text, CVariant& out)
{
    if (type == CVariant::Type::String) {
        QString s;
        if (!VCPropertyXml::Unescape(text, s))
            return false;
        out = CVariant(CString(std::move(s)));
        return true;
    }
    // A character past Latin-1 becomes '?', which no number parses.
    const QByteArray latin = text.toLatin1();
    return ParseNonString(type, std::string_view(latin.constData(), static_cast<size_t>(latin.size())), out);
}

qsizetype FindInvalidUtf8(const char* text, qsizetype size)
{
    return VCPropertyXmlTextCheck::FindInvalidUtf8(text, size);
}

bool CheckAttributes(QXmlStreamReader& r, std::initializer_list<QString> allowed)
{
    for (const QXmlStreamAttribute& attribute : r.attributes()) {
        bool known = false;
        for (const QString& name : allowed)
            if (attribute.qualifiedName() == name)
                known = true;
        if (!known) {
            r.raiseError(QStringLiteral("unknown attribute \"%1\" of <%2>")
                             .arg(attribute.qualifiedName().toString(), r.name().toString()));
            return false;
        }
    }
    return true;
}

// The unescaped text of a key or class attribute; raises an error when it
// is missing (and required) or badly escaped.
bool ReadEscapedAttribute(QXmlStreamReader& r, const QString& name, bool required, bool& present,
                          QString& out)
{
    const QXmlStreamAttributes attributes = r.attributes();
    present = attributes.hasAttribute(name);
    if (!present) {
        if (required)
            r.raiseError(QStringLiteral("<%1> has no \"%2\" attribute").arg(r.name().toString(), name));
        return !required;
    }
    if (!VCPropertyXml::Unescape(attributes.value(name), out)) {
        r.raiseError(QStringLiteral("bad escape in the \"%1\" attribute").arg(name));
        return false;
    }
    return true;
}

bool ReadClassAttribute(QXmlStreamReader& r, VCClassProperty& node)
{
    bool present = false;
    QString className;
    if (!ReadEscapedAttribute(r, kClassAttribute, false, present, className))
        return false;
    if (present) {
        if (className.isEmpty()) {
            r.raiseError(QStringLiteral("empty class name"));
            return false;
        }
        node.SetClassName(CString(className));
    }
    return true;
}

const QString kOverItems = QStringLiteral("the property tree holds too many nodes and values");

// Counts one more node or value against what the load may still build.
bool TakeItem(QXmlStreamReader& r, qint64& items)
{
    if (items <= 0) {
        r.raiseError(kOverItems);
        return false;
    }
    --items;
    return true;
}

void ReadTree(QXmlStreamReader& r, VCClassProperty& root, qint64& items)
{
    std::vector<VCClassProperty*> stack;
    bool sawRoot = false;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartDocument: {
            const QStringView encoding = r.documentEncoding();
            if (!encoding.isEmpty() && encoding.compare(u"UTF-8", Qt::CaseInsensitive) != 0)
                r.raiseError(QStringLiteral("the text must be UTF-8, not %1").arg(encoding.toString()));
            break;
        }
        case QXmlStreamReader::DTD:
            r.raiseError(QStringLiteral("document type declarations are not accepted"));
            break;
        case QXmlStreamReader::EntityReference:
            r.raiseError(QStringLiteral("entity references are not accepted"));
            break;
        case QXmlStreamReader::StartElement: {
            if (!r.namespaceUri().isEmpty()) {
                r.raiseError(QStringLiteral("elements of a namespace are not accepted"));
                break;
            }
            if (stack.empty()) {
                if (sawRoot || r.name() != kRootElement) {
                    r.raiseError(QStringLiteral("the root element must be <properties>"));
                    break;
                }
                sawRoot = true;
                if (!TakeItem(r, items) || !CheckAttributes(r, {kVersionAttribute, kClassAttribute}))
                    break;
                if (r.attributes().value(kVersionAttribute) != kVersion) {
                    r.raiseError(QStringLiteral("unknown version of the property form"));
                    break;
                }
                if (!ReadClassAttribute(r, root))
                    break;
                stack.push_back(&root);
            } else if (r.name() == kNodeElement) {
                if (static_cast<int>(stack.size()) > VCPropertyXml::kMaxDepth) {
                    r.raiseError(QStringLiteral("nodes nested too deeply"));
                    break;
                }
                if (!TakeItem(r, items) || !CheckAttributes(r, {kKeyAttribute, kClassAttribute}))
                    break;
                bool present = false;
                QString key;
                if (!ReadEscapedAttribute(r, kKeyAttribute, true, present, key))
                    break;
                VCClassProperty* child = stack.back()->AddChildNode(CString(key));
                if (!ReadClassAttribute(r, *child))
                    break;
                stack.push_back(child);
            } else if (r.name() == kValueElement) {
                if (!TakeItem(r, items) || !CheckAttributes(r, {kKeyAttribute, kTypeAttribute}))
                    break;
                bool present = false;
                QString key;
                if (!ReadEscapedAttribute(r, kKeyAttribute, true, present, key))
                    break;
                CVariant::Type type = CVariant::Type::Empty;
                if (!r.attributes().hasAttribute(kTypeAttribute)) {
                    r.raiseError(QStringLiteral("<value> has no \"type\" attribute"));
                    break;
                }
                const QString typeName = r.attributes().value(kTypeAttribute).toString();
                if (!TypeOfName(typeName, type)) {
                    r.raiseError(QStringLiteral("unknown value type \"%1\"").arg(typeName));
                    break;
                }
                const CString name(key);
                if (stack.back()->HasValue(name)) {
                    r.raiseError(QStringLiteral("the value \"%1\" appears twice").arg(key));
                    break;
                }
                const QString text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                if (r.hasError())
                    break;
                CVariant value;
                if (!ParseValue(type, text, value)) {
                    r.raiseError(QStringLiteral("the value \"%1\" is not a valid %2").arg(key, typeName));
                    break;
                }
                stack.back()->SetValue(name, value);
            } else {
                r.raiseError(QStringLiteral("unknown element <%1>").arg(r.name().toString()));
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!stack.empty())
                stack.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!r.isWhitespace())
                r.raiseError(QStringLiteral("text outside a value"));
            break;
        default:
            break;
        }
    }
    if (!r.hasError() && !sawRoot)
        r.raiseError(QStringLiteral("no <properties> element"));
}

// How many nodes and values the text can hold at most: its start tags
// outside comments, character data sections and processing instructions
// (no other markup starts with a letter, and no text or attribute holds a
// bare "<"), counted without building anything, so that a tree over the
// budget is refused before a node of it is made.
qint64 CountStartTags(const QByteArray& xml)
{
    const std::string_view text(xml.constData(), static_cast<size_t>(xml.size()));
    qint64 count = 0;
    size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at + 1);
        std::string_view close;
        if (rest.starts_with("!--"))
            close = "-->";
        else if (rest.starts_with("![CDATA["))
            close = "]]>";
        else if (rest.starts_with("?"))
            close = "?>";
        if (!close.empty()) {
            const size_t end = text.find(close, at + 2);
            if (end == std::string_view::npos)
                break;
            at = end + close.size();
            continue;
        }
        if (!rest.empty() && ((rest[0] >= 'a' && rest[0] <= 'z') || (rest[0] >= 'A' && rest[0] <= 'Z') ||
                              rest[0] == '_' || static_cast<unsigned char>(rest[0]) >= 0x80))
            ++count;
        ++at;
    }
    return count;
}

[[noreturn]] void ThrowOverItems()
{
    throw VCPropertyXmlException(Kernel::OverLimitReason(Kernel::DocumentLimit::PropertyItems), 1, 1);
}

// Reads the layout Write gives straight from the bytes, into the tree. It
// takes only a plain subset of XML: the declaration Write puts first (or
// none), the three elements with double-quoted attributes, layout
// whitespace, and the references "&lt;", "&gt;", "&amp;", "&quot;",
// "&apos;", "&#9;", "&#10;", "&#13;". At anything else - another layout,
// a comment, any error - it answers false and the full XML reader reads the
// text again from its start; what it does take reads as the full reader
// reads it.
class WrittenFormReader
{
public:
    // Reads [begin, end), taking its items from the shared budget.
    WrittenFormReader(const char* begin, const char* end, std::atomic<qint64>& items)
        : m_p(begin), m_end(end), m_shared(items)
    {
    }
    WrittenFormReader(const WrittenFormReader&) = delete;
    WrittenFormReader& operator=(const WrittenFormReader&) = delete;
    ~WrittenFormReader() { GiveBack(); }

    // Items taken and not used go back to the budget, for other readers.
    void GiveBack()
    {
        m_shared.fetch_add(m_taken, std::memory_order_relaxed);
        m_taken = 0;
    }

    // The root's start tag, its class name put on root; empty when the tag
    // closes itself.
    bool ReadRootStart(VCClassProperty& root, bool& empty);
    // The content of top, whose start tag was read, to the end of the text.
    // With closes, the text ends with top's end tag "</properties>" and
    // layout whitespace; without, it ends after a whole element (a part of
    // the root's content) and holds no end tag of top.
    bool ReadContent(VCClassProperty& top, bool closes);
    bool AtEnd()
    {
        SkipSpace();
        return m_p == m_end;
    }
    const char* Position() const { return m_p; }
    // Items this reader has used; on failure the caller gives them back.
    qint64 ItemsUsed() const { return m_used; }

private:
    struct Attribute
    {
        std::string_view name;
        std::string_view raw;
    };
    static constexpr int kMaxAttributes = 2;
    // Readers on several threads take items a batch at a time.
    static constexpr qint64 kItemBatch = 256;

    // Stops after as many blanks as the full reader's check lets pass, so
    // that a longer run is declined here and refused there, as it is when
    // read in pieces.
    void SkipSpace()
    {
        const char* const stop = m_p + std::min<qint64>(m_end - m_p, VCPropertyXmlTextCheck::kMaxMarkupRun);
        while (m_p < stop && (*m_p == ' ' || *m_p == '\n' || *m_p == '\t' || *m_p == '\r'))
            ++m_p;
    }
    bool Take(std::string_view text)
    {
        if (static_cast<size_t>(m_end - m_p) < text.size() || std::string_view(m_p, text.size()) != text)
            return false;
        m_p += text.size();
        return true;
    }
    // The element name after "<" when a delimiter follows it.
    bool TakeName(std::string_view name)
    {
        const char* start = m_p;
        if (!Take(name))
            return false;
        if (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\t' || *m_p == '>' || *m_p == '/'))
            return true;
        m_p = start;
        return false;
    }
    bool TakeItem()
    {
        if (m_taken == 0 && !TakeBatch())
            return false;
        --m_taken;
        ++m_used;
        return true;
    }
    bool TakeBatch()
    {
        qint64 available = m_shared.load(std::memory_order_relaxed);
        while (available > 0) {
            const qint64 batch = std::min(available, kItemBatch);
            if (m_shared.compare_exchange_weak(available, available - batch, std::memory_order_relaxed)) {
                m_taken = batch;
                return true;
            }
        }
        return false;
    }
    bool ReadAttributes(Attribute (&attributes)[kMaxAttributes], int& count, bool& empty);
    static const std::string_view* Find(const Attribute (&attributes)[kMaxAttributes], int count,
                                        std::string_view name);
    bool Decode(std::string_view raw, bool attribute, QString& out);
    bool DecodeName(std::string_view raw, QString& out);
    bool ReadValue(VCClassProperty& node, const Attribute (&attributes)[kMaxAttributes], int count, bool empty);

    const char* m_p;
    const char* m_end;
    std::atomic<qint64>& m_shared;
    qint64 m_taken = 0;
    qint64 m_used = 0;
    // Keys and class names repeat all through a tree: each distinct one is
    // made once and shared.
    std::unordered_map<std::string_view, QString> m_names;
};

bool WrittenFormReader::ReadAttributes(Attribute (&attributes)[kMaxAttributes], int& count, bool& empty)
{
    count = 0;
    while (true) {
        const char* before = m_p;
        SkipSpace();
        if (m_p >= m_end)
            return false;
        if (*m_p == '>') {
            ++m_p;
            empty = false;
            return true;
        }
        if (*m_p == '/') {
            if (m_end - m_p < 2 || m_p[1] != '>')
                return false;
            m_p += 2;
            empty = true;
            return true;
        }
        // Attributes stand apart by whitespace.
        if (m_p == before || count == kMaxAttributes)
            return false;
        const char* name = m_p;
        while (m_p < m_end && *m_p >= 'a' && *m_p <= 'z')
            ++m_p;
        const std::string_view attributeName(name, static_cast<size_t>(m_p - name));
        if (attributeName.empty() || !Take("=\""))
            return false;
        const char* value = m_p;
        while (m_p < m_end && *m_p != '"' && *m_p != '<')
            ++m_p;
        if (m_p >= m_end || *m_p != '"')
            return false;
        const std::string_view raw(value, static_cast<size_t>(m_p - value));
        ++m_p;
        if (Find(attributes, count, attributeName) || qint64(raw.size()) >= VCPropertyXmlTextCheck::kMaxMarkupRun)
            return false;
        attributes[count++] = Attribute{attributeName, raw};
    }
}

const std::string_view* WrittenFormReader::Find(const Attribute (&attributes)[kMaxAttributes], int count,
                                                std::string_view name)
{
    for (int i = 0; i < count; ++i)
        if (attributes[i].name == name)
            return &attributes[i].raw;
    return nullptr;
}

// The text of an attribute or of a value's content, references replaced,
// then the form's backslash escape undone. False for what only the full
// reader may judge: a character XML does not allow here, a raw tab, line
// feed or carriage return in an attribute (XML turns them into spaces), a
// carriage return in text (line ends are normalised), "]]>" in text, and
// any other reference.
bool WrittenFormReader::Decode(std::string_view raw, bool attribute, QString& out)
{
    QByteArray decoded;
    bool referenced = false;
    bool backslash = false;
    size_t copied = 0;
    const size_t size = raw.size();
    for (size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(raw[i]);
        if (c < 0x20) {
            if (attribute || (c != '\t' && c != '\n'))
                return false;
        } else if (c == '\\') {
            backslash = true;
        } else if (c == ']') {
            if (!attribute && raw.substr(i, 3) == "]]>")
                return false;
        } else if (c == 0xEF) {
            // U+FFFE and U+FFFF are no XML characters.
            if (i + 2 < size && static_cast<unsigned char>(raw[i + 1]) == 0xBF &&
                (static_cast<unsigned char>(raw[i + 2]) & 0xFE) == 0xBE)
                return false;
        } else if (c == '&') {
            static constexpr std::pair<std::string_view, char> kReferences[] = {
                {"&lt;", '<'},   {"&gt;", '>'},   {"&amp;", '&'},   {"&quot;", '"'},
                {"&apos;", '\''}, {"&#9;", '\t'}, {"&#10;", '\n'}, {"&#13;", '\r'}};
            const std::string_view rest = raw.substr(i);
            const auto* found = std::find_if(std::begin(kReferences), std::end(kReferences),
                                             [&](const auto& row) { return rest.starts_with(row.first); });
            if (found == std::end(kReferences))
                return false;
            if (!referenced)
                decoded.reserve(static_cast<qsizetype>(size));
            referenced = true;
            decoded.append(raw.data() + copied, static_cast<qsizetype>(i - copied));
            decoded.append(found->second);
            i += found->first.size() - 1;
            copied = i + 1;
        }
    }
    QString text;
    if (referenced) {
        decoded.append(raw.data() + copied, static_cast<qsizetype>(size - copied));
        text = QString::fromUtf8(decoded);
    } else {
        text = QString::fromUtf8(raw.data(), static_cast<qsizetype>(size));
    }
    if (!backslash) {
        out = std::move(text);
        return true;
    }
    return VCPropertyXml::Unescape(text, out);
}

bool WrittenFormReader::DecodeName(std::string_view raw, QString& out)
{
    const auto it = m_names.find(raw);
    if (it != m_names.end()) {
        out = it->second;
        return true;
    }
    if (!Decode(raw, true, out))
        return false;
    m_names.emplace(raw, out);
    return true;
}

bool WrittenFormReader::ReadValue(VCClassProperty& node, const Attribute (&attributes)[kMaxAttributes], int count,
                                  bool empty)
{
    const std::string_view* rawKey = Find(attributes, count, "key");
    const std::string_view* rawType = Find(attributes, count, "type");
    if (!rawKey || !rawType || count != 2)
        return false;
    CVariant::Type type = CVariant::Type::Empty;
    const auto* row = std::find_if(std::begin(kTypeNames), std::end(kTypeNames),
                                   [&](const TypeName& t) { return *rawType == t.name; });
    if (row == std::end(kTypeNames))
        return false;
    type = row->type;
    QString key;
    if (!DecodeName(*rawKey, key))
        return false;
    CString name(std::move(key));
    if (node.HasValue(name))
        return false;
    std::string_view text;
    if (!empty) {
        const char* start = m_p;
        while (m_p < m_end && *m_p != '<')
            ++m_p;
        text = std::string_view(start, static_cast<size_t>(m_p - start));
        if (!Take("</value>"))
            return false;
    }
    CVariant value;
    if (type == CVariant::Type::String) {
        QString decoded;
        if (!Decode(text, false, decoded))
            return false;
        value = CVariant(CString(std::move(decoded)));
    } else if (text.find('&') != std::string_view::npos || !ParseNonString(type, text, value)) {
        return false;
    }
    node.AppendValue(std::move(name), std::move(value));
    return true;
}

bool WrittenFormReader::ReadRootStart(VCClassProperty& root, bool& empty)
{
    Take("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    SkipSpace();
    Attribute attributes[kMaxAttributes];
    int count = 0;
    if (!Take("<") || !TakeName("properties") || !ReadAttributes(attributes, count, empty) || !TakeItem())
        return false;
    const std::string_view* version = Find(attributes, count, "version");
    const std::string_view* rawClass = Find(attributes, count, "class");
    if (!version || *version != "1" || count != 1 + (rawClass ? 1 : 0))
        return false;
    if (rawClass) {
        QString className;
        if (!DecodeName(*rawClass, className) || className.isEmpty())
            return false;
        root.SetClassName(CString(className));
    }
    return true;
}

bool WrittenFormReader::ReadContent(VCClassProperty& top, bool closes)
{
    Attribute attributes[kMaxAttributes];
    int count = 0;
    bool empty = false;
    QString className;
    std::vector<VCClassProperty*> stack{&top};
    while (!stack.empty()) {
        SkipSpace();
        if (!closes && stack.size() == 1 && m_p == m_end)
            return true;
        if (!Take("<"))
            return false;
        if (Take("/")) {
            if (stack.size() == 1 && !closes)
                return false;
            if (!Take(stack.size() == 1 ? std::string_view("properties>") : std::string_view("node>")))
                return false;
            stack.pop_back();
            continue;
        }
        const bool isNode = TakeName("node");
        if (!isNode && !TakeName("value"))
            return false;
        if (!ReadAttributes(attributes, count, empty) || !TakeItem())
            return false;
        if (!isNode) {
            if (!ReadValue(*stack.back(), attributes, count, empty))
                return false;
            continue;
        }
        if (static_cast<int>(stack.size()) > VCPropertyXml::kMaxDepth)
            return false;
        const std::string_view* rawKey = Find(attributes, count, "key");
        const std::string_view* rawClass = Find(attributes, count, "class");
        QString key;
        if (!rawKey || count != 1 + (rawClass ? 1 : 0) || !DecodeName(*rawKey, key))
            return false;
        VCClassProperty* child = stack.back()->AppendChildNode(CString(std::move(key)));
        if (rawClass) {
            if (!DecodeName(*rawClass, className) || className.isEmpty())
                return false;
            child->SetClassName(CString(className));
        }
        if (!empty)
            stack.push_back(child);
    }
    return AtEnd();
}

// A long root content is read in parts on several threads. A part starts
// where the layout puts an element of the root's content ("\n <" at the
// start of a line); each part is read on its own and must hold whole
// elements only, so that the parts read together as the whole text reads
// (a text that does not split so is read in one).
constexpr qsizetype kMinPartBytes = 64 * 1024;
constexpr int kMaxParts = 8;

// Where the parts of [from, end) begin, the first at from; a single part
// for a short text.
std::vector<const char*> SplitRootContent(const char* from, const char* end)
{
    std::vector<const char*> starts{from};
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const qsizetype length = end - from;
    const int parts = static_cast<int>(std::min<qsizetype>({kMaxParts, cores, length / kMinPartBytes}));
    if (parts < 2)
        return starts;
    static constexpr std::string_view kElementStart = "\n <";
    for (int part = 1; part < parts; ++part) {
        const std::string_view text(from, static_cast<size_t>(end - from));
        size_t found = static_cast<size_t>(std::max<qsizetype>(starts.back() + 1 - from, length * part / parts));
        // A start tag, not the end tag of an element of the root's content.
        do
            found = text.find(kElementStart, found + 1);
        while (found != std::string_view::npos && found + 3 < text.size() && text[found + 3] == '/');
        if (found == std::string_view::npos || found + 3 >= text.size())
            break;
        // The part begins at the line feed: the reader skips layout space.
        starts.push_back(from + found);
    }
    return starts;
}

// Reads the whole text, its root content perhaps in parts; items is the
// budget shared with other readers, used what the tree took of it. False,
// root unchanged and nothing taken, for a text the written-form reader does
// not take.
bool ReadWrittenText(const QByteArray& xml, VCClassProperty& root, std::atomic<qint64>& items, qint64& used)
{
    // Over what the budget holds now: the caller reads it again alone.
    if (CountStartTags(xml) > items.load(std::memory_order_relaxed))
        return false;
    const char* const begin = xml.constData();
    const char* const end = begin + xml.size();
    VCClassProperty tree;
    tree.BuildFor(root);
    WrittenFormReader head(begin, end, items);
    bool empty = false;
    const bool started = head.ReadRootStart(tree, empty);
    head.GiveBack();
    if (!started) {
        items.fetch_add(head.ItemsUsed(), std::memory_order_relaxed);
        return false;
    }
    const std::vector<const char*> starts = empty ? std::vector<const char*>{end} : SplitRootContent(head.Position(), end);
    if (FindInvalidUtf8(begin, starts.size() > 1 ? starts[1] - begin : xml.size()) >= 0) {
        items.fetch_add(head.ItemsUsed(), std::memory_order_relaxed);
        return false;
    }
    struct Part
    {
        VCClassProperty tree;
        bool read = false;
        qint64 used = 0;
    };
    // Parts after the first on threads of their own, each into its own tree.
    std::vector<std::unique_ptr<Part>> parts;
    std::vector<PooledTask> reading;
    for (size_t i = 1; i < starts.size(); ++i) {
        auto part = std::make_unique<Part>();
        part->tree.BuildFor(root);
        const char* const from = starts[i];
        const char* const to = i + 1 < starts.size() ? starts[i + 1] : end;
        const bool last = i + 1 == starts.size();
        const auto read = [&items, p = part.get(), from, to, last] {
            if (FindInvalidUtf8(from, to - from) >= 0)
                return;
            WrittenFormReader reader(from, to, items);
            p->read = reader.ReadContent(p->tree, last);
            reader.GiveBack();
            p->used = reader.ItemsUsed();
        };
        parts.push_back(std::move(part));
        reading.emplace_back(read);
    }
    bool read = true;
    if (!empty) {
        WrittenFormReader first(head.Position(), starts.size() > 1 ? starts[1] : end, items);
        read = first.ReadContent(tree, starts.size() == 1);
        first.GiveBack();
        used = first.ItemsUsed();
    } else {
        read = head.AtEnd();
        used = 0;
    }
    used += head.ItemsUsed();
    for (size_t i = 0; i < parts.size(); ++i) {
        reading[i].Wait();
        used += parts[i]->used;
        // The parts join in order; a root value stored twice is refused as
        // the whole text would be.
        read = read && parts[i]->read && tree.AppendContentFrom(parts[i]->tree);
    }
    if (!read) {
        items.fetch_add(used, std::memory_order_relaxed);
        used = 0;
        return false;
    }
    root.TakeContentFrom(tree);
    return true;
}

} // namespace

void VCPropertyXml::Read(const QByteArray& xml, VCClassProperty& root)
{
    qint64 items = VCClassPropertySession::MaxItemsOf(root.GetSession());
    Read(xml, root, items);
}

void VCPropertyXml::Read(const QByteArray& xml, VCClassProperty& root, qint64& items)
{
    // An upper bound of what either reader would build: past the budget,
    // refused at once instead of after building it.
    if (CountStartTags(xml) > items)
        ThrowOverItems();
    if (!ReadWrittenForm(xml, root, items))
        ReadAnyLayout(xml, root, items);
}

bool VCPropertyXml::ReadWrittenForm(const QByteArray& xml, VCClassProperty& root, qint64& items)
{
    std::atomic<qint64> budget(items);
    qint64 used = 0;
    if (!ReadWrittenText(xml, root, budget, used))
        return false;
    items -= used;
    return true;
}

bool VCPropertyXml::ReadWrittenForm(const QByteArray& xml, VCClassProperty& root, std::atomic<qint64>& items,
                                    qint64& used)
{
    used = 0;
    return ReadWrittenText(xml, root, items, used);
}

void VCPropertyXml::ReadAnyLayout(const QByteArray& xml, VCClassProperty& root, qint64& items)
{
    VCPropertyXmlTextCheck check;
    if (check.Feed(xml.constData(), xml.size(), true) < 0)
        throw VCPropertyXmlException(check.GetFailure(), check.GetLine(), check.GetColumn());
    QXmlStreamReader r(xml);
    VCClassProperty tree;
    tree.BuildFor(root);
    qint64 left = items;
    ReadTree(r, tree, left);
    if (r.hasError())
        throw VCPropertyXmlException(CString(r.errorString()), r.lineNumber(), r.columnNumber() + 1);
    root.TakeContentFrom(tree);
    items = left;
}

namespace {

// The text as the XML reader pulls it from the source, checked on its way
// (VCPropertyXmlTextCheck): the reader sees the end of the text where the
// check fails or the source does.
class CheckedText : public QIODevice
{
public:
    explicit CheckedText(QIODevice& source) : m_source(source), m_buffer(kPiece, Qt::Uninitialized)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    const VCPropertyXmlTextCheck& Check() const { return m_check; }
    bool SourceFailed() const { return m_sourceFailed; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        while (m_begin == m_checked) {
            if (m_done)
                return m_sourceFailed || m_check.HasFailed() ? -1 : 0;
            Fill();
        }
        const qint64 n = std::min<qint64>(maxSize, m_checked - m_begin);
        std::memcpy(data, m_buffer.constData() + m_begin, size_t(n));
        m_begin += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    static constexpr qint64 kPiece = 64 * 1024;

    // The next piece from the source behind what the check held back (a
    // character the last piece cut), checked.
    void Fill()
    {
        const qint64 carried = m_end - m_checked;
        std::memmove(m_buffer.data(), m_buffer.constData() + m_checked, size_t(carried));
        m_begin = 0;
        m_checked = 0;
        m_end = carried;
        // Filled whole: the XML reader takes a short first read for the end.
        qint64 got = 0;
        while (m_end < kPiece && (got = m_source.read(m_buffer.data() + m_end, kPiece - m_end)) > 0)
            m_end += got;
        if (got < 0)
            m_sourceFailed = true;
        const bool last = got <= 0;
        const qint64 passed = m_check.Feed(m_buffer.constData(), m_end, last);
        if (passed < 0 || last)
            m_done = true;
        m_checked = std::max<qint64>(passed, 0);
    }

    QIODevice& m_source;
    VCPropertyXmlTextCheck m_check;
    QByteArray m_buffer;
    // [m_begin, m_checked) is checked and not yet read; [m_checked, m_end)
    // waits for the rest of its character.
    qint64 m_begin = 0;
    qint64 m_checked = 0;
    qint64 m_end = 0;
    bool m_done = false;
    bool m_sourceFailed = false;
};

} // namespace

void VCPropertyXml::Read(QIODevice& text, VCClassProperty& root, qint64& items)
{
    CheckedText checked(text);
    QXmlStreamReader r(&checked);
    VCClassProperty tree;
    tree.BuildFor(root);
    qint64 left = items;
    ReadTree(r, tree, left);
    // What cut the text short is the reason, not the error it then caused.
    if (checked.SourceFailed())
        throw VCPropertyXmlException(u"the text cannot be read to its end", checked.Check().GetLine(),
                                     checked.Check().GetColumn());
    if (checked.Check().HasFailed())
        throw VCPropertyXmlException(checked.Check().GetFailure(), checked.Check().GetLine(),
                                     checked.Check().GetColumn());
    // Over the budget, as the whole text's count refuses it.
    if (r.hasError() && r.errorString() == kOverItems)
        ThrowOverItems();
    if (r.hasError())
        throw VCPropertyXmlException(CString(r.errorString()), r.lineNumber(), r.columnNumber() + 1);
    root.TakeContentFrom(tree);
    items = left;
}

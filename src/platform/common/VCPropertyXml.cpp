/*
 * Converts a property tree to XML text and back. Write walks the tree depth first, putting a
 * node's values before its child nodes, and ValueText gives each value its text. Read checks the
 * bytes as UTF-8, lets ReadTree build a scratch tree with ParseValue as the inverse of ValueText,
 * and hands the content to the caller's tree only once the whole text was accepted. The parsing
 * helpers report trouble by raising an error on the stream reader, which ends the loop in
 * ReadTree; Read then turns it into an exception with line and column.
 */
#include "platform/common/VCPropertyXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/common/VCClassProperty.h"
#include "platform/common/VCClassPropertySession.h"
#include "platform/kernel/CVariant.h"

namespace {

const QString kRootElement = QStringLiteral("properties");
const QString kNodeElement = QStringLiteral("node");
const QString kValueElement = QStringLiteral("value");
const QString kVersionAttribute = QStringLiteral("version");
const QString kKeyAttribute = QStringLiteral("key");
const QString kClassAttribute = QStringLiteral("class");
const QString kTypeAttribute = QStringLiteral("type");
const QString kVersion = QStringLiteral("1");

struct TypeName
{
    CVariant::Type type;
    const char* name;
};

// These names are part of the stored text and serve both directions, so changing one makes text
// already written unreadable. A new variant type needs a row here and a case in both ValueText and
// ParseValue.
const TypeName kTypeNames[] = {
    {CVariant::Type::Empty, "empty"},   {CVariant::Type::Bool, "bool"},     {CVariant::Type::Byte, "byte"},
    {CVariant::Type::Int, "int"},       {CVariant::Type::Long, "long"},     {CVariant::Type::ULong, "ulong"},
    {CVariant::Type::Double, "double"}, {CVariant::Type::String, "string"}, {CVariant::Type::Rect, "rect"},
    {CVariant::Type::Size, "size"},     {CVariant::Type::Point, "point"},   {CVariant::Type::Scale, "scale"},
    {CVariant::Type::Matrix, "matrix"},
};

const QString& NameOfType(CVariant::Type type)
{
    // Made once: the writer asks for a type name on every value.
    static const std::vector<std::pair<CVariant::Type, QString>> names = [] {
        std::vector<std::pair<CVariant::Type, QString>> rows;
        for (const TypeName& row : kTypeNames)
            rows.emplace_back(row.type, QString::fromLatin1(row.name));
        return rows;
    }();
    static const QString none;
    for (const auto& [rowType, name] : names)
        if (rowType == type)
            return name;
    return none;
}

bool TypeOfName(QStringView name, CVariant::Type& type)
{
    for (const TypeName& row : kTypeNames)
        if (name == QLatin1StringView(row.name)) {
            type = row.type;
            return true;
        }
    return false;
}

// Control characters and the two noncharacters cannot stand in XML 1.0. Carriage return could, but
// an XML parser turns a literal one into a newline, so it is escaped as well. Surrogates are left
// to Escape, which has to look at their neighbours.
bool MustEscape(char16_t unit)
{
    if (unit < 0x20)
        return unit != u'\t' && unit != u'\n';
    return unit == 0xFFFE || unit == 0xFFFF;
}

// Without a precision, to_chars writes the shortest text that reads back to exactly the same
// double, whatever the locale: 0.1 becomes "0.1" and 1.0 becomes "1".
QString DoubleText(double value)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(r.ptr - buffer));
}

QString IntegerText(long long value)
{
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(r.ptr - buffer));
}

// The fields of compound values are joined by exactly one space, in the order ParseValue takes
// them apart; a change to either side must be made in both.
QString ValueText(const CVariant& value)
{
    switch (value.GetType()) {
    case CVariant::Type::Empty:
        return QString();
    case CVariant::Type::Bool: {
        bool b = false;
        value.ToBool(b);
        return b ? QStringLiteral("true") : QStringLiteral("false");
    }
    // ParseValue reads these back with from_chars, so the text has to be a plain C-locale number
    // without grouping or padding.
    case CVariant::Type::Byte:
    case CVariant::Type::Int:
    case CVariant::Type::Long:
    case CVariant::Type::ULong:
    case CVariant::Type::Double: {
        CString text;
        value.ToString(text);
        return text.ToQString();
    }
    case CVariant::Type::String: {
        CString text;
        value.ToString(text);
        return VCPropertyXml::Escape(text.ToQString());
    }
    case CVariant::Type::Rect: {
        RECT r;
        value.ToRect(r);
        return IntegerText(r.left) + u' ' + IntegerText(r.top) + u' ' + IntegerText(r.right) + u' ' +
               IntegerText(r.bottom);
    }
    case CVariant::Type::Size: {
        SIZE s;
        value.ToSize(s);
        return IntegerText(s.cx) + u' ' + IntegerText(s.cy);
    }
    case CVariant::Type::Point: {
        POINT p;
        value.ToPoint(p);
        return IntegerText(p.x) + u' ' + IntegerText(p.y);
    }
    case CVariant::Type::Scale: {
        CVariant::ScaleValue s{};
        value.ToScale(s);
        return DoubleText(s[0]) + u' ' + DoubleText(s[1]);
    }
    case CVariant::Type::Matrix: {
        CVariant::MatrixValue m{};
        value.ToMatrix(m);
        QString text;
        for (size_t i = 0; i < m.size(); ++i) {
            if (i)
                text += u' ';
            text += DoubleText(m[i]);
        }
        return text;
    }
    }
    return QString();
}

// Whole decimal numbers and C-locale doubles, the text entirely consumed.
bool ParseIntegerText(QStringView text, long long lowest, long long highest, long long& out)
{
    // Characters outside Latin-1 may be dropped or replaced by question marks in this conversion.
    // The length check catches the first case and from_chars stops at the second.
    const QByteArray latin = text.toLatin1();
    if (latin.isEmpty() || latin.size() != text.size())
        return false;
    long long value = 0;
    // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail at once, while "5x"
    // fails because the end pointer stops before the x. A number too large for long long comes
    // back as an error code, and 300 for a byte fails the range test.
    const auto [ptr, ec] = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    if (ec != std::errc() || ptr != latin.constData() + latin.size() || value < lowest || value > highest)
        return false;
    out = value;
    return true;
}

bool ParseDoubleText(QStringView text, double& out)
{
    const QByteArray latin = text.toLatin1();
    if (latin.isEmpty() || latin.size() != text.size())
        return false;
    double value = 0;
    // The general format takes both "0.5" and "1e5", as well as the "inf" and "nan" that to_chars
    // writes. Hexadecimal notation is refused because parsing stops at the x.
    const auto [ptr, ec] = std::from_chars(latin.constData(), latin.constData() + latin.size(), value,
                                           std::chars_format::general);
    if (ec != std::errc() || ptr != latin.constData() + latin.size())
        return false;
    out = value;
    return true;
}

bool SplitFields(QStringView text, qsizetype count, std::vector<QStringView>& out)
{
    out.clear();
    // Empty parts are kept, so "1  2" with two spaces makes three fields and fails a count of two.
    // The fields are views into the text and are valid only as long as it is.
    for (QStringView field : text.split(u' '))
        out.push_back(field);
    return static_cast<qsizetype>(out.size()) == count;
}

bool ParseIntegers(QStringView text, qsizetype count, std::vector<LONG>& out)
{
    std::vector<QStringView> fields;
    if (!SplitFields(text, count, fields))
        return false;
    // On a bad field the vector is left partly filled, so its content counts only when the result
    // is true.
    out.clear();
    for (QStringView field : fields) {
        long long v = 0;
        if (!ParseIntegerText(field, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(), v))
            return false;
        out.push_back(static_cast<LONG>(v));
    }
    return true;
}

bool ParseDoubles(QStringView text, qsizetype count, std::vector<double>& out)
{
    std::vector<QStringView> fields;
    if (!SplitFields(text, count, fields))
        return false;
    out.clear();
    for (QStringView field : fields) {
        double v = 0;
        if (!ParseDoubleText(field, v))
            return false;
        out.push_back(v);
    }
    return true;
}

// The output is assigned only when the text is valid for the type, and the text must match in
// full: "True" is no bool, and an Empty value may carry no text.
bool ParseValue(CVariant::Type type, QStringView text, CVariant& out)
{
    long long integer = 0;
    std::vector<LONG> integers;
    std::vector<double> doubles;
    switch (type) {
    case CVariant::Type::Empty:
        if (!text.isEmpty())
            return false;
        out = CVariant();
        return true;
    case CVariant::Type::Bool:
        if (text == u"true")
            out = CVariant(true);
        else if (text == u"false")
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
    case CVariant::Type::String: {
        QString s;
        // Unlike the numeric types, a string accepts empty text, which is how an empty string was
        // written.
        if (!VCPropertyXml::Unescape(text, s))
            return false;
        out = CVariant(CString(std::move(s)));
        return true;
    }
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

// Recurses once per tree level. The root's own element is written by Write, so this handles only
// what lies inside a node.
void WriteContent(QXmlStreamWriter& w, const VCClassProperty& node)
{
    for (int i = 0; i < node.GetValueCount(); ++i) {
        const CVariant& value = node.GetValueAt(i);
        w.writeStartElement(kValueElement);
        w.writeAttribute(kKeyAttribute, VCPropertyXml::Escape(node.GetValueName(i).ToQString()));
        w.writeAttribute(kTypeAttribute, NameOfType(value.GetType()));
        const QString text = ValueText(value);
        // A value with no text becomes an element without content, which reads back as empty text.
        if (!text.isEmpty())
            w.writeCharacters(text);
        w.writeEndElement();
    }
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const VCClassProperty& child = *node.GetChildAt(i);
        w.writeStartElement(kNodeElement);
        w.writeAttribute(kKeyAttribute, VCPropertyXml::Escape(node.GetChildName(i).ToQString()));
        // The attribute is present only for a node that holds an object; on reading, its absence
        // leaves the class name unset.
        if (child.HasObject())
            w.writeAttribute(kClassAttribute, VCPropertyXml::Escape(child.GetClassName().ToQString()));
        WriteContent(w, child);
        w.writeEndElement();
    }
}

// The position of the first byte that is not well-formed UTF-8 (overlong
// forms, surrogates and values past U+10FFFF included), or -1.
qsizetype FindInvalidUtf8(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype size = data.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char c = bytes[i];
        // The lead byte gives the number of continuation bytes and the top bits of the code. C0
        // and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so they fall
        // to the last branch along with stray continuation bytes.
        int extra = 0;
        char32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        } else {
            return i;
        }
        // A sequence cut off by the end of the data is reported at its lead byte, and the loop
        // below never reads past the end.
        if (i + extra >= size)
            return i;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = bytes[i + k];
            if ((cc & 0xC0) != 0x80)
                return i;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the
            // euro sign.
            code = (code << 6) | (cc & 0x3F);
        }
        // Two-byte forms need no overlong test because a lead of C2 or more already means at least
        // 0x80. E0 80 80 decodes to 0 and fails the first test; ED A0 80 decodes to 0xD800 and
        // fails as a surrogate.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return -1;
}

[[noreturn]] void ThrowAtOffset(const QByteArray& data, qsizetype offset, const CString& message)
{
    qint64 line = 1;
    qint64 column = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    throw VCPropertyXmlException(message, line, column);
}

bool CheckAttributes(QXmlStreamReader& r, std::initializer_list<QString> allowed)
{
    // The qualified name is compared, so an attribute with a namespace prefix does not pass for a
    // plain one of the same local name.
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
        // A missing optional attribute is a success with present false, which keeps it apart from
        // one that is there but empty. An empty key is accepted; an empty class name is refused by
        // ReadClassAttribute.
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

// Counts one more node or value against what the load may still build.
bool TakeItem(QXmlStreamReader& r, qint64& items)
{
    // Called before anything is built for the item. With a budget of 3, the root, one node and one
    // value fit and the next item raises the error.
    if (items <= 0) {
        r.raiseError(QStringLiteral("the property tree holds too many nodes and values"));
        return false;
    }
    --items;
    return true;
}

void ReadTree(QXmlStreamReader& r, VCClassProperty& root, qint64& items)
{
    // The nodes whose elements are open, the root first; values and child nodes are added to the
    // last one. An empty stack means that only the root element may start.
    std::vector<VCClassProperty*> stack;
    bool sawRoot = false;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartDocument: {
            // The declared encoding may be absent, since XML then defaults to UTF-8. Any other
            // declaration would contradict the byte check Read has already made.
            const QStringView encoding = r.documentEncoding();
            if (!encoding.isEmpty() && encoding.compare(u"UTF-8", Qt::CaseInsensitive) != 0)
                r.raiseError(QStringLiteral("the text must be UTF-8, not %1").arg(encoding.toString()));
            break;
        }
        case QXmlStreamReader::DTD:
            r.raiseError(QStringLiteral("document type declarations are not accepted"));
            break;
        case QXmlStreamReader::EntityReference:
            // The predefined references such as the one for an ampersand arrive as ordinary
            // characters and are not affected.
            r.raiseError(QStringLiteral("entity references are not accepted"));
            break;
        case QXmlStreamReader::StartElement: {
            // name() leaves out the prefix, so without this test a prefixed element from another
            // vocabulary would be read as a plain node or value.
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
                // The root alone makes a stack of 1, so exactly kMaxDepth levels of nodes fit
                // below it. The limit also bounds the recursion of WriteContent when the tree is
                // written again.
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
                // Copied to a string because reading the element's text below moves the reader on
                // from the start tag and its attributes.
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
                // Consumes everything up to and including the value's end tag, so the EndElement
                // case never sees a value and each pop there matches one push. An element inside
                // the value is an error.
                const QString text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                // Without this check, the text returned by a failed read could still be stored as
                // an empty or shortened string.
                if (r.hasError())
                    break;
                CVariant value;
                if (!ParseValue(type, text, value)) {
                    // Both texts go in with a single arg call, so a key that itself contains "%2"
                    // is not expanded.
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
            // The indentation Write puts between elements arrives here as whitespace and is
            // ignored.
            if (!r.isWhitespace())
                r.raiseError(QStringLiteral("text outside a value"));
            break;
        // Comments and processing instructions are skipped without an error.
        default:
            break;
        }
    }
    // An error already raised is kept, as it says more precisely what went wrong.
    if (!r.hasError() && !sawRoot)
        r.raiseError(QStringLiteral("no <properties> element"));
}

} // namespace

VCPropertyXmlException::VCPropertyXmlException(const CString& message, qint64 line, qint64 column)
    : m_strMessage(message), m_nLine(line), m_nColumn(column)
{
}

bool VCPropertyXmlException::GetErrorMessage(CString& message) const
{
    // The message goes in last, so a "%1" inside it is not mistaken for a placeholder. Write
    // passes 0 for line and column, as its failure has no place in a text.
    message = CString(
        QStringLiteral("line %1, column %2: %3").arg(m_nLine).arg(m_nColumn).arg(m_strMessage.ToQString()));
    return true;
}

QString VCPropertyXml::Escape(const QString& text)
{
    // Nearly every key and value is plain: hand it back shared, uncopied.
    const auto plain = [](char16_t unit) {
        return unit != u'\\' && !QChar::isSurrogate(unit) && !MustEscape(unit);
    };
    if (std::all_of(text.cbegin(), text.cend(), [&](QChar c) { return plain(c.unicode()); }))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            // A complete surrogate pair is a valid character and is copied whole. Skipping its low
            // half here keeps the next round from escaping it as a lone surrogate.
            out += text[i];
            out += text[i + 1];
            ++i;
        } else if (QChar::isSurrogate(unit) || MustEscape(unit)) {
            out += QStringLiteral("\\u");
            out += QString::number(static_cast<unsigned>(unit), 16).rightJustified(4, u'0').toUpper();
        } else {
            out += text[i];
        }
    }
    return out;
}

// Reverses Escape but accepts more: lower-case digits and escapes for characters that did not need
// one. The output is left alone on failure.
bool VCPropertyXml::Unescape(QStringView text, QString& out)
{
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\\') {
            result += c;
            continue;
        }
        if (i + 1 < size && text[i + 1] == u'\\') {
            result += u'\\';
            ++i;
            continue;
        }
        // A backslash, 'u' and four hexadecimal digits, all of them there.
        if (i + 5 >= size || text[i + 1] != u'u')
            return false;
        // Four digits build one UTF-16 unit, four bits at a time: "0041" runs through 0, 0, 4 and
        // 0x41, which is "A". Two escapes in a row may form a surrogate pair.
        char16_t unit = 0;
        for (qsizetype k = i + 2; k < i + 6; ++k) {
            const char16_t h = text[k].unicode();
            int digit = -1;
            if (h >= u'0' && h <= u'9')
                digit = h - u'0';
            else if (h >= u'A' && h <= u'F')
                digit = h - u'A' + 10;
            else if (h >= u'a' && h <= u'f')
                digit = h - u'a' + 10;
            if (digit < 0)
                return false;
            unit = static_cast<char16_t>((unit << 4) | digit);
        }
        result += QChar(unit);
        // Together with the loop's own increment this passes the six characters of the escape.
        i += 5;
    }
    out = std::move(result);
    return true;
}

QByteArray VCPropertyXml::Write(const VCClassProperty& root)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    // The line breaks and indentation fall between elements, where ReadTree ignores them, and not
    // into the text of a value.
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(kRootElement);
    w.writeAttribute(kVersionAttribute, kVersion);
    if (root.HasObject())
        w.writeAttribute(kClassAttribute, Escape(root.GetClassName().ToQString()));
    WriteContent(w, root);
    w.writeEndElement();
    w.writeEndDocument();
    if (w.hasError())
        throw VCPropertyXmlException(u"the property tree could not be written", 0, 0);
    return bytes;
}

// One text may use the session's whole item budget here; the other overload lets several texts
// share one.
void VCPropertyXml::Read(const QByteArray& xml, VCClassProperty& root)
{
    qint64 items = VCClassPropertySession::MaxItemsOf(root.GetSession());
    Read(xml, root, items);
}

// The items argument is what may still be built, and it is lowered by what this text used. On an
// exception both it and the root keep their former state, because the work is done on a local
// count and a separate tree.
void VCPropertyXml::Read(const QByteArray& xml, VCClassProperty& root, qint64& items)
{
    // Checked on the raw bytes before the XML parser runs, so the error points at the bad byte
    // itself. A UTF-8 byte order mark is well formed and passes.
    const qsizetype bad = FindInvalidUtf8(xml);
    if (bad >= 0)
        ThrowAtOffset(xml, bad, u"the text is not valid UTF-8");
    QXmlStreamReader r(xml);
    VCClassProperty tree;
    qint64 left = items;
    ReadTree(r, tree, left);
    // The reader counts columns from 0 but lines from 1; adding one matches the positions
    // ThrowAtOffset reports.
    if (r.hasError())
        throw VCPropertyXmlException(CString(r.errorString()), r.lineNumber(), r.columnNumber() + 1);
    root.TakeContentFrom(tree);
    items = left;
}

/*
 * Turns a property tree into UTF-8 XML bytes. Write first has CheckWritable walk the whole tree,
 * so one nested too deeply throws before any text is made; it then puts the prologue and the root
 * element into an XmlOut and leaves the content to WriteRootContent. A node's values come before
 * its children, both in index order, and a large root's children are shared among pooled tasks
 * that fill separate buffers. Those tasks read the tree alongside the calling thread, so it must
 * not change until Write returns.
 */
#include "platform/common/properties/VCPropertyXml.h"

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

namespace {

using VCPropertyXmlForm::MustEscape;
using VCPropertyXmlForm::NameOfType;

// The XML text of a tree, written straight into UTF-8 bytes: the layout a
// stream writer with one-space indentation gives, escaping only what needs it.
class XmlOut
{
public:
    XmlOut() { m_bytes.reserve(4096); }

    void Put(char c) { m_bytes.push_back(c); }
    void Put(std::string_view text) { m_bytes.append(text); }
    // The line feed comes first, so an item starts its own line and leaves it open for whatever
    // follows.
    void Indent(int depth)
    {
        m_bytes.push_back('\n');
        m_bytes.append(static_cast<size_t>(depth), ' ');
    }
    // std::to_chars ignores the locale and gives a floating-point value the shortest text that
    // reads back as the same value; no double needs more than 24 characters in that form.
    template <typename T> void PutNumber(T value)
    {
        char buffer[64];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_bytes.append(buffer, static_cast<size_t>(r.ptr - buffer));
    }

    // The text with the form's backslash escape, then XML's: the markup
    // characters as entities and, in an attribute, tabs and line feeds as
    // character references (a reader would turn them into spaces).
    void PutEscaped(QStringView text, bool attribute)
    {
        const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            // A run of printable ASCII that needs no escape goes in at once.
            qsizetype run = i;
            while (run < size && IsPlainAscii(units[run]))
                ++run;
            if (run > i) {
                const size_t at = m_bytes.size();
                m_bytes.resize(at + static_cast<size_t>(run - i));
                char* out = m_bytes.data() + at;
                for (qsizetype k = i; k < run; ++k)
                    *out++ = static_cast<char>(units[k]);
                // i now stands on the first unit that is not plain, which the code below handles
                // in the same pass.
                i = run;
                if (i == size)
                    break;
            }
            const char16_t unit = units[i];
            if (unit < 0x80) {
                switch (unit) {
                case u'\\': m_bytes.append("\\\\"); continue;
                case u'<': m_bytes.append("&lt;"); continue;
                case u'>': m_bytes.append("&gt;"); continue;
                case u'&': m_bytes.append("&amp;"); continue;
                case u'"': m_bytes.append("&quot;"); continue;
                case u'\t': m_bytes.append(attribute ? "&#9;" : "\t"); continue;
                case u'\n': m_bytes.append(attribute ? "&#10;" : "\n"); continue;
                default:
                    if (MustEscape(unit))
                        PutUnitEscape(unit);
                    else
                        m_bytes.push_back(static_cast<char>(unit));
                    continue;
                }
            }
            // The pair test must come before the lone-surrogate test, which would catch the first
            // half of a pair. D83D DE00 is U+1F600 and gives F0 9F 98 80.
            if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
                const char32_t code = QChar::surrogateToUcs4(unit, units[i + 1]);
                ++i;
                m_bytes.push_back(static_cast<char>(0xF0 | (code >> 18)));
                m_bytes.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
                m_bytes.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
                m_bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            } else if (QChar::isSurrogate(unit) || MustEscape(unit)) {
                PutUnitEscape(unit);
            } else if (unit < 0x800) {
                // Two bytes carry 11 bits: U+00E9 gives C3 A9. The three bytes of the last branch
                // carry the full 16 bits of a unit.
                m_bytes.push_back(static_cast<char>(0xC0 | (unit >> 6)));
                m_bytes.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
            } else {
                m_bytes.push_back(static_cast<char>(0xE0 | (unit >> 12)));
                m_bytes.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
                m_bytes.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
            }
        }
    }

    void Append(const XmlOut& other) { m_bytes.append(other.m_bytes); }
    QByteArray Take() const { return QByteArray(m_bytes.data(), static_cast<qsizetype>(m_bytes.size())); }

private:
    // Whatever this accepts is copied without asking MustEscape, so a character that comes to need
    // an escape must be excluded here too.
    static bool IsPlainAscii(char16_t unit)
    {
        return unit >= 0x20 && unit < 0x80 && unit != u'\\' && unit != u'<' && unit != u'>' && unit != u'&' &&
               unit != u'"';
    }
    void PutUnitEscape(char16_t unit)
    {
        static constexpr char kHex[] = "0123456789ABCDEF";
        const char text[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                              kHex[unit & 0xF]};
        m_bytes.append(text, sizeof text);
    }

    std::string m_bytes;
};

// An empty value and an empty string are written as empty elements.
bool HasText(const CVariant& value)
{
    // ToString is tried for the String type alone, so a Bool of false or an Int of 0 still counts
    // as text and is written out.
    CString text;
    return !value.IsEmpty() && !(value.GetType() == CVariant::Type::String && value.ToString(text) && text.IsEmpty());
}

// The type attribute written by WriteValues tells which of these forms the text has; values made
// of several numbers are parted by single spaces.
void PutValueText(XmlOut& out, const CVariant& value)
{
    switch (value.GetType()) {
    case CVariant::Type::Empty:
        return;
    case CVariant::Type::Bool: {
        bool b = false;
        value.ToBool(b);
        out.Put(b ? "true" : "false");
        return;
    }
    case CVariant::Type::Byte:
    case CVariant::Type::Int: {
        // Both types are written as numbers: a Byte of 65 gives 65, not the letter A.
        int n = 0;
        value.ToInt(n);
        out.PutNumber(n);
        return;
    }
    case CVariant::Type::Long: {
        LONG n = 0;
        value.ToLong(n);
        out.PutNumber(n);
        return;
    }
    case CVariant::Type::ULong: {
        ULONG n = 0;
        value.ToULong(n);
        out.PutNumber(n);
        return;
    }
    case CVariant::Type::Double: {
        double d = 0;
        value.ToDouble(d);
        out.PutNumber(d);
        return;
    }
    case CVariant::Type::String: {
        CString text;
        value.ToString(text);
        out.PutEscaped(text.ToQString(), false);
        return;
    }
    case CVariant::Type::Rect: {
        RECT r;
        value.ToRect(r);
        // The order is left, top, right, bottom: a rectangle from 0,0 to 100,50 gives "0 0 100
        // 50".
        out.PutNumber(static_cast<long long>(r.left));
        out.Put(' ');
        out.PutNumber(static_cast<long long>(r.top));
        out.Put(' ');
        out.PutNumber(static_cast<long long>(r.right));
        out.Put(' ');
        out.PutNumber(static_cast<long long>(r.bottom));
        return;
    }
    case CVariant::Type::Size: {
        SIZE s;
        value.ToSize(s);
        out.PutNumber(static_cast<long long>(s.cx));
        out.Put(' ');
        out.PutNumber(static_cast<long long>(s.cy));
        return;
    }
    case CVariant::Type::Point: {
        POINT p;
        value.ToPoint(p);
        out.PutNumber(static_cast<long long>(p.x));
        out.Put(' ');
        out.PutNumber(static_cast<long long>(p.y));
        return;
    }
    case CVariant::Type::Scale: {
        CVariant::ScaleValue s{};
        value.ToScale(s);
        out.PutNumber(s[0]);
        out.Put(' ');
        out.PutNumber(s[1]);
        return;
    }
    case CVariant::Type::Matrix: {
        CVariant::MatrixValue m{};
        value.ToMatrix(m);
        for (size_t i = 0; i < m.size(); ++i) {
            if (i)
                out.Put(' ');
            out.PutNumber(m[i]);
        }
        return;
    }
    }
}

// A node's values, one level deeper than the node.
void WriteValues(XmlOut& out, const VCClassProperty& node, int depth)
{
    for (int i = 0; i < node.GetValueCount(); ++i) {
        const CVariant& value = node.GetValueAt(i);
        out.Indent(depth + 1);
        out.Put("<value key=\"");
        out.PutEscaped(node.GetValueName(i).ToQString(), true);
        out.Put("\" type=\"");
        // The type is written for an empty element too, where nothing else would tell an empty
        // String from an Empty value.
        out.Put(NameOfType(value.GetType()));
        out.Put('"');
        if (HasText(value)) {
            out.Put('>');
            PutValueText(out, value);
            out.Put("</value>");
        } else {
            out.Put("/>");
        }
    }
}

// The children first to end - 1 of a node, one level deeper than the node,
// each with its values and children. An explicit stack: how deep a tree is
// decides no stack frame (CheckWritable bounds it for the reader).
void WriteChildren(XmlOut& out, const VCClassProperty& top, int first, int end, int topDepth)
{
    // One open node: next is the child to write when the loop comes back to it, end is one past
    // the last, and depth is the node's own, its children being one deeper.
    struct Level
    {
        const VCClassProperty* node;
        int next;
        int end;
        int depth;
    };
    // For a root holding A, which holds an empty B: A's start tag goes out at indent 1 and A is
    // pushed, B is written whole at indent 2, then A's level is used up and its end tag goes out
    // at indent 1.
    std::vector<Level> stack{{&top, first, end, topDepth}};
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next == level.end) {
            // Copied first, as pop_back destroys what level refers to. The bottom level gets no
            // end tag here, because its node was opened by the caller.
            const int depth = level.depth;
            stack.pop_back();
            if (!stack.empty()) {
                // The end tag of the node whose content this was.
                out.Indent(depth);
                out.Put("</node>");
            }
            continue;
        }
        const VCClassProperty& node = *level.node;
        // Advanced before the push, so the loop resumes at the next sibling once this child is
        // done.
        const int i = level.next++;
        const int depth = level.depth;
        const VCClassProperty& child = *node.GetChildAt(i);
        out.Indent(depth + 1);
        out.Put("<node key=\"");
        out.PutEscaped(node.GetChildName(i).ToQString(), true);
        out.Put('"');
        if (child.HasObject()) {
            out.Put(" class=\"");
            out.PutEscaped(child.GetClassName().ToQString(), true);
            out.Put('"');
        }
        if (child.GetValueCount() == 0 && child.GetChildCount() == 0) {
            out.Put("/>");
            continue;
        }
        out.Put('>');
        // A child with values but no children is still pushed, with an empty range, because
        // popping its level is what writes the end tag.
        WriteValues(out, child, depth + 1);
        // level is not used past this point: the push may move it.
        stack.push_back({&child, 0, child.GetChildCount(), depth + 1});
    }
}

// A node's values, then its children.
void WriteContent(XmlOut& out, const VCClassProperty& node, int depth)
{
    WriteValues(out, node, depth);
    WriteChildren(out, node, 0, node.GetChildCount(), depth);
}

// The root's content. A root of many children (a long list such as a
// document's spreads) has runs of them written on other threads, each into
// its own text, joined in order: the same bytes, sooner.
void WriteRootContent(XmlOut& out, const VCClassProperty& root)
{
    constexpr int kChildrenPerRun = 64;
    constexpr int kMaxRuns = 8;
    const int children = root.GetChildCount();
    // Fewer than 128 children give less than two runs, and everything is then written on this
    // thread.
    const int runs = std::min(kMaxRuns, children / kChildrenPerRun);
    if (runs < 2) {
        WriteContent(out, root, 0);
        return;
    }
    // Rounded up so that the runs cover every child: 200 children make 3 runs of up to 67, namely
    // 0 to 66, 67 to 133 and 134 to 199.
    const int perRun = (children + runs - 1) / runs;
    // Sized once before any task starts, since the tasks hold pointers into it. The first element
    // stays empty, as the first run goes straight into out.
    std::vector<XmlOut> parts(static_cast<size_t>(runs));
    std::vector<PooledTask> later;
    for (int run = 1, first = perRun; first < children; ++run, first += perRun) {
        const int end = std::min(children, first + perRun);
        later.emplace_back([&root, part = &parts[size_t(run)], first, end] { WriteChildren(*part, root, first, end, 0); });
    }
    // The values and the first run here, meanwhile.
    WriteValues(out, root, 0);
    WriteChildren(out, root, 0, perRun, 0);
    for (size_t i = 0; i < later.size(); ++i) {
        // later[i] filled parts[i + 1]. A part may be read only after its Wait, and joining by
        // index keeps the children in order.
        later[i].Wait();
        out.Append(std::move(parts[i + 1]));
    }
}

} // namespace

qint64 VCPropertyXml::CheckWritable(const VCClassProperty& root)
{
    // A node counts as one item plus its values: a root with two values and one child with one
    // value gives 3 + 2 = 5. Write makes the call for the depth check and ignores the count.
    qint64 items = 0;
    std::vector<std::pair<const VCClassProperty*, int>> pending{{&root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        // The root is at depth 0, so a node exactly at kMaxDepth still passes.
        if (depth > kMaxDepth)
            throw Kernel::DocumentLimitException(Kernel::DocumentLimit::PropertyDepth);
        items += 1 + node->GetValueCount();
        for (int i = 0; i < node->GetChildCount(); ++i)
            pending.emplace_back(node->GetChildAt(i), depth + 1);
    }
    return items;
}

QByteArray VCPropertyXml::Write(const VCClassProperty& root)
{
    CheckWritable(root);
    XmlOut out;
    out.Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<properties version=\"1\"");
    if (root.HasObject()) {
        out.Put(" class=\"");
        out.PutEscaped(root.GetClassName().ToQString(), true);
        out.Put('"');
    }
    if (root.GetValueCount() == 0 && root.GetChildCount() == 0) {
        out.Put("/>\n");
    } else {
        out.Put('>');
        WriteRootContent(out, root);
        out.Put("\n</properties>\n");
    }
    return out.Take();
}

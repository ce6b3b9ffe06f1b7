/*
 * Turns an object tree into text without memory addresses and compares two such texts. Small
 * formatters spell out single values, and DumpProperties and HandlerBlock build on them to print
 * what an object writes into a property session. TreeWriter first gives the nodes paths and then
 * writes each node as a heading, sorted fields and children, so it can name a linked object by its
 * path. AddRoot therefore has to run for a tree before Write can name the nodes in it. Difference,
 * SameDump and ExpectUndoRedo work on the finished texts.
 */
#include "support/document/DocumentDump.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/DornelDoc.h"
#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Tree.h"
#include "model/connect/Link.h"
#include "model/connect/Port.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/styles/ObStyle.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/kernel/CVariant.h"
#include "platform/raster/CLayerEffects.h"
#include "support/document/DocumentDumpParts.h"

namespace DocumentDump {

std::string Utf8(const CString& text)
{
    return text.ToUtf8().toStdString();
}

// A backslash goes in front of each quote and backslash, so the closing quote cannot be confused
// with one inside the value. Line breaks become two-character escapes.
std::string Quote(const CString& text)
{
    // Escaped so that a value can never look like a further line.
    std::string out = "\"";
    // Works on UTF-8 bytes. The bytes of a multi-byte character are all above 127, so none of them
    // can be mistaken for a quote, a backslash or a line break.
    for (char c : Utf8(text)) {
        if (c == '\\' || c == '"')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out + "\"";
}

// Gives the shortest form that reads back as the same double, whatever the locale: 0.1 prints as
// 0.1. A change in a finite value therefore shows in the dump, however small it is.
std::string Number(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string has to end at result.ptr.
    return std::string(buffer, result.ptr);
}

// Beside the double overload, a plain int or LONG argument would be ambiguous, because both
// conversions rank alike. That is why callers cast to long long first.
std::string Number(long long value)
{
    return std::to_string(value);
}

// The order is left, top, right, bottom, as in (0,0,100,50). AddDrawObjectFields borrows this form
// for a set of four ids.
std::string Rect(const RECT& rect)
{
    return "(" + Number(static_cast<long long>(rect.left)) + "," + Number(static_cast<long long>(rect.top)) +
           "," + Number(static_cast<long long>(rect.right)) + "," +
           Number(static_cast<long long>(rect.bottom)) + ")";
}

std::string Point(const POINT& point)
{
    return "(" + Number(static_cast<long long>(point.x)) + "," + Number(static_cast<long long>(point.y)) +
           ")";
}

// The four matrix cells come first and the shift last, so an identity matrix prints as [1 0 0 1 0
// 0].
std::string Matrix(const V2DLtGeneral& m)
{
    return "[" + Number(m.GetM11()) + " " + Number(m.GetM12()) + " " + Number(m.GetM21()) + " " +
           Number(m.GetM22()) + " " + Number(m.GetDx()) + " " + Number(m.GetDy()) + "]";
}

std::string Bool(bool value)
{
    return value ? "true" : "false";
}

// Two spaces a level. The level must not be negative, since it is cast to an unsigned size.
std::string Indent(int indent)
{
    return std::string(static_cast<std::size_t>(indent) * 2, ' ');
}

namespace {

// The look of a value also tells its type: the string 5 prints in quotes, while a number goes
// through the default branch and prints bare. A change of type thus shows even where the
// characters agree.
std::string VariantText(const CVariant& value)
{
    using Type = CVariant::Type;
    CString text;
    switch (value.GetType()) {
    case Type::Empty:
        return "<empty>";
    case Type::String:
        value.ToString(text);
        return Quote(text);
    case Type::Rect: {
        RECT r{};
        value.ToRect(r);
        return "rect" + Rect(r);
    }
    case Type::Size: {
        SIZE s{};
        value.ToSize(s);
        return "size(" + Number(static_cast<long long>(s.cx)) + "," + Number(static_cast<long long>(s.cy)) +
               ")";
    }
    case Type::Point: {
        POINT p{};
        value.ToPoint(p);
        return "point" + Point(p);
    }
    case Type::Scale: {
        CVariant::ScaleValue s{};
        value.ToScale(s);
        return "scale(" + Number(s[0]) + "," + Number(s[1]) + ")";
    }
    case Type::Matrix: {
        CVariant::MatrixValue m{};
        value.ToMatrix(m);
        std::string out = "matrix(";
        for (std::size_t i = 0; i < m.size(); ++i)
            out += (i ? "," : "") + Number(m[i]);
        return out + ")";
    }
    default:
        value.ToString(text);
        return Utf8(text);
    }
}

} // namespace

// Prints the values first and then the child nodes, each group sorted by name, with every child
// written by recursion one level deeper. A node with the values b=1 and a=2 and a child c gives
// a=2, b=1, then c: and the contents of c below it.
std::string DumpProperties(const IClassProperty& node, int indent)
{
    // The cast is unchecked, so the node passed in has to be a VCClassProperty.
    const auto& property = static_cast<const VCClassProperty&>(node);
    // The name is kept beside the finished line so that sorting looks at the name alone. Sorting
    // whole lines would compare the values too and could reorder entries of one name.
    std::vector<std::pair<std::string, std::string>> lines;
    for (int i = 0; i < property.GetValueCount(); ++i)
        lines.emplace_back(Utf8(property.GetValueName(i)), Indent(indent) + Utf8(property.GetValueName(i)) +
                                                               "=" + VariantText(property.GetValueAt(i)) +
                                                               "\n");
    // Children of one name keep their order (lists); names are sorted.
    std::vector<std::pair<std::string, std::string>> children;
    for (int i = 0; i < property.GetChildCount(); ++i) {
        const VCClassProperty* child = property.GetChildAt(i);
        std::string head = Indent(indent) + Utf8(property.GetChildName(i)) + ":";
        // The class name follows the colon, so replacing an object by one of another class shows
        // even when their values agree.
        if (child->HasObject())
            head += " " + Utf8(child->GetClassName());
        children.emplace_back(Utf8(property.GetChildName(i)),
                              head + "\n" + DumpProperties(*child, indent + 1));
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The sort has to be stable: std::sort would be free to swap children of equal name, and the
    // order of a list would be lost.
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out;
    for (const auto& line : lines)
        out += line.second;
    for (const auto& child : children)
        out += child.second;
    return out;
}

// Has the handler write itself into a fresh session and prints the result below a line with the
// class name, which is the handler's own when className is null. A block ends in a newline, but
// the placeholder for a null handler does not, which is why TreeWriter::Write looks at the last
// character.
std::string HandlerBlock(const char* className, IPropHandler* handler, int indent)
{
    if (!handler)
        return "<none>";
    VCClassPropertySession session(nullptr, true, false);
    VCClassProperty* root = session.GetRoot();
    // A failed write does not stop the dump. The heading is marked unwritable and whatever reached
    // the root is still printed.
    const bool ok = handler->GetProperties(root);
    return std::string(className ? className : handler->GetRuntimeClassName()) + (ok ? "" : " (unwritable)") +
           "\n" + DumpProperties(*root, indent);
}

// Callers pass one object twice: as CObject it gives the class name, as IPropHandler its
// properties. If either pointer is null the block prints as none.
std::string ObjectBlock(CObject* object, IPropHandler* handler, int indent)
{
    if (!object || !handler)
        return "<none>";
    return HandlerBlock(object->GetRuntimeClass()->m_lpszClassName, handler, indent);
}

// ---------------------------------------------------------------- tree writer

TreeWriter::TreeWriter(const Tree& root, const std::string& rootPath)
{
    AddRoot(root, rootPath);
}

// One writer can take several trees. Each needs a rootPath of its own, or nodes of different trees
// would print alike.
void TreeWriter::AddRoot(const Tree& root, const std::string& rootPath)
{
    AssignPaths(&root, rootPath);
}

// Numbers the children from 0, depth first: under the root M0, the second child of the first child
// becomes M0.0.1. The paths are a snapshot, so a tree that changes afterwards needs new ones.
void TreeWriter::AssignPaths(const Tree* node, const std::string& path)
{
    m_Paths[node] = path;
    int index = 0;
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        AssignPaths(child, path + "." + std::to_string(index++));
}

// Null and an unregistered node give different marks, so a reference that leaves the named trees
// is not mistaken for a missing one.
std::string TreeWriter::PathOf(const Tree* node) const
{
    if (!node)
        return "<null>";
    const auto found = m_Paths.find(node);
    return found == m_Paths.end() ? "<outside>" : found->second;
}

// Writes the heading, then the fields one level in, then the children at that same level. The
// fields are collected before any is printed, because the drawable part and the kind part add to
// one list that is sorted as a whole.
std::string TreeWriter::Write(const Tree& node, int indent) const
{
    std::string out =
        Indent(indent) + "[" + PathOf(&node) + "] " + node.GetRuntimeClass()->m_lpszClassName + "\n";
    Fields fields;
    // A node that is not a DrawObject gets only the fields of AddKindFields.
    if (const auto* object = dynamic_cast<const DrawObject*>(&node))
        AddDrawObjectFields(*object, fields, indent + 1);
    AddKindFields(node, fields, indent + 1);
    std::stable_sort(fields.begin(), fields.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& field : fields) {
        out += Indent(indent + 1) + field.first + "=" + field.second;
        // Nested blocks bring their own final newline and single values do not, so one is added
        // only where it is missing. The empty test comes first because back() must not be called
        // on an empty string.
        if (field.second.empty() || field.second.back() != '\n')
            out += "\n";
    }
    for (const Tree* child = node.GetFirstChild(); child; child = child->GetNextSibling())
        out += Write(*child, indent + 1);
    return out;
}

// indent is the level of the field lines themselves, so nested blocks go to indent + 1. The order
// of the calls below does not decide the order in the dump, since Write sorts by key.
void TreeWriter::AddDrawObjectFields(const DrawObject& constObject, Fields& f, int indent) const
{
    // Several getters of the drawable are not const although they only read.
    auto& object = const_cast<DrawObject&>(constObject);
    // HandlerBlock takes a non-const handler, so const is cast away here. The one pointer then
    // converts to CObject for the first argument and to IPropHandler for the second.
    auto fill = [&](const char* key, const VorelGDI::CFill* value) {
        auto* mutableValue = const_cast<VorelGDI::CFill*>(value);
        f.emplace_back(key, ObjectBlock(mutableValue, mutableValue, indent + 1));
    };
    auto lineStyle = [&](const char* key, const VorelGDI::CLineStyle* value) {
        auto* mutableValue = const_cast<VorelGDI::CLineStyle*>(value);
        f.emplace_back(key, ObjectBlock(mutableValue, mutableValue, indent + 1));
    };
    auto curves = [&](const char* key, const V2DPolyCurve& value) {
        f.emplace_back(key, HandlerBlock("V2DPolyCurve", const_cast<V2DPolyCurve*>(&value), indent + 1));
    };
    // The subtree gets a writer of its own with - as its root, so its nodes are named -.0, -.1 and
    // so on, and a reference from it into the page prints as outside.
    auto subtree = [&](const char* key, const DrawObject* value) {
        // Decorations and hidden objects live outside the page tree.
        f.emplace_back(key, value ? "\n" + TreeWriter(*value, "-").Write(*value, indent + 1) : "<none>");
    };

    f.emplace_back("transform", Matrix(object.GetTransform()));
    f.emplace_back("size", "(" + DocumentDump::Number(static_cast<long long>(object.GetSize().cx)) + "," +
                               DocumentDump::Number(static_cast<long long>(object.GetSize().cy)) + ")");
    f.emplace_back("scale", "(" + DocumentDump::Number(object.GetScale().GetX()) + "," +
                                DocumentDump::Number(object.GetScale().GetY()) + ")");
    f.emplace_back("locked", Bool(object.IsLocked()));
    f.emplace_back("label", Quote(object.GetLabel()));
    f.emplace_back("objectId", Quote(object.GetObjectID()));
    f.emplace_back("text", Quote(object.GetText()));
    curves("clipArea", object.GetClipArea());
    f.emplace_back("clipFeather", DocumentDump::Number(static_cast<long long>(object.GetClipFeather())));
    f.emplace_back("clipFromWrap", Bool(object.IsClipFromWrap()));
    f.emplace_back("cropToWrap", Bool(object.IsCropToWrap()));
    const WrapOutline& wrap = object.GetWrapOutline();
    f.emplace_back("wrapStyle", DocumentDump::Number(static_cast<long long>(wrap.GetWrapStyle())));
    f.emplace_back("wrapSide", DocumentDump::Number(static_cast<long long>(wrap.GetWrapToSide())));
    f.emplace_back("wrapBorders", Rect(wrap.GetBorders()));
    curves("wrapOutline", wrap.GetOutline());
    f.emplace_back("wrapCustom", Bool(object.IsCustomWrapOutline()));
    fill("penFill", object.GetPenFill());
    fill("savedPenFill", object.GetSavedPenFill());
    fill("penTransparency", object.GetPenTransparency());
    fill("brushFill", object.GetBrushFill());
    fill("brushTransparency", object.GetBrushTransparency());
    fill("extraFill", object.GetExtraFill());
    fill("extraTransparency", object.GetExtraTransparency());
    lineStyle("lineStyle", object.GetLineStyle());
    lineStyle("savedLineStyle", object.GetSavedLineStyle());
    f.emplace_back("border", ObjectBlock(object.GetBorder(), object.GetBorder(), indent + 1));
    subtree("frontDecoration", object.GetFrontDecoration());
    subtree("backDecoration", object.GetBackDecoration());
    // The hidden object can head a chain of siblings. Each is written by a new writer, so each
    // one's root is again named -.
    std::string hidden;
    for (const Tree* node = object.GetHiddenObject(); node; node = node->GetNextSibling())
        hidden += TreeWriter(*node, "-").Write(*node, indent + 1);
    f.emplace_back("hiddenObjects", hidden.empty() ? "<none>" : "\n" + hidden);
    f.emplace_back("hyperlink", ObjectBlock(object.GetHyperlink(), object.GetHyperlink(), indent + 1));
    f.emplace_back("anchorName", Quote(object.GetAnchorName()));
    f.emplace_back("objectId", Quote(object.GetObjectID()));
    // The index is printed with each link. A place without a link shows none, and the later ones
    // keep their numbers.
    std::string indexed;
    for (int i = 0; i < object.GetIndexedHyperlinkCount(); ++i) {
        Hyperlink* link = object.GetIndexedHyperlink(i);
        indexed += Indent(indent + 1) + std::to_string(i) + " " + ObjectBlock(link, link, indent + 2) + "\n";
    }
    f.emplace_back("indexedLinks", indexed.empty() ? "<none>" : "\n" + indexed);
    f.emplace_back("inlineAnchor", Bool(object.GetInlineAnchor() != nullptr));
    f.emplace_back("attachedData", DocumentDump::Number(static_cast<long long>(object.HasAttachedData())));
    // An absent record prints as none, so a command that leaves an empty record behind where there
    // was none before shows as a change.
    AnchorInfo* anchor = object.GetAnchorInfo(false);
    f.emplace_back("anchorInfo", anchor ? HandlerBlock("AnchorInfo", anchor, indent + 1) : "<none>");
    WebExportInfo* exportInfo = object.GetWebExportInfo(false);
    f.emplace_back("webExportInfo",
                   exportInfo ? HandlerBlock("WebExportInfo", exportInfo, indent + 1) : "<none>");
    WebFormObjectInfo* formInfo = object.GetWebFormObjectInfo(false);
    f.emplace_back("webFormInfo",
                   formInfo ? HandlerBlock("WebFormObjectInfo", formInfo, indent + 1) : "<none>");
    ObStyle* style = object.GetObjectStyle();
    f.emplace_back("objectStyle", style ? HandlerBlock("ObStyle", style, indent + 1) : "<none>");
    f.emplace_back("mergeField", Quote(object.GetMergeField()));
    f.emplace_back("isMergeField", Bool(object.IsMergeField()));
    f.emplace_back("isFrameObject", Bool(object.IsFrameObject()));
    f.emplace_back("noScale", Bool(object.GetNoScale()));
    f.emplace_back("stretchToFit", Bool(object.GetStretchToFit()));
    f.emplace_back("scaleToFitMin", Bool(object.GetScaleToFitMin()));
    f.emplace_back("scaleToFitMax", Bool(object.GetScaleToFitMax()));
    f.emplace_back("frameAlignment",
                   DocumentDump::Number(static_cast<long long>(object.GetFrameAlignment())));
    f.emplace_back("outlineApply",
                   DocumentDump::Number(static_cast<long long>(constObject.GetOutlineApply())));
    f.emplace_back("inPhotoEditor", Bool(object.IsInPhotoEditor()));
    f.emplace_back("possStickiness",
                   DocumentDump::Number(static_cast<long long>(object.GetPossStickiness())));
    f.emplace_back("stickiness", DocumentDump::Number(static_cast<long long>(object.GetStickiness())));
    // The point is read only when there is one, so having no centre cannot be confused with a
    // centre at some position.
    f.emplace_back("rotationCentre",
                   object.HasRotationCentre() ? Point(object.GetRotationCentre()) : "<none>");
    f.emplace_back("formNumber", DocumentDump::Number(static_cast<long long>(object.GetFormNumber())));
    f.emplace_back("attachedToBottom", Bool(object.IsAttachedToBottom()));
    f.emplace_back("bottomOffset", DocumentDump::Number(static_cast<long long>(object.GetBottomOffset())));
    // Rect is used here only for its (a,b,c,d) form; the four numbers are ids and not a rectangle.
    LONG ids[4] = {};
    object.GetWriteIds(ids[0], ids[1], ids[2], ids[3]);
    f.emplace_back("writeIds", Rect(RECT{ids[0], ids[1], ids[2], ids[3]}));
    f.emplace_back("effectResolution", DocumentDump::Number(static_cast<long long>(object.GetResolution())));
    auto* effects = const_cast<CLayerEffects*>(constObject.GetEffects());
    f.emplace_back("effects", effects ? HandlerBlock("CLayerEffects", effects, indent + 1) : "<none>");
    // The far end is named by its path and not by its address, so the line stays the same when
    // undo puts an equal object back at the same place. A line reads, for example, port 1 ->
    // [S0.2] port 3 at (100,50).
    std::string links;
    for (int i = 0; i < object.GetLinkCount(); ++i) {
        const Link* link = object.GetLink(i);
        links += Indent(indent + 1) + "port " + std::to_string(link->GetPort()) + " -> [" +
                 PathOf(link->GetOtherObject()) + "] port " + std::to_string(link->GetOtherPort()) + " at " +
                 Point(link->GetPoint()) + "\n";
    }
    f.emplace_back("links", links.empty() ? "<none>" : "\n" + links);
    std::string ports;
    for (int i = 0; i < object.GetUserPortCount(); ++i)
        ports += Indent(indent + 1) + Point(object.GetUserPort(i)->GetPosition()) + "\n";
    f.emplace_back("userPorts", ports.empty() ? "<none>" : "\n" + ports);
    // The annotation part writes into a property node directly and is no handler for HandlerBlock,
    // so the session is set up by hand. Empty text means that nothing was written.
    VCClassPropertySession session(nullptr, true, false);
    object.GetAnnotationPart().WriteAnnotationProperties(session.GetRoot());
    const std::string annotations = DumpProperties(*session.GetRoot(), indent + 1);
    f.emplace_back("annotations", annotations.empty() ? "<none>" : "\n" + annotations);
}

namespace {

// Splits at newlines without keeping them. Empty lines inside the text are kept, while a final
// newline does not start a further line: a and b, each followed by a newline, give two entries.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

// Strips the equal lines at both ends and prints the stretch between, expected lines with - and
// actual ones with +. For x, y, z against x, q, z it prints - y and + q. Equal lines that lie
// between two changes are part of the stretch.
std::string Difference(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return std::string();
    const std::vector<std::string> a = Lines(expected);
    const std::vector<std::string> b = Lines(actual);
    std::size_t first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first])
        ++first;
    // The tails stop at first, so a line matched from the front is not matched again from the
    // back. For p, p against p, p, p first is 2, the loop does not run, and the result is the
    // single line + p.
    std::size_t tailA = a.size();
    std::size_t tailB = b.size();
    while (tailA > first && tailB > first && a[tailA - 1] == b[tailB - 1]) {
        --tailA;
        --tailB;
    }
    std::string out;
    // Walks back through the equal lines to the nearest heading. The index is tested before it is
    // lowered, so the unsigned value ends at 0 without wrapping, and nothing is read when first is
    // 0.
    for (std::size_t i = first; i-- > 0;) {
        // A heading is a path in brackets followed by a class name. The test for = passes over
        // field lines such as frameChain, whose value also holds bracketed paths.
        if (a[i].find('[') != std::string::npos && a[i].find("] ") != std::string::npos &&
            a[i].find('=') == std::string::npos) {
            out += "  in " + a[i].substr(a[i].find_first_not_of(' ')) + "\n";
            break;
        }
    }
    // The limit holds for each side on its own, so at most 60 changed lines are shown.
    constexpr std::size_t kMaxLines = 30;
    for (std::size_t i = first; i < tailA && i < first + kMaxLines; ++i)
        out += "- " + a[i] + "\n";
    for (std::size_t i = first; i < tailB && i < first + kMaxLines; ++i)
        out += "+ " + b[i] + "\n";
    return out;
}

::testing::AssertionResult SameDump(const char* expectedText, const char* actualText,
                                    const std::string& expected, const std::string& actual)
{
    // EXPECT_PRED_FORMAT2 hands over the source text of both arguments before their values; those
    // texts serve only to name the two sides in the message.
    if (expected == actual)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actualText << " differs from " << expectedText << ":\n"
                                         << Difference(expected, actual);
}

// Expects the document in its after state, with the step that led there next to be undone. The
// dumps are compared with EXPECT, so redo is still tried after a wrong undo. A failed Undo or Redo
// ends this function but not the calling test.
void ExpectUndoRedo(DornelDoc& document, const std::string& before, const std::string& after)
{
    VCCmdStack* stack = document.GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(document));
    ASSERT_TRUE(stack->Redo());
    EXPECT_PRED_FORMAT2(SameDump, after, DumpDocument(document));
}

// Only this tree gets paths, so a link to an object elsewhere prints as outside.
std::string DumpTree(const Tree& root)
{
    return TreeWriter(root).Write(root, 0);
}

} // namespace DocumentDump

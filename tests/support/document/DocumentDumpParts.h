#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CObject;
class DrawObject;
class IPropHandler;
class Tree;
class V2DLtGeneral;

// The pieces the document dump is made of, shared by its source files.
namespace DocumentDump {
std::string Utf8(const CString& text);
std::string Quote(const CString& text);
std::string Number(double value);
std::string Number(long long value);
std::string Rect(const RECT& rect);
std::string Point(const POINT& point);
std::string Matrix(const V2DLtGeneral& matrix);
std::string Bool(bool value);
std::string Indent(int indent);
// The handler's property form written with every value, or "<none>".
std::string HandlerBlock(const char* className, IPropHandler* handler, int indent);
std::string ObjectBlock(CObject* object, IPropHandler* handler, int indent);

using Fields = std::vector<std::pair<std::string, std::string>>;

// Writes a subtree; every node is named by its path of child indexes from
// the root, so that references between objects print the same each time.
class TreeWriter
{
public:
    TreeWriter() = default;
    explicit TreeWriter(const Tree& root, const std::string& rootPath = "0");
    // Names the nodes of a further tree, so that references into it print
    // as paths below rootPath.
    void AddRoot(const Tree& root, const std::string& rootPath);
    std::string Write(const Tree& node, int indent) const;
    std::string PathOf(const Tree* node) const;
    // The number of a shared record, given on first sight.
    int SharedId(const void* record) const;

private:
    void AssignPaths(const Tree* node, const std::string& path);
    void AddDrawObjectFields(const DrawObject& object, Fields& fields, int indent) const;
    // Fields of the kinds above the drawable (spreads, layers ...).
    void AddKindFields(const Tree& node, Fields& fields, int indent) const;

    std::unordered_map<const Tree*, std::string> m_Paths;
    // Shared layer settings are numbered as they are met, so that the dump
    // shows which layers share them.
    mutable std::unordered_map<const void*, int> m_SharedIds;
};
} // namespace DocumentDump

/*
 * Reads XML into a tree of nodes and writes a node back as text. Both parse calls clear the
 * caller's list and lead to Builder::Read, which pulls tokens from the Qt stream reader and keeps
 * a stack of the open elements, so a new node goes under the innermost one or into the top list.
 * Each parsed node is owned by its parent or by that list. A failed parse leaves the list empty.
 */
#include "document/templates/WizardXmlNode.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Catalogues are small; a larger file is not one.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Recurses once per level of nesting; in a parsed tree the builder's depth limit bounds this.
void Write(const WizardXmlNode& node, QXmlStreamWriter& writer)
{
    switch (node.GetKind()) {
    case WizardXmlNode::Element:
        writer.writeStartElement(node.GetName());
        writer.writeAttributes(node.GetAttributes());
        for (const auto& child : node.GetChildren())
            Write(*child, writer);
        writer.writeEndElement();
        break;
    case WizardXmlNode::Comment:
        writer.writeComment(node.GetText());
        break;
    case WizardXmlNode::Text:
        writer.writeCharacters(node.GetText());
        break;
    case WizardXmlNode::ProcessingInstruction:
        writer.writeProcessingInstruction(node.GetName(), node.GetText());
        break;
    }
}

} // namespace

class WizardXmlNode::Builder
{
public:
    static bool Read(QXmlStreamReader& reader, std::vector<std::unique_ptr<WizardXmlNode>>& top)
    {
        // Raw pointers are enough: growing a child list moves the unique_ptrs, not the nodes they
        // own.
        std::vector<WizardXmlNode*> open;
        auto add = [&](std::unique_ptr<WizardXmlNode> node) -> WizardXmlNode* {
            WizardXmlNode* raw = node.get();
            if (open.empty())
                top.push_back(std::move(node));
            else
                open.back()->m_children.push_back(std::move(node));
            return raw;
        };
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::DTD:
                // Entities and external subsets are never taken in.
                return false;
            case QXmlStreamReader::StartElement: {
                // With kMaxDepth elements already open, one more fails the whole parse.
                if (int(open.size()) >= kMaxDepth)
                    return false;
                auto node = std::make_unique<WizardXmlNode>(Element);
                node->m_strName = reader.qualifiedName().toString();
                node->m_attributes = reader.attributes();
                // Only elements go on the stack, so the other kinds of node never receive
                // children.
                open.push_back(add(std::move(node)));
                break;
            }
            case QXmlStreamReader::EndElement:
                if (!open.empty())
                    open.pop_back();
                break;
            case QXmlStreamReader::Comment: {
                auto node = std::make_unique<WizardXmlNode>(Comment);
                node->m_strText = reader.text().toString();
                add(std::move(node));
                break;
            }
            // Text between an element's children becomes a node in its place among them, with the
            // spaces around it kept.
            case QXmlStreamReader::Characters: {
                // Layout between elements is not content.
                if (reader.isWhitespace() || open.empty())
                    break;
                auto node = std::make_unique<WizardXmlNode>(Text);
                node->m_strText = reader.text().toString();
                add(std::move(node));
                break;
            }
            case QXmlStreamReader::ProcessingInstruction: {
                auto node = std::make_unique<WizardXmlNode>(ProcessingInstruction);
                node->m_strName = reader.processingInstructionTarget().toString();
                node->m_strText = reader.processingInstructionData().toString();
                add(std::move(node));
                break;
            }
            // An entity the reader cannot resolve fails the parse, so no text is silently lost.
            case QXmlStreamReader::EntityReference:
                return false;
            default:
                break;
            }
        }
        // The reader also counts as at its end after an error, so malformed or cut-off input ends
        // the loop normally and is told apart only here.
        return !reader.hasError();
    }
};

bool WizardXmlNode::Parse(const QByteArray& bytes, std::vector<std::unique_ptr<WizardXmlNode>>& top)
{
    top.clear();
    QXmlStreamReader reader(bytes);
    if (!Builder::Read(reader, top)) {
        // Read may have added nodes before it failed, and they must not reach the caller.
        top.clear();
        return false;
    }
    return true;
}

bool WizardXmlNode::ParseFile(const QString& path, std::vector<std::unique_ptr<WizardXmlNode>>& top)
{
    top.clear();
    QFile file(path);
    // The size is checked before the file is read into memory. A file of exactly 16 MiB is still
    // accepted.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return false;
    return Parse(file.readAll(), top);
}

QString WizardXmlNode::ToXml() const
{
    QString text;
    // No document start is written, so the result is the bare node without an XML declaration.
    QXmlStreamWriter writer(&text);
    Write(*this, writer);
    return text;
}

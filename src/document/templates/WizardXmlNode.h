#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QXmlStreamAttributes>

// One node of a catalogue file as read, in document order: elements with
// their attributes and children, comments, text and processing
// instructions. Catalogues are read whole into this tree; no DTD or
// external entity is ever loaded.
class WizardXmlNode
{
public:
    enum Kind
    {
        Element,
        Comment,
        Text,
        ProcessingInstruction
    };
    // Deeper nesting fails the load, so that reading and walking the tree
    // stay within the stack.
    static constexpr int kMaxDepth = 64;

    explicit WizardXmlNode(Kind kind) : m_kind(kind) {}

    // The nodes at the top of the file; false when the file cannot be read,
    // is not well-formed XML, carries a DTD or nests too deeply.
    static bool ParseFile(const QString& path, std::vector<std::unique_ptr<WizardXmlNode>>& top);
    static bool Parse(const QByteArray& bytes, std::vector<std::unique_ptr<WizardXmlNode>>& top);

    Kind GetKind() const { return m_kind; }
    bool IsComment() const { return m_kind == Comment; }
    // The element's or instruction's name; empty for comments and text.
    const QString& GetName() const { return m_strName; }
    // Text, comment or instruction data.
    const QString& GetText() const { return m_strText; }
    const QXmlStreamAttributes& GetAttributes() const { return m_attributes; }
    const std::vector<std::unique_ptr<WizardXmlNode>>& GetChildren() const { return m_children; }

    // The node written back as markup.
    QString ToXml() const;

private:
    class Builder;

    Kind m_kind;
    QString m_strName;
    QString m_strText;
    QXmlStreamAttributes m_attributes;
    std::vector<std::unique_ptr<WizardXmlNode>> m_children;
};

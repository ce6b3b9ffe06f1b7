#pragma once

#include "platform/kernel/DocumentLimits.h"
#include <QByteArray>

#include <atomic>

#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"

class QIODevice;
class VCClassProperty;

// A property-tree text that cannot be read: malformed XML, a document type
// declaration, an element or value this form does not have. Line and
// column are 1-based positions in the text.
class VCPropertyXmlException : public CException
{
public:
    VCPropertyXmlException(const CString& message, qint64 line, qint64 column);
    bool GetErrorMessage(CString& message) const override;

    CString m_strMessage;
    qint64 m_nLine;
    qint64 m_nColumn;
};

// The XML form of a whole property tree (UTF-8; described in
// docs/formats.md, "Property tree (XML) form").
class VCPropertyXml
{
public:
    // Nodes nested deeper than this are refused when reading and writing.
    static constexpr int kMaxDepth = static_cast<int>(Kernel::MaxOf(Kernel::DocumentLimit::PropertyDepth));

    // Throws Kernel::DocumentLimitException for a tree that Read would
    // refuse for its depth (CheckWritable).
    static QByteArray Write(const VCClassProperty& root);
    // The nodes (the root included) plus values of the tree, which a load
    // counts against its budget; throws Kernel::DocumentLimitException for
    // a node nested deeper than kMaxDepth.
    static qint64 CheckWritable(const VCClassProperty& root);
    // Reads a whole tree into root, replacing its content (the node keeps
    // its session). Throws VCPropertyXmlException; root is then unchanged.
    // A tree of more nodes (the root included) plus values than its
    // session's cap (VCClassPropertySession::GetMaxItems) is refused.
    static void Read(const QByteArray& xml, VCClassProperty& root);
    // As Read, with items the nodes plus values that the caller's load may
    // still build (shared by the trees of one load). On success items is
    // lowered by what the tree holds; on failure it is unchanged.
    static void Read(const QByteArray& xml, VCClassProperty& root, qint64& items);
    // As Read, from the text as the device gives it, in pieces, none of
    // them kept: a text longer than what is worth holding whole. It is
    // refused at the piece that shows a fault, with the source's failure
    // ("the text cannot be read to its end") before the XML error it caused.
    static void Read(QIODevice& text, VCClassProperty& root, qint64& items);

    // Read's two readers. The first reads the layout Write gives without an
    // XML library and answers false, root and items unchanged, for any text
    // it does not take (another layout, a comment, any error), which the
    // second, a full XML reader, then reads or refuses with its position.
    static bool ReadWrittenForm(const QByteArray& xml, VCClassProperty& root, qint64& items);
    // The first reader, for trees read at the same time on several threads:
    // items is their shared budget, lowered by used, what this tree took,
    // on success; a false leaves it as it was. A long text is read in parts
    // on several threads.
    static bool ReadWrittenForm(const QByteArray& xml, VCClassProperty& root, std::atomic<qint64>& items,
                                qint64& used);
    static void ReadAnyLayout(const QByteArray& xml, VCClassProperty& root, qint64& items);

    // The escape that carries every UTF-16 text through XML 1.0: a
    // backslash becomes "\\"; each code unit XML cannot carry (U+0000 to
    // U+0008, U+000B, U+000C, U+000E to U+001F, U+FFFE, U+FFFF, a lone
    // surrogate) and U+000D (which XML readers turn into a line feed)
    // becomes "\uXXXX" with four upper-case hexadecimal digits.
    static QString Escape(const QString& text);
    // The reverse; false for a backslash not followed by "\" or "u" and
    // four hexadecimal digits.
    static bool Unescape(QStringView text, QString& out);
};

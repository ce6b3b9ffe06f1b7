/*
 * Keeps binary items under numbered references and finds them again by reference. Put numbers and
 * holds an item, Get looks among the held items and then in the source archive, and WriteToArchive
 * writes the held ones under the same names. NumberOf and ReferenceOf convert between the two
 * forms, with 0 standing for a bad reference.
 */
#include "platform/gdi/VCSideStore.h"

#include <QRegularExpression>

#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IDocument.h"

namespace {

const QRegularExpression& ReferenceForm()
{
    // The anchors demand the whole string, and a first digit of 1 to 9 gives a number one
    // spelling: 7 is accepted, 07 is not. Nine digits fit an int.
    static const QRegularExpression form(QStringLiteral("\\Asidestore/([1-9][0-9]{0,8})\\.bin\\z"));
    return form;
}

// 0 for a reference not of the store's form.
int NumberOf(const CString& reference)
{
    const QRegularExpressionMatch match = ReferenceForm().match(reference.ToQString());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

CString ReferenceOf(int number)
{
    return CString(QStringLiteral("sidestore/%1.bin").arg(number));
}

} // namespace

CString VCSideStore::Put(const QByteArray& bytes, bool isProtected)
{
    const int number = m_nextNumber++;
    m_items[number] = Item{bytes, isProtected};
    return ReferenceOf(number);
}

QByteArray VCSideStore::Get(const CString& reference) const
{
    const int number = NumberOf(reference);
    if (number == 0)
        return {};
    if (const auto it = m_items.find(number); it != m_items.end())
        return it->second.bytes;
    QByteArray bytes;
    // What is read from the source is not added to m_items, so WriteToArchive does not write it.
    if (m_source && m_source->FileExists(reference) && m_source->Extract(reference, bytes))
        return bytes;
    return {};
}

bool VCSideStore::IsProtected(const CString& reference) const
{
    // A bad reference gives 0, which is no key because numbering starts at 1.
    const auto it = m_items.find(NumberOf(reference));
    return it != m_items.end() && it->second.isProtected;
}

int VCSideStore::WriteToArchive(VCCompressionArchive& archive) const
{
    // The first failure ends the loop; items added before it stay in the archive.
    for (const auto& [number, item] : m_items) {
        const int status = archive.AddFile(ReferenceOf(number), item.bytes.constData(), item.bytes.size());
        if (status != VCCompressionArchive::kOk)
            return status;
    }
    return VCCompressionArchive::kOk;
}

bool VCSideStore::IsReference(const CString& reference)
{
    return NumberOf(reference) != 0;
}

VCSideStore* VCSideStore::Of(const IClassProperty* node)
{
    const VCClassPropertySession* session = node ? node->GetSession() : nullptr;
    IDocument* document = session ? session->GetDocument() : nullptr;
    return document ? static_cast<VCSideStore*>(document->QueryService(IDocument::SideStore)) : nullptr;
}

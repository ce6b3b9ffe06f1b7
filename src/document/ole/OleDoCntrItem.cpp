/*
 * Carries an OLE client item through an archive record and a set of named properties, and decides
 * after each read whether it still belongs to its document. Both readers apply the same test:
 * client data that opens as a storage joins the item to the document, while anything else is
 * reported, emptied and marked removed. That mark then steers writing, where a removed item gives
 * a warning and an empty record, or no data property. The editing options go through one attribute
 * table in both forms.
 */
#include "document/ole/OleDoCntrItem.h"

#include <memory>

#include "document/ole/OleObject.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/DialogResults.h"

IMPLEMENT_DYNAMIC(OleDoCntrItem, COleClientItem)

namespace {

constexpr int kSchema = 0;

void Report(UINT text)
{
    IResourcePrompts::Show(text, LoadResString(text), MB_ICONWARNING | MB_OK);
}

} // namespace

bool OleDoCntrItem::IsInDocument() const
{
    return !m_bRemoved;
}

bool OleDoCntrItem::IsReadableClientData(const QByteArray& data)
{
    return VCFFStorage::FromBytes(data) != nullptr;
}

// Emptying the data as well as setting the mark makes OleObject::IsEmpty hold for the owner
// afterwards.
void OleDoCntrItem::ReportLoadFailure()
{
    Report(kLoadFailedText);
    SetClientData(QByteArray());
    RemoveFromDocument();
}

// The kind of the copy comes from CreateEmptyCopy, so a class that does not override it gets null
// here. The caller owns the result, which points at the same object until SetObject relinks it.
OleDoCntrItem* OleDoCntrItem::Clone() const
{
    OleDoCntrItem* copy = CreateEmptyCopy();
    if (!copy)
        return nullptr;
    copy->SetClientData(GetClientData());
    copy->m_bRemoved = m_bRemoved;
    copy->m_pObject = m_pObject;
    Attributes::Copy(GetAttributeTable(), *copy, *this);
    return copy;
}

const AttributeTable<OleDoCntrItem>& OleDoCntrItem::GetAttributeTable()
{
    using namespace Attr;
    using Self = OleDoCntrItem;
    static const AttributeTable<Self> table(RUNTIME_CLASS(OleDoCntrItem), nullptr,
                                            Field(&Self::m_bWaitWhenEditing, u"waitWhenEditing", Bool{}, false, Stored),
                                            Field(&Self::m_bCanEditInPlace, u"canEditInPlace", Bool{}, false, Stored));
    return table;
}

void OleDoCntrItem::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring()) {
        if (IsInDocument()) {
            COleClientItem::Serialize(ar);
        } else {
            Report(kSaveFailedText);
            // An empty record all the same: the reader always reads one, and
            // the rest of the file must stay readable.
            COleClientItem empty;
            empty.Serialize(ar);
        }
        // Written after either branch above, so the reader finds the reference in the same place
        // behind an empty record.
        ar.WriteObject(m_pObject);
    } else {
        // A record cut short leaves nothing after it to read: that fails the
        // whole read. Data that is no item storage fails the item alone.
        COleClientItem::Serialize(ar);
        if (IsReadableClientData(GetClientData()))
            JoinDocument();
        else
            ReportLoadFailure();
        m_pObject = static_cast<OleObject*>(ar.ReadBackReference(RUNTIME_CLASS(OleObject), true));
    }
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool OleDoCntrItem::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsStoring()) {
        if (!IsInDocument()) {
            Report(kSaveFailedText);
        } else if (!GetClientData().isEmpty()) {
            CMemFile file(1024);
            {
                CArchive ar(&file, CArchive::store);
                COleClientItem::Serialize(ar);
                // Closing flushes what the archive still buffers; detaching the bytes before that
                // could lose the end of the record.
                ar.Close();
            }
            QByteArray record = file.Detach();
            Kernel::Props::ExchangeBytes(ex, u"Data", record);
        }
        return true;
    }
    // The item read belongs to the document being read, unless its data
    // cannot be read back.
    QByteArray record;
    // A missing or empty property counts as a failed read, just like a record that does not parse.
    bool read = Kernel::Props::ExchangeBytes(ex, u"Data", record) && !record.isEmpty();
    if (read) {
        try {
            CMemFile file(record);
            CArchive ar(&file, CArchive::load);
            COleClientItem::Serialize(ar);
            // The item must use up the whole record: if it takes 96 of 100 bytes, the 4 left over
            // make the read fail.
            read = ar.GetRemaining() == 0 && IsReadableClientData(GetClientData());
        } catch (const CException&) {
            // The record is a separate block of bytes here, so even one cut short fails the item
            // alone and the method still returns true.
            read = false;
        }
    }
    if (read) {
        JoinDocument();
    } else {
        ReportLoadFailure();
    }
    return true;
}

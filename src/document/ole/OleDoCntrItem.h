#pragma once

#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/COleClientItem.h"

class CArchive;
class OleObject;
template <typename Owner> class AttributeTable;

// The client item under an OLE object on a page: ties the item to its
// object, keeps two editing options and writes the item into both stored
// forms. No server ever runs here, so the item's data is kept as it was
// read and written back unchanged.
//
// Stored forms: docs/formats.md "OLE objects".
class OleDoCntrItem : public COleClientItem, public PropertyExchangeHandler
{
    DECLARE_DYNAMIC(OleDoCntrItem)

public:
    // "Ole Object failed to load" and "Ole Object failed to save".
    static constexpr UINT kLoadFailedText = 4277;
    static constexpr UINT kSaveFailedText = 4278;

    ~OleDoCntrItem() override = default;

    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

    OleObject* GetObject() const { return m_pObject; }
    void SetObject(OleObject* object) { m_pObject = object; }
    bool GetWaitWhenEditing() const { return m_bWaitWhenEditing; }
    bool CanEditInPlace() const { return m_bCanEditInPlace; }
    void SetCanEditInPlace(bool can) { m_bCanEditInPlace = can; }

    // Whether the item belongs to a document. With no server and no
    // holding document here, it belongs to one unless its data could not be
    // read.
    virtual bool IsInDocument() const;
    virtual void AttachToDocument() {}
    virtual OleDoCntrItem* CreateEmptyCopy() const { return nullptr; }
    // A new item of the same kind with a copy of the data, the same object
    // and the same options.
    OleDoCntrItem* Clone() const;

    // The client data, the object reference and the two options; client
    // data that is no item storage is reported (4277) and leaves the item
    // out of its document, as does writing an item outside one (4278).
    void Serialize(CArchive& ar) override;
    // "waitWhenEditing", "canEditInPlace" and "Data", the client data in
    // its archive form.
    bool ExchangeProperties(PropertyExchange& ex) override;

    // Whether the client data is an item storage as a server writes it.
    static bool IsReadableClientData(const QByteArray& data);

    // The two editing options.
    static const AttributeTable<OleDoCntrItem>& GetAttributeTable();

protected:
    OleDoCntrItem() = default;
    // After a failed read the item belongs to no document.
    void RemoveFromDocument() { m_bRemoved = true; }
    void JoinDocument() { m_bRemoved = false; }
    bool IsRemoved() const { return m_bRemoved; }
    // Shows 4277 and leaves the document.
    void ReportLoadFailure();

private:
    OleObject* m_pObject = nullptr;
    bool m_bWaitWhenEditing = false;
    bool m_bCanEditInPlace = false;
    bool m_bRemoved = false;
};

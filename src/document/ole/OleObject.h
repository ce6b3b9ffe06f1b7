#pragma once

#include <memory>

#include "model/pictures/PictureObject.h"
#include "platform/mfc/CString.h"

class DornelCntrItem;

// A page object showing an embedded or linked OLE item. No server runs
// here: the object keeps its item's data as it was read and writes it back
// unchanged, and draws as an empty picture frame in its own line, fill and
// placement, since the item's presentation can never be fetched.
//
// Stored forms: docs/formats.md "OLE objects".
class OleObject : public PictureObject
{
    DECLARE_SERIAL(OleObject)

public:
    static constexpr int kSchema = 3;
    // "Ole Object".
    static constexpr UINT kNameText = 4286;

    OleObject();
    OleObject(const OleObject& other);
    ~OleObject() override;

    DornelCntrItem* GetItem() const { return m_pItem.get(); }
    // Takes the item and links it to this object.
    void SetItem(std::unique_ptr<DornelCntrItem> item);
    // Unlinks the item and lets it go.
    void DeleteItem();
    bool IsLoadedFromFile() const { return m_bLoadedFromFile; }

    // The name given, else "Ole Object" (the server's type name would stand
    // there, had a server loaded the item).
    CString GetName() const;
    void SetName(const CString& name) { m_strName = name; }

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    // Without an item, or with one whose data could not be read.
    bool IsEmpty() const override;
    CString GetDescription() const override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    void SetTransform(const V2DLtGeneral& transform) override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    // A size request still pending is applied, with force.
    DrawObject* UpdatePreview(int resolution, bool force) override;
    // Schema 3: the picture part, the name and the item.
    void Serialize(CArchive& ar) override;
    // The picture's properties, "name" and "containeritem".
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The name, after the picture's rows.
    static const AttributeTable<OleObject>& GetAttributeTable();

private:
    // This object's item becomes a copy of the other's (none without one).
    void CloneItemOf(const OleObject& other);
    // The item may run in place only on an upright, unsheared object.
    void UpdateCanEditInPlace();
    // After either read: the item linked, asked for the object's size.
    void AfterRead();

    std::unique_ptr<DornelCntrItem> m_pItem;
    CString m_strName;
    bool m_bLoadedFromFile = false;
};

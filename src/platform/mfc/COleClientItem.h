#pragma once

#include <QByteArray>

#include "platform/mfc/CObject.h"

class CArchive;

// The container side of an embedded or linked object. There is no OLE
// here: no server ever runs, so the item keeps the storage its server wrote
// exactly as it was read, for documents holding one to open and save
// without loss.
class COleClientItem : public CObject
{
    DECLARE_DYNAMIC(COleClientItem)

public:
    COleClientItem() = default;
    ~COleClientItem() override = default;

    // The item's storage as the server wrote it (a compound file).
    const QByteArray& GetClientData() const { return m_clientData; }
    void SetClientData(const QByteArray& data) { m_clientData = data; }
    // Whether the server's object is loaded: never here.
    bool IsLoaded() const { return false; }

    // The client data: a 32-bit byte count, then the bytes. Reading refuses
    // a count past the end of the archive before taking any memory.
    void Serialize(CArchive& ar) override;

private:
    QByteArray m_clientData;
};

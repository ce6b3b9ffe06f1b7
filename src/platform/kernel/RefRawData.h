#pragma once

#include <QByteArray>

#include "platform/kernel/CRefCount.h"

namespace Kernel {

// A block of bytes shared through CPtr: the embedded file of a resource is
// held once however many resources and copies refer to it.
class RefRawData : public CRefCount
{
public:
    RefRawData() = default;
    explicit RefRawData(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    const QByteArray& GetBytes() const { return m_bytes; }
    const char* GetData() const { return m_bytes.constData(); }
    qsizetype GetSize() const { return m_bytes.size(); }
    bool IsEmpty() const { return m_bytes.isEmpty(); }

private:
    QByteArray m_bytes;
};

} // namespace Kernel

#pragma once

#include <QString>

#include "platform/kernel/CRefCount.h"

namespace VorelGDI {

// A conversion into one colour space, named by its profile: the way back
// to the screen after a proof.
class CColourSpaceTransform : public Kernel::CRefCount
{
public:
    CColourSpaceTransform() = default;
    explicit CColourSpaceTransform(const QString& destination) : m_destination(destination) {}

    void SetDestinationProfile(const QString& name) { m_destination = name; }
    const QString& GetDestinationProfile() const { return m_destination; }

private:
    QString m_destination;
};

} // namespace VorelGDI

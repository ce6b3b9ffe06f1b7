#pragma once

// Helpers for the round-trip tests of the drawable's neighbouring records;
// the archive helpers are the shared ones of support/RoundTrip.h.

#include <QByteArray>

#include <memory>
#include <string>
#include <utility>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/mfc/CString.h"
#include "support/RoundTrip.h"

namespace NeighbourTest {

inline std::string Str(const CString& s)
{
    return s.ToQString().toStdString();
}

// A property pass: its own session and root node.
class Pass
{
public:
    explicit Pass(bool writesAll = false, bool fillsDefaults = false)
        : m_session(std::make_unique<VCClassPropertySession>(nullptr, writesAll, fillsDefaults))
    {
    }
    VCClassProperty* Root() { return m_session->GetRoot(); }
    // A reading pass over a copy of this pass's tree.
    Pass CopyForReading(bool fillsDefaults) const
    {
        Pass reading(false, fillsDefaults);
        reading.Root()->CopyFrom(*m_session->GetRoot());
        return reading;
    }

private:
    std::unique_ptr<VCClassPropertySession> m_session;
};

inline bool HasValue(IClassProperty* node, const char16_t* key)
{
    CVariant value;
    return node->GetValue(key, value);
}

inline CString StringValue(IClassProperty* node, const char16_t* key)
{
    CVariant value;
    CString text;
    if (node->GetValue(key, value))
        value.ToString(text);
    return text;
}

} // namespace NeighbourTest

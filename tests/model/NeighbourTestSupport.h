#pragma once

// Helpers for the round-trip tests of the drawable's neighbouring records.

#include <QByteArray>

#include <memory>
#include <string>
#include <utility>

#include "platform/common/VCClassProperty.h"
#include "platform/common/VCClassPropertySession.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/CString.h"

namespace NeighbourTest {

inline std::string Str(const CString& s)
{
    return s.ToQString().toStdString();
}

// The bytes an archive holds after `write` stored into it.
template <typename Write> QByteArray Store(Write&& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

// Loads the bytes with `read`; answers how many bytes were left unread.
template <typename Read> qint64 Load(const QByteArray& bytes, Read&& read)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
    const auto left = static_cast<qint64>(ar.GetRemaining());
    ar.Close();
    return left;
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

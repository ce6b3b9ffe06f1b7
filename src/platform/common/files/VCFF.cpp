/*
 * Each helper asks ar.IsStoring() and either writes the value or reads into it, so one routine in
 * the caller serves both directions and its order of calls is the stored layout. The Serialize
 * overloads keep the variable's own type, while the SerializeAs ones convert through another.
 */
#include "platform/common/files/VCFF.h"

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

int VCFF::SerializeSchema(CArchive& ar, int oldest, int current)
{
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(current);
        return current;
    }
    LONG stored = 0;
    ar >> stored;
    // With oldest 3 and current 7, a stored 2 or 8 throws, and 3 to 7 are returned for the caller
    // to branch on.
    if (stored < oldest || stored > current)
        throw CArchiveException(CArchiveException::badSchema);
    return stored;
}

void VCFF::SerializeSchema(CArchive& ar, int& schema)
{
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(schema);
        return;
    }
    LONG stored = 0;
    ar >> stored;
    schema = stored;
}

namespace {

template <typename T>
void SerializeValue(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// Stores an int as Stored and reads it back, converting through Stored.
template <typename Stored>
void SerializeAs(CArchive& ar, int& value)
{
    if (ar.IsStoring()) {
        ar << static_cast<Stored>(value);
        return;
    }
    Stored stored{};
    ar >> stored;
    value = static_cast<int>(stored);
}

} // namespace

void VCFF::Serialize(CArchive& ar, bool& value) { SerializeValue(ar, value); }
void VCFF::Serialize(CArchive& ar, BYTE& value) { SerializeValue(ar, value); }
void VCFF::Serialize(CArchive& ar, WORD& value) { SerializeValue(ar, value); }
void VCFF::Serialize(CArchive& ar, LONG& value) { SerializeValue(ar, value); }
void VCFF::Serialize(CArchive& ar, DWORD& value) { SerializeValue(ar, value); }
void VCFF::Serialize(CArchive& ar, double& value) { SerializeValue(ar, value); }
void VCFF::Serialize(CArchive& ar, CString& value) { SerializeValue(ar, value); }
void VCFF::Serialize(CArchive& ar, POINT& value) { SerializeValue(ar, value); }
void VCFF::Serialize(CArchive& ar, SIZE& value) { SerializeValue(ar, value); }
void VCFF::Serialize(CArchive& ar, RECT& value) { SerializeValue(ar, value); }

void VCFF::SerializeAsBool(CArchive& ar, int& value)
{
    if (ar.IsStoring()) {
        // The variable itself is untouched: a 5 stays 5 in memory and becomes 1 only when loaded
        // again.
        ar << (value != 0);
        return;
    }
    bool stored = false;
    ar >> stored;
    value = stored ? 1 : 0;
}

// Only 0 to 65535 survive the trip: 70000 is stored as 4464.
void VCFF::SerializeAsWord(CArchive& ar, int& value) { SerializeAs<WORD>(ar, value); }
// Negative values survive: -1 is stored as 4294967295 and cast back to -1.
void VCFF::SerializeAsDWord(CArchive& ar, int& value) { SerializeAs<DWORD>(ar, value); }

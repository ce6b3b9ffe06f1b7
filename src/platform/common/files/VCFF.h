#pragma once

#include "platform/mfc/Types.h"

class CArchive;
class CString;
struct POINT;
struct RECT;
struct SIZE;

// Archive helpers of the common library.
//
// A schema number is stored as a 32-bit signed little-endian integer (the
// archive's LONG).
class VCFF
{
public:
    // Storing writes `current` and answers it; loading reads the stored
    // schema and answers it. A stored schema below `oldest` or above
    // `current` cannot be read by the caller and throws
    // CArchiveException::badSchema.
    static int SerializeSchema(CArchive& ar, int oldest, int current);
    // Storing writes the value; loading reads the stored schema into it,
    // unchecked (the caller decides what it can read).
    static void SerializeSchema(CArchive& ar, int& schema);

    // One value in either direction: storing writes it, loading reads it
    // back into the same variable, in the archive's form of its type.
    static void Serialize(CArchive& ar, bool& value);
    static void Serialize(CArchive& ar, BYTE& value);
    static void Serialize(CArchive& ar, WORD& value);
    static void Serialize(CArchive& ar, LONG& value);
    static void Serialize(CArchive& ar, DWORD& value);
    static void Serialize(CArchive& ar, double& value);
    static void Serialize(CArchive& ar, CString& value);
    static void Serialize(CArchive& ar, POINT& value);
    static void Serialize(CArchive& ar, SIZE& value);
    static void Serialize(CArchive& ar, RECT& value);
    // An int held in a narrower or differently signed stored form: a bool
    // byte (non-zero reads as 1), a WORD, or a DWORD.
    static void SerializeAsBool(CArchive& ar, int& value);
    static void SerializeAsBool(CArchive& ar, bool& value) { Serialize(ar, value); }
    static void SerializeAsWord(CArchive& ar, int& value);
    static void SerializeAsDWord(CArchive& ar, int& value);
};

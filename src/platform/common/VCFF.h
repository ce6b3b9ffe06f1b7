#pragma once

class CArchive;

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
};

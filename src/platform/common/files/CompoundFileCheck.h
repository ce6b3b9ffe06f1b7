#pragma once

#include <QByteArray>
#include <QString>

// Checks the structure of a compound file before the storage library reads
// it: the header, the sector allocation tables and every chain a stream or
// the directory uses, and the directory tree (each child and sibling index
// inside the directory, each entry reached once, the root alone at the
// top). The library trusts these indices and mishandles files that break
// them, so such files never reach it.
class CompoundFileCheck
{
public:
    // Deeper directory trees (siblings and storages together) are refused:
    // the library walks them recursively.
    static constexpr int kMaxTreeDepth = 512;

    // True for a sound structure; otherwise reason (when given) says what
    // is wrong, in words a user can read.
    static bool Check(const QByteArray& bytes, QString* reason = nullptr);
};

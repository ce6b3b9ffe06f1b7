#pragma once

class CArchive;
class IClassProperty;

namespace Story {
class CMailMergeProvider;
}

// The stored form of the providers over database files: the file name
// alone, in the archive (schema 1) and as the "Filename" property.
void SerializeProviderFileName(Story::CMailMergeProvider& provider, CArchive& ar);
void WriteProviderFileName(Story::CMailMergeProvider& provider, IClassProperty* node);
void ReadProviderFileName(Story::CMailMergeProvider& provider, IClassProperty* node);

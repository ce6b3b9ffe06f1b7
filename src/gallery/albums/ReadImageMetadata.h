#pragma once

#include <QByteArray>

#include "platform/mfc/CString.h"

class CImageTagList;

// Adds the picture file's XMP keywords and rating, IPTC and Exif items to
// the list, in that order (each cleaned as it enters it). A file that
// cannot be read, or is over the metadata reader's size limit, adds
// nothing.
void ReadImageMetadata(const CString& path, CImageTagList& tags);
// The same for the file's bytes, read already.
void ReadImageMetadata(const CString& path, const QByteArray& file, CImageTagList& tags);

#pragma once

#include <functional>

class DornelDoc;
class VCCompressionArchive;
class VCPropertyForkStore;

// One write pass of a package that goes to another document or a file of
// its own (embedded files travel in it): fill puts what is written into the
// store's forks and answers whether all went in; the used forks, the
// marshalled data and the archive are then written. A fill that throws
// counts as failed. False, with the archive discarded, when any step fails.
bool WriteDocumentPackage(VCCompressionArchive& archive, DornelDoc* document,
                          const std::function<bool(VCPropertyForkStore& store)>& fill);

#pragma once

// What every fuzz target shares: start-up, running a reader over the bytes
// of one input, and storing what was read in both forms.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CObject.h"

class CArchive;
class CDocument;
class CObject;
struct CRuntimeClass;
class IDocument;
class IPropHandler;
class CMemFile;
class VCClassProperty;
class VCCompressionArchive;

namespace Fuzz {

// Once per process: an offscreen GUI application (bitmaps and fills need
// Qt GUI) and every class registered by name, as in the program.
void Start();
// Start for a target that makes windows: the application is a QApplication.
// Called before anything else of the run.
void StartWithWidgets();
// A folder of this process for readers that take a named file; the
// targets rewrite their files in it for each input.
QString TempFilePath(const QString& name);
// Writes the input as the file at path (made afresh); false when it cannot.
bool WriteInputFile(const QString& path, const uint8_t* data, size_t size);

// The input's first byte picks which form or class the target reads (it
// mutates like any other byte); the rest is what that reader gets.
struct Input
{
    Input(const uint8_t* data, size_t size);
    uint8_t selector = 0;
    QByteArray bytes;
};

// Runs the reader. A refusal of bad input is any of the project's
// exceptions (CException and those derived from it) and is the right
// answer: it answers false. Anything else escapes and fails the run.
bool Accepted(const std::function<void()>& read);
// Records a refusal a reader answers without throwing (a status code).
void NoteRefusal(const char* reason);
// The reason of the first refusal since the last call (empty for none),
// and forgets it: the replay of the seeds checks that each was accepted.
std::string TakeRefusal();

// The caps a fuzz input gets: far above every seed, far below the
// program's own (VCClassPropertySession::kDefaultMaxItems, 2 GiB expanded).
// Under the fuzzer's instrumentation a refusal at the program's caps takes
// tens of seconds, which the fuzzer counts as a timeout and which spends its
// time on one path; the unit tests check the program's caps at full size.
constexpr qint64 kMaxItems = 200000;
constexpr qint64 kMaxExpandedBytes = 64 * 1024 * 1024;

// Opens the package held in the file with the fuzz budget of expanded
// bytes; false (the refusal noted) when it is not one.
bool OpenPackage(CMemFile& file, VCCompressionArchive& archive);

// The bytes read through a loading archive.
void ReadArchive(const QByteArray& bytes, const std::function<void(CArchive&)>& read,
                 CDocument* document = nullptr);
// The bytes read as property XML into a fresh session's root.
void ReadProperties(const QByteArray& xml, const std::function<void(VCClassProperty&)>& read,
                    IDocument* document = nullptr);

// An object of the class (or derived from it) read by CArchive::ReadObject
// from the archive bytes, or by TakeObject from the property XML; null
// when the reader refused it. The caller frees it with Release.
CObject* ReadObjectOfClass(const QByteArray& bytes, const CRuntimeClass* requested, bool properties);
// The object of the requested class that the property XML describes,
// taken over from the session's root; null when it was refused or holds
// nothing of that class.
CObject* TakeObject(const QByteArray& xml, const CRuntimeClass* requested);

// What a reader accepted must also store: the document that opened must
// save. Both write into memory and throw away the result.
void StoreArchive(const CObject* object, CDocument* document = nullptr);
void StoreArchive(const std::function<void(CArchive&)>& write, CDocument* document = nullptr);
void StoreProperties(IPropHandler& object, IDocument* document = nullptr);
void StoreProperties(const std::function<void(VCClassProperty&)>& write, IDocument* document = nullptr);
// The archive form, and the property form when the object has one.
void StoreBothForms(CObject* object);

// Frees an object a reader handed over: through its references when it is
// shared (Kernel::CRefCount), deleted otherwise.
void Release(CObject* object);
void Release(IPropHandler* object);

// The object of class T that the property XML holds at its root, or null
// (anything else it held is released).
template <typename T> std::unique_ptr<T> TakeFromProperties(const QByteArray& bytes);

} // namespace Fuzz


template <typename T> std::unique_ptr<T> Fuzz::TakeFromProperties(const QByteArray& bytes)
{
    CObject* object = TakeObject(bytes, RUNTIME_CLASS(T));
    std::unique_ptr<T> read(dynamic_cast<T*>(object));
    if (object && !read)
        Release(object);
    return read;
}

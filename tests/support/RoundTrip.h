#pragma once

// Round trips through the two stored forms, shared by the form tests.

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <memory>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"

// The bytes the writer stores.
inline QByteArray ArchiveBytes(const std::function<void(CArchive&)>& write, CDocument* document = nullptr)
{
    CMemFile file;
    {
        CArchive out(&file, CArchive::store, document);
        write(out);
        out.Close();
    }
    return file.Detach();
}

// Reads the bytes with the reader; answers how many bytes it left unread.
inline qint64 ArchiveLoad(const QByteArray& bytes, const std::function<void(CArchive&)>& read,
                          CDocument* document = nullptr)
{
    CMemFile file(bytes);
    CArchive in(&file, CArchive::load, document);
    read(in);
    return static_cast<qint64>(in.GetRemaining());
}

// The object the bytes hold through the archive's object form, asked for
// as the class; null for the null tag.
template <typename T>
std::unique_ptr<T> ArchiveReadObject(const QByteArray& bytes, CDocument* document = nullptr)
{
    std::unique_ptr<T> read;
    ArchiveLoad(
        bytes, [&](CArchive& ar) { read.reset(static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T)))); }, document);
    return read;
}

// The cause of the archive exception the action throws; none when it
// throws none.
inline int ArchiveCause(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

// The same for reading the bytes with the reader.
inline int ArchiveLoadCause(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    return ArchiveCause([&] { ArchiveLoad(bytes, read); });
}

// Writes with the writer, then reads the same bytes with the reader; the
// whole stream must be read.
inline void ArchiveRoundTrip(const std::function<void(CArchive&)>& write,
                             const std::function<void(CArchive&)>& read)
{
    EXPECT_EQ(ArchiveLoad(ArchiveBytes(write), read), 0);
}

// The object through the archive's object form, read back as the class.
template <typename T> std::unique_ptr<T> ArchiveObjectRoundTrip(const CObject& object)
{
    T* read = nullptr;
    ArchiveRoundTrip([&](CArchive& ar) { ar.WriteObject(&object); }, [&](CArchive& ar) { ar >> read; });
    return std::unique_ptr<T>(read);
}

// The object the reader makes of the XML text of the object's property
// tree, written under the class name given and read back for the document;
// null when the reader refuses it. The caller owns the answer.
template <typename T>
T* PropertyRoundTripUnder(const char* className, IPropHandler& object, bool writesAll, IDocument* document)
{
    VCClassPropertySession write(nullptr, writesAll, false);
    write.GetRoot()->PutObject(className, &object);
    VCClassPropertySession read(document, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    IPropHandler* handler = nullptr;
    if (!read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(T)))
        return nullptr;
    return dynamic_cast<T*>(handler);
}

// Through a property tree and its XML text, as stored in packages, read
// back for the document (whose resources a stored object may name); null
// when the reader refuses the object.
template <typename T>
std::unique_ptr<T> PropertyRoundTrip(IPropHandler& object, bool writesAll, IDocument* document = nullptr)
{
    return std::unique_ptr<T>(
        PropertyRoundTripUnder<T>(object.GetRuntimeClassName(), object, writesAll, document));
}

// The same for the story's objects, which are written under the engine's
// class name they give and held by count: the caller owns the answer.
template <typename T> T* StoryPropertyRoundTrip(IPropHandler& object, bool writesAll)
{
    return PropertyRoundTripUnder<T>(object.GetOutputRuntimeClassName(), object, writesAll, nullptr);
}

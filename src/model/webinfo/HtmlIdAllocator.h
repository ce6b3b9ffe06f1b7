#pragma once

#include <QSet>
#include <QVector>

#include "platform/mfc/CString.h"

class DrawObject;
class IDornelDoc;

// The counter of one id prefix: ids are the prefix followed by a number.
class HtmlIdCounter
{
public:
    explicit HtmlIdCounter(const CString& prefix) : m_strPrefix(prefix) {}

    const CString& GetPrefix() const { return m_strPrefix; }
    int GetNextNumber() const { return m_nNext; }
    void SetNextNumber(int next) { m_nNext = next; }
    // "%s%d" of the prefix and the next number; the number then grows.
    CString NextId();

private:
    CString m_strPrefix;
    int m_nNext = 1;
};

// The document's registry of export names (HTML ids): one counter per
// prefix, kept ahead of the ids in use, and the ids in use that follow no
// counter's pattern. The document answers it as service 4 of a property
// pass, and records every object it reads with it.
class HtmlIdAllocator
{
public:
    // The document whose objects a scanning counter looks at.
    explicit HtmlIdAllocator(IDornelDoc* document = nullptr) : m_pDocument(document) {}
    HtmlIdAllocator(const HtmlIdAllocator&) = delete;
    HtmlIdAllocator& operator=(const HtmlIdAllocator&) = delete;

    // Records the object's export name: a counter exists afterwards for the
    // object's own prefix; a name that is a counter's prefix followed by a
    // number keeps that counter beyond the number; any other name joins the
    // names in use. Nothing for an object without a name.
    void RecordExportName(const DrawObject* object);
    // The same for a name and the prefix of its object's class.
    void RecordExportName(const CString& name, const CString& ownPrefix);

    // A fresh id for the object: its prefix's next number, passing over
    // names already in use.
    CString MakeId(const DrawObject* object);
    // The same, but a prefix without a counter yet starts after the largest
    // number the document's objects of that prefix carry.
    CString MakeIdScanning(const DrawObject* object);
    // Stores a fresh id as the object's (not as a command).
    void AssignId(DrawObject* object);
    // The same; a form control whose name was its old id takes the new id
    // as its name too.
    void ReassignId(DrawObject* object);
    // Gives every object of the document that has no id a fresh one, in
    // walk order (not as a command).
    void AssignMissingIds(IDornelDoc* document);
    // Records the id of every object of the document (those in text and
    // table cells too), as reading each would.
    void RecordDocumentNames(IDornelDoc* document);

    // The counter of the prefix, made (starting at 1) when missing.
    HtmlIdCounter& GetCounter(const CString& prefix);
    // The counter of the object's prefix; one made with scan starts after
    // the numbers in use (see MakeIdScanning).
    HtmlIdCounter& GetCounter(const DrawObject* object, bool scan);
    // Null when there is none.
    const HtmlIdCounter* FindCounter(const CString& prefix) const;
    int GetCounterCount() const { return static_cast<int>(m_Counters.size()); }
    bool IsRegisteredName(const CString& name) const { return m_RegisteredNames.contains(name); }

private:
    // The largest number that leads the ids of the document's objects of
    // the prefix, the prefix's characters taken as separators; 0 for none.
    int ScanLargestNumber(const DrawObject* object) const;
    CString NextFreeId(HtmlIdCounter& counter) const;

    IDornelDoc* m_pDocument = nullptr;
    QVector<HtmlIdCounter> m_Counters;
    QSet<CString> m_RegisteredNames;
};

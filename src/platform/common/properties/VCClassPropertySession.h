#pragma once

#include <map>

#include <QtGlobal>

#include <memory>

#include "platform/mfc/CString.h"

class IDocument;
class IPropHandler;
class VCClassProperty;

// One reading or writing pass over property trees. The two flags govern
// defaults (writers skip values equal to their defaults unless the pass
// writes all values; readers reset missing keys to defaults only when the
// pass fills defaults); the document (may be null) answers services and
// carries the pass's progress indicator.
class VCClassPropertySession
{
public:
    explicit VCClassPropertySession(IDocument* document = nullptr, bool writesAllValues = false,
                                    bool fillsDefaults = false);
    ~VCClassPropertySession();
    VCClassPropertySession(const VCClassPropertySession&) = delete;
    VCClassPropertySession& operator=(const VCClassPropertySession&) = delete;

    bool WritesAllValues() const { return m_writesAllValues; }
    void SetWritesAllValues(bool on) { m_writesAllValues = on; }
    bool FillsDefaults() const { return m_fillsDefaults; }
    void SetFillsDefaults(bool on) { m_fillsDefaults = on; }

    IDocument* GetDocument() const { return m_document; }
    // Steps the document's progress indicator once (nothing without a document).
    void StepProgress();
    // How often the pass stepped its progress.
    int GetProgressSteps() const { return m_progressSteps; }

    // The object that this pass writes without its children (null: none).
    const IPropHandler* GetChildlessObject() const { return m_childless; }
    void SetChildlessObject(const IPropHandler* object) { m_childless = object; }

    // Named numbers the pass's owner sets for the objects it writes or
    // reads ("AutoSaveStatus": 0 a real save, 1 an automatic one;
    // "ClipboardSession": 1 a paste), through its fork store; false for a
    // name not set.
    void SetNamedValue(const CString& name, int value) { m_namedValues[name] = value; }
    bool GetNamedValue(const CString& name, int& value) const
    {
        const auto found = m_namedValues.find(name);
        if (found == m_namedValues.end())
            return false;
        value = found->second;
        return true;
    }

    // The root node of the pass, made on first use; every node below it
    // answers this session.
    VCClassProperty* GetRoot();

    // Nodes plus values that a reader may build into one tree of this pass
    // (into all the forks of one package together): a small crafted file
    // must not exhaust memory. Far above any real document; tests lower it.
    static constexpr qint64 kDefaultMaxItems = 2000000;
    qint64 GetMaxItems() const { return m_maxItems; }
    void SetMaxItems(qint64 items) { m_maxItems = items; }
    // The cap for a tree of the session; the default for a tree without one.
    static qint64 MaxItemsOf(const VCClassPropertySession* session)
    {
        return session ? session->m_maxItems : kDefaultMaxItems;
    }

private:
    IDocument* m_document;
    bool m_writesAllValues;
    bool m_fillsDefaults;
    int m_progressSteps = 0;
    const IPropHandler* m_childless = nullptr;
    qint64 m_maxItems = kDefaultMaxItems;
    std::unique_ptr<VCClassProperty> m_root;
    std::map<CString, int> m_namedValues;
};

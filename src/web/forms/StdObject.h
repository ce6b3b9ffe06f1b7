#pragma once

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class DrawObject;
template <typename Owner> class AttributeTable;
class IDocument;

// One entry of the standard form object library: a named form, complex
// object or simple object, kept in a file of its own in the library folder.
class StdObject : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(StdObject)

public:
    enum Type : int
    {
        Form = 0,
        ComplexObject = 1,
        SimpleObject = 2,
    };
    // Type filter bits of a listing.
    enum : int
    {
        FilterForms = 1,
        FilterComplex = 2,
        FilterSimple = 4,
    };
    enum : UINT
    {
        IdsExtension = 5517,
        IdsFolderValue = 5518,
        IdsUnableToOpen = 1438,
    };

    StdObject() = default;
    // It may own its drawable: never copied.
    StdObject(const StdObject&) = delete;
    StdObject& operator=(const StdObject&) = delete;
    // With owns the entry deletes the object unless it is taken.
    StdObject(const CString& name, int type, DrawObject* object, bool owns = false);
    ~StdObject() override;

    const CString& GetName() const { return m_strName; }
    int GetType() const { return m_nType; }
    DrawObject* GetObject() const { return m_pObject; }
    // Hands the object over; the entry has none afterwards.
    DrawObject* TakeObject();
    static bool PassesFilter(int type, int filter) { return type >= 0 && type <= 2 && (filter & (1 << type)); }

    // The name, the type and the object, in both forms.
    static const AttributeTable<StdObject>& GetAttributeTable();

    // The old plain archive: schema 1, the name, the type, the object.
    void Serialize(CArchive& ar) override;
    // "Name", "Type" and "DrawObject", each left out when empty.
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    class HeldObjectRow;
    // Takes the object as the entry's own.
    void Hold(DrawObject* object);

    CString m_strName;
    int m_nType = Form;
    // Read objects belong to the entry until taken.
    DrawObject* m_pObject = nullptr;
    bool m_bOwnsObject = false;
};

// The library folder: the installation's "Directories" "webtplt" value, or
// a "webtplt" folder beside the program's folder.
CString GetStandardObjectFolder();

// Reads one library file (either stored form) with the document; false
// when it cannot be read or holds no object. The object read stands alone
// and is the caller's.
bool LoadStandardObjectFile(IDocument* document, const CString& path, CString& name, int& type, DrawObject*& object);

// Writes the entry to the path in the current form, beside the file and
// then in its place: a failed write leaves an existing file as it was and
// tells the user (1438, with the path). False when it failed.
bool WriteStandardObjectFile(IDocument* document, const CString& path, const CString& name, int type,
                             DrawObject* object);

// The path with ".tfo" appended, unless it holds ".tfo" anywhere already.
CString WithStandardObjectExtension(const CString& path);

// The entries of the folder whose type passes the filter, sorted by name;
// each owns its object until it is taken.
std::vector<std::unique_ptr<StdObject>> ListStandardObjects(IDocument* document, const CString& folder, int filter);

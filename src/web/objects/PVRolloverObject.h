#pragma once

#include "model/resources/FileResourceList.h"
#include "model/webinfo/WebSiteDirectoryConnection.h"
#include "web/objects/HTMLFragmentObject.h"

class IDornelDoc;
class WebSiteDirectory;
template <typename Owner> class AttributeTable;

// A rollover button set made in the drawing program and exported by it as
// an HTML file: a script block for the page head, a table of pictures for
// the body and the picture files beside it. The import keeps both blocks
// and takes in every file the table names; the export writes the blocks
// and publishes the files into a site folder of the rollover's own.
//
// Stored forms: docs/formats.md "Imported rollovers".
class PVRolloverObject : public HTMLFragmentObject
{
    DECLARE_SERIAL(PVRolloverObject)

public:
    // The exported file, its script and the site folder, after the
    // fragment's rows.
    static const AttributeTable<PVRolloverObject>& GetAttributeTable();
    static constexpr int kSchema = 1;
    // The head code item the user may attach beside the imported script.
    static constexpr int kRolloverHeadPlacement = 6842;

    PVRolloverObject();
    PVRolloverObject(const PVRolloverObject& other);
    ~PVRolloverObject() override;

    // Whether the file is one of the drawing program's rollover exports:
    // a line with its generator mark before any line starting the script.
    // A file that cannot be read is said with the error and answers false.
    static bool IsRolloverFile(const CString& path);
    // Reads the two blocks of the export and takes every file the table
    // names into the document, embedded or linked. A file that cannot be
    // taken in is said by name and left out; false, with no message of its
    // own, when the export's markers are not all in order.
    bool ImportRolloverFile(const CString& path, IDornelDoc* document, bool embed);
    // The number between the first pair of double quotes at or after the
    // position; -1 without such a pair.
    static int ReadQuotedNumber(const CString& text, int position);

    const CString& GetFileName() const { return m_strFileName; }
    void SetFileName(const CString& path) { m_strFileName = path; }
    const CString& GetHeaderScript() const { return m_strHeaderScript; }
    void SetHeaderScript(const CString& script) { m_strHeaderScript = script; }
    FileResourceList& GetRolloverResources() { return m_Resources; }
    const FileResourceList& GetRolloverResources() const { return m_Resources; }
    WebSiteDirectoryConnection& GetDirectoryConnection() { return m_Directory; }
    const WebSiteDirectoryConnection& GetDirectoryConnection() const { return m_Directory; }
    // The site folder of the document the files are published to; null
    // for the site's root or a folder that no longer exists.
    WebSiteDirectory* GetOutputDirectory(const IDornelDoc* document) const;
    void SetOutputDirectory(const WebSiteDirectory* folder);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    CSize GetDefaultSize() const override;
    CString GetDescription() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Offers the fragment's placements and the rollover's head placement.
    void ResetAnnotations();
    static void ReadScriptInHeader(CArchive& ar, PVRolloverObject& rollover, int schema);
    static void SerializeResources(CArchive& ar, PVRolloverObject& rollover, int schema);

    CString m_strFileName;
    CString m_strHeaderScript;
    FileResourceList m_Resources;
    WebSiteDirectoryConnection m_Directory;
};

#pragma once

#include "model/DrawObject.h"
#include "model/resources/FileResourceList.h"
#include "model/resources/ResourceOutputPair.h"
#include "web/objects/JavaParamPair.h"
#include "web/objects/OwnedObjectArray.h"

// A Java applet placed on a page: its class file or archive as a document
// resource, the further files it needs and its parameters in order. The
// export writes it as an applet element; on the page it is a fixed
// placeholder picture. The marquee builds on it.
//
// Stored forms: docs/formats.md "Java applets".
class JavaAppletObject : public DrawObject
{
    DECLARE_SERIAL(JavaAppletObject)

public:
    // Whether the class is in an archive and its name, after the drawable's
    // rows.
    static const AttributeTable<JavaAppletObject>& GetAttributeTable();
    static constexpr int kSchema = 6;

    JavaAppletObject();
    JavaAppletObject(const JavaAppletObject& other);
    ~JavaAppletObject() override;

    // Appends a parameter; an existing name is kept as well.
    void AddParam(const CString& name, const CString& value);
    void ClearParams(bool deleteObjects);
    int GetParamCount() const { return static_cast<int>(m_Params.GetSize()); }
    JavaParamPair* GetParam(int index) const { return m_Params.At(index); }
    // Empties the extra files, releasing them when asked to.
    void ClearResources(bool release);
    FileResourceList& GetJavaResources() { return m_JavaResources; }
    const FileResourceList& GetJavaResources() const { return m_JavaResources; }

    void SetClassResource(Kernel::CPtr<VorelGDI::DocResource> resource);
    Kernel::CPtr<VorelGDI::DocResource> GetResource() const { return m_ClassResource.GetResource(); }
    ResourceOutputPair& GetClassResourcePair() { return m_ClassResource; }
    const ResourceOutputPair& GetClassResourcePair() const { return m_ClassResource; }
    bool IsArchive() const { return m_bIsArchive; }
    void SetIsArchive(bool on) { m_bIsArchive = on; }
    const CString& GetClassName() const { return m_strClassName; }
    void SetClassName(const CString& name) { m_strClassName = name; }

    // Unless other is this applet: the drawable part, the class resource,
    // a new copy of each parameter, the extra files and the archive fields.
    void CopyApplet(const JavaAppletObject& other);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CString GetDescription() const override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // The applet's part of the archive; answers the schema read or written.
    int SerializeApplet(CArchive& ar);

private:
    void ReadOldResourceArray(CArchive& ar);
    static void SerializeClassResource(CArchive& ar, JavaAppletObject& applet, int schema);
    static void ReadOldParamsAndFiles(CArchive& ar, JavaAppletObject& applet, int schema);
    static void ResetOldOutput(CArchive& ar, JavaAppletObject& applet, int schema);

    ResourceOutputPair m_ClassResource;
    FileResourceList m_JavaResources;
    OwnedObjectArray<JavaParamPair> m_Params;
    bool m_bIsArchive = false;
    CString m_strClassName;
};

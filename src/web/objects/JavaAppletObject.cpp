/*
 * Holds a Java applet on a page: its class resource, its parameters and its companion files.
 * SerializeApplet empties these members and runs the attribute table, whose steps pick the form to
 * read by schema. From schema 6 the archive leaves the parameters and files to the property form,
 * which ExchangeProperties reads and writes partly by hand. On the page a placeholder bitmap
 * stands for the applet, and BaseSquare does the fitting, scaling and measuring.
 */
#include "web/objects/JavaAppletObject.h"

#include <QVector>

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/FileResource.h"
#include "model/resources/JavaClassResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/BaseSquare.h"
#include "web/objects/WebObjectResourceProperties.h"

IMPLEMENT_SERIAL(JavaAppletObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1964;
constexpr UINT kExportPrefix = 3214;
constexpr const char16_t* kParamKey = u"param";

// A file resource of the archive, or none.
Kernel::CPtr<FileResource> ReadFileResourceRef(CArchive& ar)
{
    // The reference is consumed from the archive whatever it turns out to be. A result that is no
    // file resource becomes null, and the callers leave it out of the list.
    Kernel::CPtr<VorelGDI::DocResource> read;
    ReadResourceRef(ar, read, RUNTIME_CLASS(FileResource));
    return Kernel::CPtr<FileResource>(dynamic_cast<FileResource*>(read.get()));
}
} // namespace

TESSARY_KIND_CAPABILITIES(JavaAppletObject, .SuitsFixedGraphic = No, .CapabilityC = No, .CanHaveFill = No,
                          .CanHaveTransparency = No, .CanRotate = No, .CanHaveLineAndBorder = No,
                          .CanHaveBorder = No, .CanHaveLineStyle = No, .CapabilityN = No,
                          .DisablesFillControls = Yes, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(JavaAppletObject)

JavaAppletObject::JavaAppletObject() = default;

JavaAppletObject::JavaAppletObject(const JavaAppletObject& other) : DrawObject()
{
    CopyApplet(other);
}

JavaAppletObject::~JavaAppletObject() = default;

// Steps given 0 and 6 run for schemas 0 to 5. The rows run in the order of the archive, so
// OldOutput acts only after the class resource has been read.
const AttributeTable<JavaAppletObject>& JavaAppletObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = JavaAppletObject;
    // The archive holds the class resource first, then, up to schema 5, the
    // parameters and extra files in the forms of their schemas; from schema
    // 6 those are kept in the property form alone. The property form writes
    // the resources, the parameters and the files by hand.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(JavaAppletObject), &DrawObject::GetAttributeTable(),
        Step<Self>(u"ClassResource", 0, &Self::SerializeClassResource),
        Step<Self>(u"OldParamsAndFiles", 0, 6, &Self::ReadOldParamsAndFiles),
        Field(&Self::m_bIsArchive, u"IsArchive", Bool{}, false, Stored).Stored(4),
        Field(&Self::m_strClassName, u"ClassName", String{}, CString(), Stored).Stored(4),
        Step<Self>(u"OldOutput", 0, 6, &Self::ResetOldOutput));
    return table;
}

void JavaAppletObject::SerializeClassResource(CArchive& ar, JavaAppletObject& applet, int schema)
{
    // Three forms are told apart: from schema 6 the pair of resource and output together, in
    // schema 0 a class resource written in place, and in schemas 1 to 5 a reference to a file
    // resource. Storing uses the first form.
    if (ar.IsStoring() || schema >= 6) {
        applet.m_ClassResource.Serialize(ar);
    } else if (schema == 0) {
        Kernel::CPtr<JavaClassResource> resource(new JavaClassResource);
        resource->Serialize(ar);
        applet.m_ClassResource.SetResource(resource);
    } else {
        Kernel::CPtr<VorelGDI::DocResource> resource;
        ReadResourceRef(ar, resource, RUNTIME_CLASS(FileResource));
        applet.m_ClassResource.SetResource(resource);
    }
}

void JavaAppletObject::ReadOldParamsAndFiles(CArchive& ar, JavaAppletObject& applet, int schema)
{
    // The order differs by schema: up to 2 the files come before the parameters, from 3 to 5 after
    // them. Reading them the wrong way round would take one for the other.
    if (schema <= 1) {
        applet.ReadOldResourceArray(ar);
        applet.m_Params.Serialize(ar);
    } else if (schema == 2) {
        LONG count = 0;
        VCFF::Serialize(ar, count);
        // The count comes from the file. Being negative or larger than the number of bytes left
        // marks it as damaged, and the exception stops the loop before it starts.
        if (count < 0 || static_cast<ULONGLONG>(count) > ar.GetRemaining())
            throw CArchiveException(CArchiveException::badIndex);
        for (LONG i = 0; i < count; ++i)
            if (Kernel::CPtr<FileResource> file = ReadFileResourceRef(ar))
                applet.m_JavaResources.Add(file);
        applet.m_Params.Serialize(ar);
    } else {
        applet.m_Params.Serialize(ar);
        applet.m_JavaResources.Serialize(ar);
    }
}

void JavaAppletObject::ResetOldOutput(CArchive&, JavaAppletObject& applet, int)
{
    // The forms before schema 6 bring only a resource, so the output half of the pair is put back
    // to its reset state.
    applet.m_ClassResource.ResetOutput();
}

void JavaAppletObject::AddParam(const CString& name, const CString& value)
{
    // The pair is handed to the list as a bare pointer; ClearParams with true is the call that
    // also deletes such pairs.
    m_Params.Append(new JavaParamPair(name, value));
}

void JavaAppletObject::ClearParams(bool deleteObjects)
{
    m_Params.Clear(deleteObjects);
}

void JavaAppletObject::ClearResources(bool release)
{
    if (release)
        m_JavaResources.RemoveAllReleasing();
    else
        m_JavaResources.RemoveAll();
}

void JavaAppletObject::SetClassResource(Kernel::CPtr<VorelGDI::DocResource> resource)
{
    m_ClassResource.SetResource(std::move(resource));
}

void JavaAppletObject::CopyApplet(const JavaAppletObject& other)
{
    // More than a shortcut: ClearParams below would empty the source as well if both were the same
    // object.
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    m_ClassResource = other.m_ClassResource;
    // The old parameters go first, since the loop only appends. A new pair is made for each one,
    // so two applets do not share pairs and either can delete its own.
    ClearParams(true);
    for (int i = 0; i < other.GetParamCount(); ++i)
        m_Params.Append(new JavaParamPair(*other.GetParam(i)));
    m_JavaResources = other.m_JavaResources;
    Attributes::Copy(GetAttributeTable(), *this, other);
}

void JavaAppletObject::FitToRect(const CRect& rect, bool)
{
    BaseSquare::FitToRect(*this, rect);
}

CString JavaAppletObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void JavaAppletObject::CopyFrom(const DrawObject* other)
{
    if (const auto* applet = dynamic_cast<const JavaAppletObject*>(other))
        CopyApplet(*applet);
    else
        DrawObject::CopyFrom(other);
}

void JavaAppletObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

int JavaAppletObject::Render(VorelGDI::CRenderContextStack& context)
{
    const VorelGDI::CFill* fill = GetBrushFill();
    // Remembered so that the brush is popped exactly when it was pushed; the context's stack must
    // leave here as it came.
    const bool brushed = fill != nullptr;
    if (brushed)
        context.PushBrush(*fill, VorelGDI::CTransparency::GetNull());
    // There may be no placeholder bitmap, in which case only the form marker is drawn.
    if (Kernel::CPtr<VorelGDI::BitmapResource> picture = GetAppletPlaceholderBitmap())
        context.DrawBitmapResource(*picture, GetBBox(true));
    if (brushed)
        context.PopBrush();
    RenderFormMarker(context);
    return 0;
}

const CRuntimeClass* JavaAppletObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

DrawObject* JavaAppletObject::Clone() const
{
    return new JavaAppletObject(*this);
}

void JavaAppletObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    // The base class's boxes are replaced by the mapped square, the same for all three.
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}

// The resource array of the two oldest forms: a count, then each resource.
void JavaAppletObject::ReadOldResourceArray(CArchive& ar)
{
    const ULONGLONG count = ar.ReadCount(2);
    // Entries that are no file resource are skipped, so the list can end up shorter than the
    // count.
    for (ULONGLONG i = 0; i < count; ++i)
        if (Kernel::CPtr<FileResource> file = ReadFileResourceRef(ar))
            m_JavaResources.Add(file);
}

// Returns the schema that was written or read; Serialize has no use for it and drops it.
int JavaAppletObject::SerializeApplet(CArchive& ar)
{
    DrawObject::Serialize(ar);
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    const AttributeTable<JavaAppletObject>& table = GetAttributeTable();
    if (ar.IsStoring()) {
        Attributes::Serialize(table, ar, *this, schema);
        return schema;
    }
    // Loading can run on an applet already in use. The old forms add to the lists, and from schema
    // 6 the archive brings no parameters or files, so anything left here would mix with or outlive
    // the loaded data.
    m_ClassResource.Reset();
    m_JavaResources.RemoveAll();
    ClearParams(true);
    Attributes::Reset(table, *this);
    Attributes::Serialize(table, ar, *this, schema);
    // Left until the drawable and all rows are in place.
    RecalcWrapOutline();
    return schema;
}

void JavaAppletObject::Serialize(CArchive& ar)
{
    SerializeApplet(ar);
}

bool JavaAppletObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    // A class resource that cannot be exchanged ends a load with failure but does not stop a
    // store. The result for the companion files below is not looked at, so they cannot fail the
    // load.
    if (!WebObjectResourceProperties::ExchangeResourcePair(ex, u"ClassResource", m_ClassResource) && ex.IsLoading())
        return false;
    WebObjectResourceProperties::ExchangeResourceList(ex, u"JavaResources", m_JavaResources);
    const AttributeTable<JavaAppletObject>& table = GetAttributeTable();
    // Properties the node lacks then take their defaults rather than the applet's earlier values.
    if (ex.IsLoading())
        Attributes::Reset(table, *this);
    Attributes::Exchange(table, ex, *this);
    if (ex.IsStoring()) {
        // Parameters are written one after another under the same key, and the load gathers them
        // by that key.
        for (int i = 0; i < GetParamCount(); ++i)
            WriteObjectProperty(node, kParamKey, GetParam(i));
        return true;
    }
    QVector<IClassProperty*> params;
    node->GetChildren(kParamKey, params);
    ClearParams(true);
    // The entry is itself the object to read, hence the null name. One that gives no parameter is
    // passed over and the rest are still read.
    for (IClassProperty* entry : params) {
        JavaParamPair* param = nullptr;
        if (ReadObjectProperty(entry, nullptr, param) && param)
            m_Params.Append(param);
    }
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}

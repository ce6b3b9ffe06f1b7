/*
 * Keeps an optional warp mesh as one attribute of an object style and turns it into a command on
 * the selection. A mesh enters by copy, from a drawing object, another attribute or a stored
 * record, and m_pMesh owns that copy; a null pointer means no warp. Both stored forms pass through
 * the mesh row of the attribute table, which swaps null for an empty mesh on writing and back to
 * null on reading. Applying the style works on a further copy fitted to the selected object, so
 * the style's own mesh stays as it was.
 */
#include "model/styles/ObStyleAtt_Warp.h"

#include "model/DrawObject.h"
#include "model/PropertyFunctions.h"
#include "model/Selection.h"
#include "model/shapes/WarpObject.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/styles/ObStyleEditTree.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCRect.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ObStyleAtt_Warp, ObStyleAtt_Object, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 1;
constexpr const char16_t* kMeshKey = u"Mesh";

// What the stored forms carry for "no mesh": one cell over an empty box.
VorelGDI::CWarpMesh EmptyMesh()
{
    VorelGDI::CWarpMesh mesh;
    mesh.Create(1, 1, CRect(), true);
    return mesh;
}

// The mesh, null for none. The stand-in is written, never kept: held, it
// would warp the objects the style is applied to instead of unwarping them.
struct MeshRow
{
    using Value = std::unique_ptr<VorelGDI::CWarpMesh>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& mesh, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            VorelGDI::CWarpMesh stored = mesh ? *mesh : EmptyMesh();
            WriteObjectProperty(node, key, &stored, kWriteObjectAlways);
            return true;
        }
        VorelGDI::CWarpMesh* read = nullptr;
        ReadObjectProperty(node, key, read);
        Value held(read);
        if (held && *held == EmptyMesh())
            held.reset();
        mesh = std::move(held);
        return true;
    }
    void Serialize(CArchive& ar, Value& mesh) const
    {
        if (ar.IsStoring()) {
            VorelGDI::CWarpMesh stored = mesh ? *mesh : EmptyMesh();
            stored.Serialize(ar);
            return;
        }
        auto read = std::make_unique<VorelGDI::CWarpMesh>(EmptyMesh());
        read->Serialize(ar);
        mesh.reset(*read == EmptyMesh() ? nullptr : read.release());
    }
    bool Equal(const Value& a, const Value& b) const { return a && b ? *a == *b : !a && !b; }
    Value Clone(const Value& mesh) const { return Value(mesh ? new VorelGDI::CWarpMesh(*mesh) : nullptr); }
    Value Other(const Value&, int seed) const
    {
        auto mesh = std::make_unique<VorelGDI::CWarpMesh>();
        mesh->Create(2 + seed, 1, CRect(0, 0, 1000, 1000), true);
        return mesh;
    }
};
} // namespace

const AttributeTable<ObStyleAtt_Warp>& ObStyleAtt_Warp::GetAttributeTable()
{
    static const AttributeTable<ObStyleAtt_Warp> table(
        RUNTIME_CLASS(ObStyleAtt_Warp), &ObStyleAtt_Object::GetAttributeTable(),
        Attr::Field(&ObStyleAtt_Warp::m_pMesh, kMeshKey, MeshRow{}, nullptr, Attr::Stored));
    return table;
}

ObStyleAtt_Warp::ObStyleAtt_Warp() : ObStyleAtt_Object(ObStyleKind::Warp)
{
}

ObStyleAtt_Warp::ObStyleAtt_Warp(const DrawObject* object, int kindId) : ObStyleAtt_Object(kindId)
{
    while (object) {
        if (const auto* warp = dynamic_cast<const WarpObject*>(object)) {
            SetMesh(warp->GetMesh());
            break;
        }
        const DrawObject* content = object->GetContentObject();
        // An object that names itself as its content would keep the loop going for ever, so it
        // ends the walk just as null does.
        object = content == object ? nullptr : content;
    }
}

// The base is default-built, not copied: the kind id and the mesh come across through
// CopyValuesFrom. CreateCopy relies on this too.
ObStyleAtt_Warp::ObStyleAtt_Warp(const ObStyleAtt_Warp& other) : ObStyleAtt_Object()
{
    CopyValuesFrom(other);
}

ObStyleAtt_Warp::~ObStyleAtt_Warp() = default;

void ObStyleAtt_Warp::SetMesh(const VorelGDI::CWarpMesh* mesh)
{
    // The new copy is made before reset deletes the old mesh, so passing this attribute's own
    // GetMesh() works.
    m_pMesh.reset(mesh ? new VorelGDI::CWarpMesh(*mesh) : nullptr);
}

void ObStyleAtt_Warp::CopyValuesFrom(const ObStyleAtt_Warp& other)
{
    if (&other == this)
        return;
    m_nKindId = other.m_nKindId;
    SetMesh(other.m_pMesh.get());
}

ObStyleAtt& ObStyleAtt_Warp::CopyFrom(const ObStyleAtt& other)
{
    if (const auto* warp = dynamic_cast<const ObStyleAtt_Warp*>(&other))
        CopyValuesFrom(*warp);
    else
        ObStyleAtt_Object::CopyFrom(other);
    return *this;
}

SelectionCmd* ObStyleAtt_Warp::CreateSelectionCommand(const ObStyle& style, Selection* selection) const
{
    const auto make = ObStyleAttCommandMakers::Get().warp;
    // The maker is a registered function and may be absent, in which case there is no command to
    // build.
    if (!style.Defines(m_nKindId) || !selection || selection->GetCount() != 1 || !make)
        return nullptr;
    // No mesh is a valid value here, not a failure: the maker gets null and still returns a
    // command.
    if (!m_pMesh)
        return make(nullptr, *selection);
    VorelGDI::CWarpMesh mesh(*m_pMesh);
    DrawObject* object = selection->GetAt(0);
    if (!object)
        return nullptr;
    // The box is set on the local copy because this method is const and the style may be applied
    // to other objects later. The maker receives the address of that local, so a command must not
    // hold on to the pointer after the call.
    mesh.SetSrcBBox(CRect(object->GetBBox(true)), true);
    return make(&mesh, *selection);
}

void ObStyleAtt_Warp::AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent)
{
    tree.AddItem(CString(u"Warp"), parent, style.Defines(m_nKindId), this);
}

void ObStyleAtt_Warp::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Warp";
}

bool ObStyleAtt_Warp::IsEqual(const ObStyleAtt* other) const
{
    if (!ObStyleAtt_Object::IsEqual(other))
        return false;
    const auto* warp = dynamic_cast<const ObStyleAtt_Warp*>(other);
    if (!warp)
        return false;
    if (!m_pMesh || !warp->m_pMesh)
        return !m_pMesh && !warp->m_pMesh;
    return *m_pMesh == *warp->m_pMesh;
}

ObStyleAtt* ObStyleAtt_Warp::CreateCopy() const
{
    return new ObStyleAtt_Warp(*this);
}

void ObStyleAtt_Warp::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    ObStyleAtt_Object::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool ObStyleAtt_Warp::ExchangeProperties(PropertyExchange& ex)
{
    const bool ok = ObStyleAtt_Object::ExchangeProperties(ex);
    // The table exchange stands first in the expression so that the mesh is still handled when the
    // base reported a failure.
    return Attributes::Exchange(GetAttributeTable(), ex, *this) && ok;
}

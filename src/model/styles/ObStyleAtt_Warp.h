#pragma once

#include <memory>

#include "model/styles/ObStyleAtt.h"

class DrawObject;

namespace VorelGDI {
class CWarpMesh;
}

// The envelope warp of a style (kind 6): a copy of the mesh of the warp
// the object was wrapped in, or none, which takes a warp away.
class ObStyleAtt_Warp : public ObStyleAtt_Object
{
    DECLARE_SERIAL(ObStyleAtt_Warp)

public:
    static const AttributeTable<ObStyleAtt_Warp>& GetAttributeTable();
    ObStyleAtt_Warp();
    // The mesh of the first warp met following the object's content
    // objects; none when there is no warp or it has no mesh.
    explicit ObStyleAtt_Warp(const DrawObject* object, int kindId = ObStyleKind::Warp);
    ObStyleAtt_Warp(const ObStyleAtt_Warp& other);
    ObStyleAtt_Warp& operator=(const ObStyleAtt_Warp&) = delete;
    ~ObStyleAtt_Warp() override;

    // The other's kind id and a copy of its mesh.
    void CopyValuesFrom(const ObStyleAtt_Warp& other);
    const VorelGDI::CWarpMesh* GetMesh() const { return m_pMesh.get(); }
    void SetMesh(const VorelGDI::CWarpMesh* mesh);

    ObStyleAtt& CopyFrom(const ObStyleAtt& other) override;
    // Null unless the style defines 6 and one object is selected; with a
    // mesh the object is warped by it over its box, without one its warp
    // is taken away.
    SelectionCmd* CreateSelectionCommand(const ObStyle& style, Selection* selection) const override;
    // "Warp", ticked when the style defines 6.
    void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent) override;
    void AppendDescription(CString& text, const ObStyle& style) const override;
    bool IsEqual(const ObStyleAtt* other) const override;
    ObStyleAtt* CreateCopy() const override;
    bool IsEditable() const override { return false; }
    // The row shows no value at all: neither text nor background.
    void DrawValue(QPainter&, const CRect&) const override {}

    // Schema 1, the object record, then a mesh: without one, an empty
    // one-cell mesh stands in, and reads back as none.
    void Serialize(CArchive& ar) override;
    // "Mesh", with the same stand-in.
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    std::unique_ptr<VorelGDI::CWarpMesh> m_pMesh;
};

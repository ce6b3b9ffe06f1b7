#pragma once

#include <map>

#include <QVector>

#include "model/styles/ObStyleAttBools.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/VCCryptoID.h"
#include "platform/common/VCObject.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;
class DornelDoc;
class DrawObject;
class QByteArray;
class ObStyleAtt;
class ObStyleEditTree;
class Selection;

namespace Story {
class CSelection;
}

namespace VorelGDI {
class CBitmapRC;
}

// A named, reusable set of object attributes, shared by the objects that
// follow it (held through Kernel::CPtr; it goes with its last reference).
// It holds a list of typed attributes and the set of ids it defines: an
// attribute may carry more than the style means to set, and only ids in
// the set count. A style is known across documents by its id. One record
// may stand for "no style": objects given it hold no style at all.
class ObStyle : public VCObject, public PropertyExchangeHandler, public Kernel::CRefCount
{
    DECLARE_SERIAL(ObStyle)

public:
    using PreviewMap = std::map<int, Kernel::CPtr<VorelGDI::CBitmap>>;

    // Empty, with a newly generated id.
    ObStyle();
    // A copy of the source, with the source's id.
    explicit ObStyle(const ObStyle& source);
    // Captured from the selection (see CaptureFromSelection).
    ObStyle(Selection* selection, bool wholeObjects);
    // Captured from the text selection (see CaptureFromText).
    explicit ObStyle(const Story::CSelection& text);
    ObStyle& operator=(const ObStyle&) = delete;
    ~ObStyle() override;

    // Makes this style a copy of the source (attributes cloned, previews
    // shared, id taken). Copying a style onto itself does nothing.
    virtual ObStyle& CopyFrom(const ObStyle& source);
    // Deletes every attribute, then Reset.
    virtual void ClearAttributes();
    // Back to an empty style with a new id; the attributes are deleted.
    virtual void Reset();
    // Replaces the whole style by what the first selected object carries:
    // its fill, transparency and line colour (relative to the fills'
    // default control rectangle), line style, decoration (whole objects
    // only), warp and layer effects. Artistic text, and text selected in a
    // frame, define none of the object's values. Nothing more for an empty
    // selection.
    virtual void CaptureFromSelection(Selection* selection, bool wholeObjects);
    // Replaces the whole style by what the selected text carries: its
    // fill, transparency and line colour (relative to the fills' default
    // control rectangle, from the text's box), its line style, its
    // character attributes and those of its first paragraph, with empty
    // decoration, warp, 3-D and effects. The style defines the fill and
    // line ids and every text id. Nothing more for a null selection.
    virtual void CaptureFromText(const Story::CSelection* text);
    // The pixel rectangle (right and bottom inclusive) of the bitmap's ink:
    // pixels whose mean colour channel is below 245. Inverted (empty) when
    // there is none or no bitmap.
    virtual CRect GetInkBounds(const VorelGDI::CBitmapRC& context) const;

    // Takes the attribute and sets edited; null does nothing.
    void AddAttribute(ObStyleAtt* attribute);
    // Replaces (deletes) an attribute of the same kind, then adds this
    // one; with define, its kind id joins the defined ids.
    void SetAttribute(ObStyleAtt* attribute, bool define);
    // Deletes the attribute of that kind and drops it from the list; false
    // when there is none.
    bool RemoveAttribute(int kindId);
    bool HasAttribute(int kindId) const;
    // The attribute of that kind (its place in the list in position), or
    // null.
    ObStyleAtt* FindAttribute(int kindId, int* position = nullptr) const;
    int GetAttributeCount() const { return static_cast<int>(m_Attributes.size()); }
    // Null entries may stand in the list (a stored entry that could not be
    // read); every operation skips them.
    ObStyleAtt* GetAttribute(int index) const;

    // The ids the style defines.
    const ObStyleAttBools& GetDefinedIds() const { return m_DefinedIds; }
    ObStyleAttBools& GetDefinedIds() { return m_DefinedIds; }
    // True when the style defines the attribute kind or component id.
    bool Defines(int id) const { return m_DefinedIds.Contains(id); }
    // True when the style defines at least one of the ids.
    bool SharesAnyId(const ObStyleAttBools& ids) const { return m_DefinedIds.SharesAny(ids); }
    // True when a fill-kind attribute holds a solid fill of a colour of
    // the document's colour scheme, which the style then shows as the
    // scheme of the document at hand has it.
    bool UsesSchemeColours() const;

    // Same attributes (by kind, in order, each Equals) with the same ids
    // defined; label, id, flags and previews are not compared.
    bool IsEqual(const ObStyle& other) const;
    // The tooltip text: the label and " : ", then up to nine entries
    // naming what the style defines.
    void GetDescription(CString& text) const;
    // The attribute editor's rows: "General", "Text" and "Filter Effects",
    // each holding the rows of the kinds it groups that the style holds.
    void FillEditTree(ObStyleEditTree& tree);

    const VCCryptoID& GetId() const { return m_Id; }
    void SetId(const VCCryptoID& id) { m_Id = id; }
    const CString& GetLabel() const { return m_strLabel; }
    void SetLabel(const CString& label) { m_strLabel = label; }
    bool IsEdited() const { return m_bEdited; }
    void SetEdited(bool edited) { m_bEdited = edited; }
    // Set for the styles objects refer to, just before saving; not stored.
    bool IsUsed() const { return m_bUsed; }
    void SetUsed(bool used) { m_bUsed = used; }
    bool IsTemporary() const { return m_bTemporary; }
    void SetTemporary(bool temporary) { m_bTemporary = temporary; }
    int GetDepth() const { return m_nDepth; }
    void SetDepth(int depth) { m_nDepth = depth; }
    // The style's place in a displayed list; not stored.
    int GetOrder() const { return m_nOrder; }
    void SetOrder(int order) { m_nOrder = order; }
    // 0 a shape of the asked kind, 1 the text "A", 2 "ABCDE", 3 always the
    // shape of kind 0.
    DWORD GetPreviewStyle() const { return m_nPreviewStyle; }
    void SetPreviewStyle(DWORD style) { m_nPreviewStyle = style; }
    // The document whose colour scheme applies while the style is edited;
    // not owned, never stored.
    DornelDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(DornelDoc* document) { m_pDocument = document; }

    bool IsNoStyle() const { return m_bNoStyle; }
    void SetNoStyle(bool noStyle) { m_bNoStyle = noStyle; }

    // The side of the previews the style files keep, and the shape kind
    // they show.
    static constexpr int kStoredPreviewSide = 66;
    static constexpr int kStoredPreviewKind = 36;
    // Draws the style at the size in pixels on a sample of the kind (a
    // shape kind; -1 artistic text showing the text); set by the library
    // that can draw documents. Null when nothing could be drawn.
    using PreviewRenderer = Kernel::CPtr<VorelGDI::CBitmap> (*)(ObStyle& style, int width, int height, int kind,
                                                                const CString& text);
    static void SetPreviewRenderer(PreviewRenderer renderer);
    // The cached picture of the key when it has the size; otherwise drawn
    // afresh: the text "A" or "ABCDE" for preview styles 1 and 2 (cached
    // under -1), else the shape of the key. Null when it cannot be drawn.
    virtual VorelGDI::CBitmap* GetPreview(int width, int height, int key);
    // Draws the style on the sample of the kind (kind 0 for preview style
    // 3) and caches the picture under the kind.
    virtual VorelGDI::CBitmap* RenderPreview(int width, int height, int kind, const CString& text);
    // The sample a preview of the kind is drawn on, which the caller owns:
    // artistic text for -1 (its story is the caller's to make in its
    // document), else the quick shape of that kind, 50,000 units square,
    // with a one-point line and the preview's blue pen and brush.
    static DrawObject* CreatePreviewObject(int kind);
    // The cached picture of the key, drawn at the stored size when there is
    // none; null when there is still none (a text preview under another
    // key, or no renderer).
    VorelGDI::CBitmap* GetPreviewFor(int key);

    // Preview cache, by preview key (a shape kind, or -1 for text).
    VorelGDI::CBitmap* FindPreview(int key) const;
    VorelGDI::CBitmap* GetFirstPreview() const;
    void SetPreview(int key, VorelGDI::CBitmap* bitmap);
    void RemovePreview(int key);
    void ClearPreviews();
    const PreviewMap& GetPreviews() const { return m_Previews; }

    // The style in its named-property form, into the format on the
    // clipboard: added to our own data there, which keeps its other
    // formats; when another program owns the clipboard the style replaces
    // its data. False when the style could not be written.
    bool CopyToClipboard(CLIPFORMAT format);
    // The bytes CopyToClipboard puts there (a compressed archive whose
    // fork "document" holds the style); empty when it could not be written.
    QByteArray GetClipboardData();
    // The style in clipboard data: a compressed archive whose root fork
    // names the style's class, else an archive holding one style object.
    // Null for anything else, or data that cannot be read whole.
    static Kernel::CPtr<ObStyle> ReadClipboardData(const QByteArray& data);

    static const AttributeTable<ObStyle>& GetAttributeTable();
    // Schema 5; reads schemas 3 to 6.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void DeleteAttributes();
    // The attribute list at its place in the archive.
    void SerializeAttributes(CArchive& ar, int schema);
    // A preview list of schema 6, read and kept.
    void ReadPreviews(CArchive& ar);

    QVector<ObStyleAtt*> m_Attributes;
    ObStyleAttBools m_DefinedIds;
    DornelDoc* m_pDocument = nullptr;
    CString m_strLabel;
    VCCryptoID m_Id;
    bool m_bEdited = false;
    bool m_bUsed = false;
    bool m_bTemporary = false;
    int m_nDepth = -1;
    int m_nOrder = -1;
    DWORD m_nPreviewStyle = 0;
    PreviewMap m_Previews;
    bool m_bNoStyle = false;
};

using ObStylePtr = Kernel::CPtr<ObStyle>;

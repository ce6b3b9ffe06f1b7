/*
 * Sends drawables through the binary archive, the property form, Duplicate, CopyFrom and
 * TransferPlacement and checks what survives. Rich builds an object with many fields set, and Xml
 * turns an object into text, so two equal texts stand for equal objects. Legacy writes the archive
 * bytes of a chosen schema field by field, which lets the tests feed the reader older streams. The
 * fixture registers the two test kinds before its tests run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/DrawObject.h"
#include "model/NeighbourTestSupport.h"
#include "model/PropertyFunctions.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/styles/ObStyle.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/VCCryptoID.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArray.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "support/RichDrawObject.h"
#include "support/RoundTrip.h"

using namespace NeighbourTest;

namespace {

// A kind that carries text in its property form only and overrides neither
// Clone nor CopyFrom, as the text kinds' first cut does.
class PersistTextKind : public DrawObject
{
    DECLARE_SERIAL(PersistTextKind)

public:
    // The text is private to this class, so code in the base can reach it only through these
    // virtual methods.
    bool HasText() const override { return true; }
    CString GetText() const override { return m_text; }
    void SetText(const CString& text) override { m_text = text; }
    bool GetProperties(IClassProperty* node) override
    {
        // Writes its own value and then returns the base's result, so a failure in the base is
        // passed on to the caller.
        WriteStringProperty(node, u"Text", m_text);
        return DrawObject::GetProperties(node);
    }
    bool SetProperties(IClassProperty* node) override
    {
        // Mirrors GetProperties: the key must be the same in both, or the text is lost on the way
        // back.
        ReadStringProperty(node, u"Text", m_text);
        return DrawObject::SetProperties(node);
    }

private:
    CString m_text;
};

IMPLEMENT_SERIAL(PersistTextKind, DrawObject, VERSIONABLE_SCHEMA | 10)

// A kind that overrides nothing.
class PersistPlainKind : public DrawObject
{
    DECLARE_SERIAL(PersistPlainKind)
};

IMPLEMENT_SERIAL(PersistPlainKind, DrawObject, VERSIONABLE_SCHEMA | 10)

void RegisterKinds()
{
    // Registered kinds can be found by the class name that a stored object carries.
    CRuntimeClass::Register(RUNTIME_CLASS(PersistTextKind));
    CRuntimeClass::Register(RUNTIME_CLASS(PersistPlainKind));
}

// The object's property form as text: equal texts mean nothing the form
// carries was lost.
std::string Xml(DrawObject* object)
{
    VCClassPropertySession pass;
    // The class name goes into the text too, so objects of different classes do not compare equal.
    pass.GetRoot()->PutObject(object->GetRuntimeClassName(), object);
    return VCPropertyXml::Write(*pass.GetRoot()).toStdString();
}

std::unique_ptr<DrawObject> ReadBack(DrawObject* object)
{
    return ArchiveObjectRoundTrip<DrawObject>(*object);
}

CShadowEffect Shadow(bool enabled)
{
    CShadowEffect shadow;
    shadow.SetEnabled(enabled);
    shadow.SetRadius(3);
    return shadow;
}

// The rich drawable, with the parts the fixture document's kept files were
// made without: a child, its boxes, scale, feathered clip, lock, style,
// hidden object, form info and an enabled effect.
std::unique_ptr<DrawObject> Rich()
{
    auto object = RichDrawObject();
    object->AppendChild(new DrawObject);
    // The visible box is 10 wider than the others on every side, so a reader that mixed the boxes
    // up would be noticed.
    object->SetBounds(VCRect(0, 0, 72000, 36000), VCRect(0, 0, 72000, 36000), VCRect(-10, -10, 72010, 36010));
    // Different factors across and down, so that swapping them would show.
    object->SetScale(V2DLtScale(2, 0.5));
    object->SetSize(CSize(72000, 36000));
    object->SetClipFeather(12);
    object->SetLocked(true);
    auto* style = new ObStyle;
    object->SetObjectStyle(style);
    object->SetHiddenObject(new DrawObject);
    object->GetWebFormObjectInfo(true)->SetImageButton(true);
    // The effect must be enabled: a disabled one is left out of the stored forms.
    object->GetEffects(true)->SetEffect(Shadow(true));
    return object;
}

// Puts value names and child names into one sorted list, so a test does not depend on the order in
// which they were written.
std::vector<std::string> Keys(IClassProperty* node)
{
    QVector<CString> values;
    QVector<CString> children;
    node->GetValueNames(values);
    node->GetChildNames(children);
    std::vector<std::string> keys;
    for (const CString& name : values)
        keys.push_back(Str(name));
    for (const CString& name : children)
        keys.push_back(Str(name));
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The archive form of an object in an older schema, field by field, with
// an anchor name, a label and optionally a clip shape of the schema's kind.
QByteArray Legacy(int schema, int clipPoints, bool fillAsBorder = false, bool sharedFill = false)
{
    return ArchiveBytes([&](CArchive& ar) {
        // The stream carries no field names, so the order of all the writes below is the format
        // itself. One field too many or too few shifts everything after it.
        VCFF::SerializeSchema(ar, schema);
        Tree().Serialize(ar);
        RECT box{0, 0, 7200, 3600};
        ar << box;
        // The number of boxes grows with the schema: one in 5, two from 7, three from 11 and four
        // from 30.
        if (schema >= 30)
            ar << box;
        if (schema >= 7)
            ar << box;
        if (schema >= 11)
            ar << box;
        V2DLtGeneral().Serialize(ar);
        V2DLtScale().Serialize(ar);
        ar << SIZE{7200, 3600};
        VorelGDI::CFillSolid fill(0x00FF00);
        VorelGDI::CTransparencyNone none;
        // Two separate objects of the same kind. The archive tells objects apart by address, so
        // these are written as two, while one address written twice becomes a reference to the
        // first.
        VorelGDI::CTransparencyNone otherNone;
        VorelGDI::CLineStyleSolid line(750);
        ar.WriteObject(&fill);
        ar.WriteObject(&none);
        ar.WriteObject(nullptr);
        // The same object twice is a back reference.
        ar.WriteObject(sharedFill ? &none : &otherNone);
        ar.WriteObject(&line);
        WrapOutline().Serialize(ar);
        ar << false << false;
        ar.WriteObject(nullptr);
        // There are three points, so clipPoints may run from 0 to 3.
        const POINT points[] = {{0, 0}, {10, 0}, {10, 10}};
        // The clip shape has three forms: a list of curves from schema 15, a single curve from 6
        // to 14, and a bare array of points before that. With clipPoints at 0 each is written
        // empty.
        if (schema >= 15) {
            V2DPolyCurve curves;
            if (clipPoints) {
                V2DCurve curve;
                curve.AddPolyline(points, clipPoints);
                curves.AddCurve(curve);
            }
            curves.Serialize(ar);
        } else if (schema >= 6) {
            V2DCurve curve;
            if (clipPoints)
                curve.AddPolyline(points, clipPoints);
            curve.Serialize(ar);
        } else {
            CArray<CPoint> array;
            for (int i = 0; i < clipPoints; ++i)
                array.Add(CPoint(points[i]));
            array.Serialize(ar);
        }
        ar.WriteObject(nullptr);
        ar << CString(u"Old label");
        if (schema >= 7) {
            // The effects carry a schema number of their own, independent of the object's.
            int effectsSchema = 1;
            VCFF::SerializeSchema(ar, effectsSchema);
            ar << false << WORD(96);
        }
        if (schema >= 8) {
            // A fill is a valid archive object but of the wrong class for the border's place,
            // which is what the refusal test needs.
            VorelGDI::CFillNone notABorder;
            ar.WriteObject(fillAsBorder ? static_cast<const CObject*>(&notABorder) : nullptr);
        }
        // This string exists in schemas 9 to 12 alone; a reader has to take it out of the stream
        // there or misread what follows.
        if (schema >= 9 && schema <= 12)
            ar << CString(u"obsolete");
        if (schema >= 10)
            ar << true;
        if (schema >= 12)
            ar << CString(u"intro");
        if (schema >= 13) {
            VCCryptoID id(0, 77);
            // Schemas 13 to 15 hold the id in its short form, a single DWORD; from 16 on it is
            // written whole.
            if (schema >= 16)
                id.Serialize(ar);
            else
                id.SerializeFromDWORD(ar);
        }
        if (schema >= 14)
            ar.WriteObject(nullptr);
        if (schema >= 17)
            ar << false << false << false << false << LONG(4) << CString();
        if (schema >= 18)
            ar << LONG(15);
        if (schema >= 20)
            DrawObject().GetAnnotationPart().SerializeAnnotations(ar);
        // These fields came and went: schema 21 has one flag, 22 has two flags and a number, and
        // from 23 on a different single flag stands here.
        if (schema == 21 || schema == 22)
            ar << true;
        if (schema == 22)
            ar << true << LONG(5);
        if (schema >= 23)
            ar << false;
        if (schema >= 24)
            ar << CString(u"id1");
        if (schema >= 25)
            ar << false;
        if (schema >= 26)
            ar << LONG(0) << LONG(0) << LONG(0) << LONG(0);
        // This is the flag the test reads back through GetScaleToFitMax, false for schemas that
        // lack it.
        if (schema >= 27)
            ar << true;
        if (schema >= 28)
            DrawObject().Connectable::Serialize(ar);
        if (schema >= 29)
            ar << BYTE(0) << BYTE(0);
        if (schema >= 31)
            ar << false;
    });
}

class DrawObjectPersistenceTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite.
    static void SetUpTestSuite() { RegisterKinds(); }
};

} // namespace

TEST_F(DrawObjectPersistenceTest, ArchiveRoundTripKeepsEveryField)
{
    std::unique_ptr<DrawObject> original = Rich();
    // The clip feather, the rotation centre and the decorations have no
    // place in the archive form.
    original->SetClipFeather(0);
    original->ClearRotationCentre();
    original->SetFrontDecoration(nullptr);
    original->SetBackDecoration(nullptr);
    const std::unique_ptr<DrawObject> read = ReadBack(original.get());
    ASSERT_NE(read, nullptr);
    // One comparison covers every field the property form carries, including those with no check
    // of their own below.
    EXPECT_EQ(Xml(read.get()), Xml(original.get()));
    EXPECT_TRUE(read->AreBoundsValid());
    ASSERT_NE(read->GetObjectStyle(), nullptr);
    // Compared by id, since the object read back need not hold the same style pointer.
    EXPECT_TRUE(read->GetObjectStyle()->GetId() == original->GetObjectStyle()->GetId());
    ASSERT_NE(read->GetAnchorInfo(), nullptr);
    EXPECT_EQ(Str(read->GetAnchorInfo()->GetAnchorTitle()), "Top of page");
    EXPECT_TRUE(read->HasEnabledEffects());
    EXPECT_EQ(read->GetResolution(), 144);

    // Without an anchor record the object reads back without one.
    auto plain = std::make_unique<DrawObject>();
    const std::unique_ptr<DrawObject> plainRead = ReadBack(plain.get());
    EXPECT_EQ(plainRead->GetAnchorInfo(), nullptr);

    // A title stored with placeholder tokens reads as the words.
    auto tokens = std::make_unique<DrawObject>();
    tokens->SetAnchorInfo(new AnchorInfo(true, CString(u"%\u00A3$HTMLID_SITETITLE% home"), false, false, CString()),
                          true);
    const std::unique_ptr<DrawObject> tokensRead = ReadBack(tokens.get());
    ASSERT_NE(tokensRead->GetAnchorInfo(), nullptr);
    // The token alone is replaced; the text after it stays as it was.
    EXPECT_EQ(Str(tokensRead->GetAnchorInfo()->GetAnchorTitle()), "%sitetitle% home");
}

TEST_F(DrawObjectPersistenceTest, PropertyRoundTripKeepsEveryField)
{
    std::unique_ptr<DrawObject> original = Rich();
    // Nothing is cleared beforehand here, in contrast to the archive test: the feather, the
    // rotation centre and the decorations do have a place in the property form.
    const std::unique_ptr<DrawObject> read = PropertyRoundTrip<DrawObject>(*original, false);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Xml(read.get()), Xml(original.get()));
    EXPECT_TRUE(read->HasRotationCentre());
    EXPECT_TRUE(read->GetStretchToFit());
    EXPECT_FALSE(read->GetScaleToFitMax());
    EXPECT_EQ(read->GetHiddenObject() != nullptr, true);
}

TEST_F(DrawObjectPersistenceTest, AFreshObjectWritesOnlyItsLineAndWrapOutline)
{
    DrawObject object;
    Pass pass;
    ASSERT_TRUE(object.GetProperties(pass.Root()));
    // Values still at their defaults are left out, apart from these two, which are written even
    // for a new object.
    EXPECT_EQ(Keys(pass.Root()), (std::vector<std::string>{"LineStyle", "WrapOutline"}));
    // Writing one object without children counts as one step of progress.
    EXPECT_EQ(pass.Root()->GetSession()->GetProgressSteps(), 1);
}

TEST_F(DrawObjectPersistenceTest, OlderSchemasReadFromTheirOwnFields)
{
    struct Case
    {
        int schema;
        int clipPoints;
        int clipCurves;
        bool boundsValid;
        bool scaleToFitMax;
        const char* anchorName;
    };
    // The schemas lie around the changes in the format: 5 and 6 for the clip shape, 12 and 15 for
    // later fields and the curve list, 26 and 27 for the fit flag, 29 and 30 for the fourth box.
    const std::vector<Case> cases = {
        {5, 0, 0, false, false, ""},       {5, 3, 1, false, false, ""},
        {6, 0, 0, false, false, ""},       {6, 3, 1, false, false, ""},
        {12, 3, 1, false, false, "intro"}, {15, 3, 1, false, false, "intro"},
        {22, 0, 0, false, false, "intro"}, {26, 0, 0, false, false, "intro"},
        {27, 0, 0, false, true, "intro"},  {29, 0, 0, false, true, "intro"},
        {30, 0, 0, true, true, "intro"},   {31, 0, 0, true, true, "intro"},
    };
    for (const Case& c : cases) {
        // Adds the schema to a failure message, as the checks are the same for every case.
        SCOPED_TRACE(c.schema);
        DrawObject object;
        EXPECT_EQ(ArchiveLoad(Legacy(c.schema, c.clipPoints), [&](CArchive& ar) { object.Serialize(ar); }),
                  0);
        // Three points give one curve in each of the old forms. No points give an empty clip area
        // and not a list with an empty curve in it.
        EXPECT_EQ(object.GetClipArea().GetCount(), c.clipCurves);
        // Before schema 30 one of the boxes is missing from the stream, so the boxes do not count
        // as valid after reading.
        EXPECT_EQ(object.AreBoundsValid(), c.boundsValid);
        EXPECT_EQ(object.GetScaleToFitMax(), c.scaleToFitMax);
        EXPECT_EQ(Str(object.GetAnchorName()), c.anchorName);
        EXPECT_EQ(Str(object.GetLabel()), "Old label");
        // Every older object is listed in navigation under its anchor name.
        ASSERT_NE(object.GetAnchorInfo(), nullptr);
        EXPECT_TRUE(object.GetAnchorInfo()->GetIncludeAnchorInNav());
        // The title comes from the anchor name, so below schema 12, which has no name, it is
        // empty.
        EXPECT_EQ(Str(object.GetAnchorInfo()->GetAnchorTitle()), c.anchorName);
        // The id stored from schema 13 on is enough to give the object a style.
        EXPECT_EQ(object.GetObjectStyle() != nullptr, c.schema >= 13);
        // Legacy writes the lock as true from schema 10 on, so older objects have to read as
        // unlocked.
        EXPECT_TRUE(object.IsLocked() == (c.schema >= 10));
    }
}

TEST_F(DrawObjectPersistenceTest, ArchiveRefusesUnknownSchemasAndUnexpectedClasses)
{
    QByteArray newer = Legacy(31, 0);
    // The schema stands first in the stream, so changing the first byte turns 31 into 33. The rest
    // is still well formed, and the refusal rests on the number alone.
    newer[0] = 33;
    DrawObject object;
    EXPECT_EQ(ArchiveCause([&] { ArchiveLoad(newer, [&](CArchive& ar) { object.Serialize(ar); }); }),
              CArchiveException::badSchema);

    // A fill stored where the border belongs is refused before it is made.
    DrawObject target;
    EXPECT_EQ(
        ArchiveCause([&] { ArchiveLoad(Legacy(31, 0, true), [&](CArchive& ar) { target.Serialize(ar); }); }),
        CArchiveException::badClass);
    // One fill object named twice would have two owners.
    DrawObject shared;
    EXPECT_EQ(ArchiveCause([&] {
                  ArchiveLoad(Legacy(31, 0, false, true), [&](CArchive& ar) { shared.Serialize(ar); });
              }),
              CArchiveException::badIndex);
}

TEST_F(DrawObjectPersistenceTest, PropertyReaderFillsMissingBoxesAndWrapAndEffects)
{
    Pass pass;
    // Just two of the boxes are given, so the reader has to fill in the others.
    pass.Root()->SetValue(u"BBox", CVariant(RECT{1, 2, 30, 40}));
    pass.Root()->SetValue(u"BaseBBox", CVariant(RECT{0, 0, 50, 50}));
    // Starts from the rich object, so that what is reset or cleared can be told from what was
    // never set.
    auto object = Rich();
    ASSERT_TRUE(object->HasEnabledEffects());
    ASSERT_TRUE(object->SetProperties(pass.Root()));
    const CRect bbox(1, 2, 30, 40);
    const CRect base(0, 0, 50, 50);
    // The path box falls back on BBox and the visible box on BaseBBox, and the result counts as
    // valid.
    EXPECT_TRUE(EqualRect(object->GetPathBBox(), bbox));
    EXPECT_TRUE(EqualRect(object->GetVisibleBBox(), base));
    EXPECT_TRUE(object->AreBoundsValid());
    // No "WrapOutline" resets it, no "Effects" clears the enabled ones.
    EXPECT_TRUE(object->GetWrapOutline().IsNoWrap());
    EXPECT_EQ(object->GetWrapOutline().GetBorders().left, WrapOutline::DefaultBorder);
    EXPECT_FALSE(object->HasEnabledEffects());
    // The rich object had a rotation centre, so a missing one in the properties removes it.
    EXPECT_FALSE(object->HasRotationCentre());
    // The fills that were not given keep their values.
    ASSERT_NE(object->GetBrushFill(), nullptr);
    EXPECT_FALSE(object->GetBrushFill()->IsNone());
}

TEST_F(DrawObjectPersistenceTest, DisabledEffectsWriteNothing)
{
    DrawObject object;
    // The set exists but holds a disabled shadow, so this checks the enabled state and not merely
    // whether there is a set.
    object.GetEffects(true)->SetEffect(Shadow(false));
    Pass pass;
    ASSERT_TRUE(object.GetProperties(pass.Root()));
    EXPECT_EQ(pass.Root()->FindChild(u"Effects"), nullptr);

    // In the archive the set is left out: reading it keeps the reader's set.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { object.Serialize(ar); });
    DrawObject reader;
    // The reader begins with an enabled shadow. The stream has no effects to replace it, so it
    // stays, whereas reading properties without effects clears them.
    reader.GetEffects(true)->SetEffect(Shadow(true));
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { reader.Serialize(ar); }), 0);
    EXPECT_TRUE(reader.HasEnabledEffects());
}

TEST_F(DrawObjectPersistenceTest, DuplicateGivesTheObjectsOwnClassAndKeepsText)
{
    PersistPlainKind plain;
    plain.SetLabel(u"Plain");
    std::unique_ptr<DrawObject> copy(DrawObject::Duplicate(&plain));
    ASSERT_NE(copy, nullptr);
    // The static type passed around is DrawObject, so the class has to come from the object's
    // runtime class.
    EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(PersistPlainKind));
    EXPECT_EQ(Str(copy->GetLabel()), "Plain");

    PersistTextKind text;
    text.SetText(u"Hello");
    auto* style = new ObStyle;
    // Given a style to tell sharing from copying: the duplicate has to hold this very pointer.
    text.SetObjectStyle(style);
    std::unique_ptr<DrawObject> textCopy(DrawObject::Duplicate(&text));
    ASSERT_NE(textCopy, nullptr);
    EXPECT_EQ(textCopy->GetRuntimeClass(), RUNTIME_CLASS(PersistTextKind));
    EXPECT_EQ(Str(textCopy->GetText()), "Hello");
    // The style stays shared, not a new record of the same id.
    EXPECT_EQ(textCopy->GetObjectStyle(), style);
}

TEST_F(DrawObjectPersistenceTest, CopyFromCopiesTheHiddenChainInOrder)
{
    DrawObject source;
    auto* first = new DrawObject;
    first->SetLabel(u"first");
    auto* second = new DrawObject;
    second->SetLabel(u"second");
    // Hidden objects form a chain of siblings; the source is given its head, and second follows
    // first.
    first->InsertAfter(second);
    source.SetHiddenObject(first);

    DrawObject target;
    target.CopyFrom(&source);
    const DrawObject* a = target.GetHiddenObject();
    ASSERT_NE(a, nullptr);
    // A different address shows that the hidden object was copied and is not shared between two
    // owners.
    ASSERT_NE(a, first);
    EXPECT_EQ(Str(a->GetLabel()), "first");
    const auto* b = static_cast<const DrawObject*>(a->GetNextSibling());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Str(b->GetLabel()), "second");
    // The copied chain ends after two, so it has no link back into the source's.
    EXPECT_EQ(b->GetNextSibling(), nullptr);

    // The copy constructor copies the same way.
    DrawObject constructed(source);
    // Checks that the second link came along too, and not just the head of the chain.
    ASSERT_NE(constructed.GetHiddenObject(), nullptr);
    EXPECT_NE(constructed.GetHiddenObject()->GetNextSibling(), nullptr);
}

TEST_F(DrawObjectPersistenceTest, TransferPlacementMovesPlacementAndAttributes)
{
    DrawObject source;
    // Without a target the call gives null back, and the source can still be used afterwards.
    EXPECT_EQ(source.TransferPlacement(nullptr), nullptr);

    source.SetBounds(VCRect(0, 0, 7200, 7200), VCRect(0, 0, 7200, 7200), VCRect(0, 0, 7200, 7200));
    source.SetTransform(V2DLtGeneral(V2DLtTranslate(1000, 2000)));
    source.SetObjectID(u"pic");
    source.SetAnchorName(u"here");
    source.SetAnchorInfo(new AnchorInfo(true, u"Here", true, false, CString()), true);
    source.SetWrapOutlineRect(CRect(7, 7, 7, 7), 1, 2);
    // Comes after the wrap outline is set, since without an outline there would be nothing to crop
    // to.
    source.SetCropToWrap(true);
    source.GetEffects(true)->SetEffect(Shadow(true));
    VorelGDI::CLineStyleSolid line(2000);
    source.SetPenFill(nullptr);
    VorelGDI::CFillSolid pen(0);
    // The pen fill is set together with the line style, so the source has a line that is really
    // drawn.
    source.SetPenFill(&pen);
    source.SetLineStyle(&line);

    DrawObject target;
    // The result is the target itself, not a new object.
    EXPECT_EQ(source.TransferPlacement(&target), &target);
    EXPECT_EQ(Str(target.GetObjectID()), "pic");
    EXPECT_EQ(Str(target.GetAnchorName()), "here");
    ASSERT_NE(target.GetAnchorInfo(), nullptr);
    // Compared by content, as the target may hold a record of its own.
    EXPECT_TRUE(target.GetAnchorInfo()->IsEqual(*source.GetAnchorInfo()));
    EXPECT_EQ(target.GetWrapOutline().GetWrapStyle(), 1);
    EXPECT_EQ(target.GetWrapOutline().GetWrapToSide(), 2);
    EXPECT_EQ(target.GetWrapOutline().GetBorders().left, 7);
    EXPECT_TRUE(target.IsCropToWrap());
    ASSERT_TRUE(target.HasEnabledEffects());
    // Compares the two sets by value and not by address.
    EXPECT_EQ(*target.GetEffects(), *source.GetEffects());
    // Both objects end with the line the source had.
    ASSERT_NE(target.GetLineStyle(), nullptr);
    EXPECT_EQ(target.GetLineStyle()->GetWidth(), 2000);
    EXPECT_EQ(source.GetLineStyle()->GetWidth(), 2000);
    // The target sits where the source was.
    EXPECT_EQ(target.GetWorldBBox(), source.GetWorldBBox());
}

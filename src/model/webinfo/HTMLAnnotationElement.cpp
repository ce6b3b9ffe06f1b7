/*
 * Maps placements to the strings of their default texts and builds the default text for a code
 * item. The item's placement id selects a string id from a fixed table, the string is loaded with
 * its placeholders expanded, and the owner's description is then filled in. Assignment between
 * items is also defined here.
 */
#include "model/webinfo/HTMLAnnotationElement.h"

#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "platform/common/ResourceStrings.h"

namespace {

// GetPlacements exposes this order to callers. The ids are not sorted, as 5872 follows 9791, so a
// lookup has to scan rather than bisect.
constexpr HTMLAnnotationPlacement kPlacements[] = {
    {6809, 1224},
    {6810, 1198},
    {6811, 1221},
    {6812, 1195},
    {6813, 1218},
    {6814, 1192},
    {6815, 1222},
    {6816, 1196},
    {6817, 1217},
    {6818, 1191},
    {6819, 1225},
    {6820, 1199},
    {6821, 1219},
    {6822, 1193},
    {6823, 1216},
    {6824, 1190},
    {6825, 1223},
    {6826, 1197},
    {6827, 1226},
    {6828, 1200},
    {6829, 1160},
    {6830, 1176},
    {6831, 1210},
    {6832, 1209},
    {6833, 1189},
    {6834, 1185},
    {6835, 1188},
    {6836, 1187},
    {6837, 1161},
    {6838, 1186},
    {6840, 1171},
    {6841, 1170},
    {6842, 1172},
    {6843, 1164},
    {6844, 1184},
    {6845, 1163},
    {6846, 1162},
    {6847, 1167},
    {6848, 1168},
    {6849, 1165},
    {6850, 1166},
    {6851, 1227},
    {6854, 1220},
    {6855, 1194},
    {6856, 1177},
    {7470, 1174},
    {7472, 1175},
    {7473, 1173},
    {9791, 1179},
    {5872, 1211},
    {9792, 1183},
    {9793, 1180},
    {9794, 1181},
    {9795, 1182},
    {9800, 1202},
    {9801, 1203},
    {9802, 1201},
    {9803, 1207},
    {9804, 1208},
    {9805, 1206},
    {9806, 1178},
    {9807, 0},
    {9808, 0},
    {9809, 1214},
    {9810, 1215},
    {9811, 1212},
    {9812, 1213},
    {9815, 0},
    {9816, 0},
};

} // namespace

std::span<const HTMLAnnotationPlacement> HTMLAnnotationElement::GetPlacements()
{
    return kPlacements;
}

UINT HTMLAnnotationElement::GetDefaultTextId(int placementId)
{
    for (const HTMLAnnotationPlacement& placement : kPlacements) {
        if (placement.placementId == placementId)
            return placement.defaultTextId;
    }
    // An unknown placement gives the same 0 as a listed one without a default text, such as 9807;
    // 6809 gives 1224.
    return 0;
}

CString HTMLAnnotationElement::GetDefaultText() const
{
    const UINT id = GetDefaultTextId(m_nPlacementId);
    if (id == 0)
        return CString();
    CString text = LoadResStringWithPlaceholders(id);
    // The owner is asked only when the text has the token. Without an owner the token is replaced
    // by an empty text.
    if (text.Find(CString(u"$DESC$")) >= 0) {
        CString description;
        if (m_pOwner)
            m_pOwner->GetAnnotationOwnerDescription(description);
        text.Replace(CString(u"$DESC$"), description);
    }
    return text;
}

HTMLAnnotationElement& HTMLAnnotationElement::operator=(const HTMLAnnotationElement& other)
{
    if (this != &other) {
        m_pOwner = other.m_pOwner;
        m_nPlacementId = other.m_nPlacementId;
        m_strText = other.m_strText;
        // The texts now agree with the source, so an earlier change mark on this item is dropped,
        // as in a copied item.
        m_bChanged = false;
    }
    return *this;
}

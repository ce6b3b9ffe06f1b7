/*
 * Rewrites placeholder words in a text between the words of the interface language and the fixed
 * forms kept in stored text. Encoding and decoding share one routine, Convert, which runs in
 * either direction over the same sources in the same order: the token table, the numbered file
 * parameter, then the merge fields. Both change the caller's string in place and leave early when
 * a quick search finds no sign of a placeholder. The words are loaded from the string resources on
 * each run, not cached here.
 */
#include "model/webinfo/HtmlPlaceholders.h"

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/glyphs/CGlyphMerge.h"

namespace {

// The tokens are what stored text contains, so respelling one would leave text saved with it
// undecoded. Each has percent signs only at its two ends, so no token here is the start of
// another, and THIS_TOKEN never matches inside THISNAME_TOKEN.
constexpr HtmlPlaceholderToken kTokens[] = {
    {3274, u"%\u00A3$HTMLID_OBJECT_TOKEN%"},
    {3245, u"%\u00A3$HTMLID_FRAME_TOKEN%"},
    {3293, u"%\u00A3$HTMLID_ROW_TOKEN%"},
    {3222, u"%\u00A3$HTMLID_CELL_TOKEN%"},
    {3294, u"%\u00A3$HTMLID_ROWNUM_TOKEN%"},
    {3227, u"%\u00A3$HTMLID_COLNUM_TOKEN%"},
    {3242, u"%\u00A3$HTMLID_FORM_TOKEN%"},
    {3279, u"%\u00A3$HTMLID_PAYPALID_TOKEN%"},
    {3266, u"%\u00A3$HTMLID_MALSID_TOKEN%"},
    {3265, u"%\u00A3$HTMLID_MALSDOMAIN_TOKEN%"},
    {3291, u"%\u00A3$HTMLID_ROMANID_TOKEN%"},
    {3316, u"%\u00A3$HTMLID_TOP_TOKEN%"},
    {3219, u"%\u00A3$HTMLID_BOTTOM_TOKEN%"},
    {3264, u"%\u00A3$HTMLID_LEFT_TOKEN%"},
    {3288, u"%\u00A3$HTMLID_RIGHT_TOKEN%"},
    {3328, u"%\u00A3$HTMLID_WIDTH_TOKEN%"},
    {3247, u"%\u00A3$HTMLID_HEIGHT_TOKEN%"},
    {3217, u"%\u00A3$HTMLID_BASERELPATH_TOKEN%"},
    {3263, u"%\u00A3$HTMLID_IMAGESRELPATH_TOKEN%"},
    {3300, u"%\u00A3$HTMLID_SCRIPTSRELPATH_TOKEN%"},
    {3312, u"%\u00A3$HTMLID_THIS_TOKEN%"},
    {3313, u"%\u00A3$HTMLID_THISNAME_TOKEN%"},
    {3314, u"%\u00A3$HTMLID_THISTITLE_TOKEN%"},
    {3256, u"%\u00A3$HTMLID_HOME_TOKEN%"},
    {3258, u"%\u00A3$HTMLID_HOMENAME_TOKEN%"},
    {3259, u"%\u00A3$HTMLID_HOMETITLE_TOKEN%"},
    {3276, u"%\u00A3$HTMLID_PARENT_TOKEN%"},
    {3277, u"%\u00A3$HTMLID_PARENTNAME_TOKEN%"},
    {3278, u"%\u00A3$HTMLID_PARENTTITLE_TOKEN%"},
    {3283, u"%\u00A3$HTMLID_PREVIOUS_TOKEN%"},
    {3284, u"%\u00A3$HTMLID_PREVIOUSNAME_TOKEN%"},
    {3285, u"%\u00A3$HTMLID_PREVIOUSTITLE_TOKEN%"},
    {3271, u"%\u00A3$HTMLID_NEXT_TOKEN%"},
    {3272, u"%\u00A3$HTMLID_NEXTNAME_TOKEN%"},
    {3273, u"%\u00A3$HTMLID_NEXTTITLE_TOKEN%"},
    {3223, u"%\u00A3$HTMLID_CHILD_TOKEN%"},
    {3224, u"%\u00A3$HTMLID_CHILDNAME_TOKEN%"},
    {3225, u"%\u00A3$HTMLID_CHILDTITLE_TOKEN%"},
    {3295, u"%\u00A3$HTMLID_SCHEME1_TOKEN%"},
    {3296, u"%\u00A3$HTMLID_SCHEME2_TOKEN%"},
    {3297, u"%\u00A3$HTMLID_SCHEME3_TOKEN%"},
    {3298, u"%\u00A3$HTMLID_SCHEME4_TOKEN%"},
    {3299, u"%\u00A3$HTMLID_SCHEME5_TOKEN%"},
    {3261, u"%\u00A3$HTMLID_HYPERLINK_TOKEN%"},
    {3241, u"%\u00A3$HTMLID_FOLLOWED_TOKEN%"},
    {3211, u"%\u00A3$HTMLID_ACTIVE_TOKEN%"},
    {3317, u"%\u00A3$HTMLID_USER_NAME%"},
    {3248, u"%\u00A3$HTMLID_HOME_ADDRESS1%"},
    {3249, u"%\u00A3$HTMLID_HOME_ADDRESS2%"},
    {3250, u"%\u00A3$HTMLID_HOME_ADDRESS3%"},
    {3251, u"%\u00A3$HTMLID_HOME_ADDRESS4%"},
    {3255, u"%\u00A3$HTMLID_HOME_PHONE%"},
    {3253, u"%\u00A3$HTMLID_HOME_FAX%"},
    {3254, u"%\u00A3$HTMLID_HOME_MOBILE%"},
    {3252, u"%\u00A3$HTMLID_HOME_EMAIL%"},
    {3257, u"%\u00A3$HTMLID_HOME_URL%"},
    {3333, u"%\u00A3$HTMLID_WORK_COMPANY%"},
    {3329, u"%\u00A3$HTMLID_WORK_ADDRESS1%"},
    {3330, u"%\u00A3$HTMLID_WORK_ADDRESS2%"},
    {3331, u"%\u00A3$HTMLID_WORK_ADDRESS3%"},
    {3332, u"%\u00A3$HTMLID_WORK_ADDRESS4%"},
    {3336, u"%\u00A3$HTMLID_WORK_JOB%"},
    {3339, u"%\u00A3$HTMLID_WORK_PHONE%"},
    {3337, u"%\u00A3$HTMLID_WORK_MOBILE%"},
    {3335, u"%\u00A3$HTMLID_WORK_FAX%"},
    {3334, u"%\u00A3$HTMLID_WORK_EMAIL%"},
    {3338, u"%\u00A3$HTMLID_WORK_MOTTO%"},
    {3340, u"%\u00A3$HTMLID_WORK_URL%"},
    {3229, u"%\u00A3$HTMLID_CUSTOM1%"},
    {3230, u"%\u00A3$HTMLID_CUSTOM2%"},
    {3231, u"%\u00A3$HTMLID_CUSTOM3%"},
    {3232, u"%\u00A3$HTMLID_CUSTOM4%"},
    {3233, u"%\u00A3$HTMLID_CUSTOM5%"},
    {3234, u"%\u00A3$HTMLID_CUSTOM6%"},
    {3304, u"%\u00A3$HTMLID_SITEFILENAME%"},
    {3307, u"%\u00A3$HTMLID_SITETITLE%"},
    {3301, u"%\u00A3$HTMLID_SITEAUTHOR%"},
    {3305, u"%\u00A3$HTMLID_SITEPAGES%"},
    {3303, u"%\u00A3$HTMLID_SITEEDITTIME%"},
    {3306, u"%\u00A3$HTMLID_SITEREVCOUNT%"},
    {3226, u"%\u00A3$HTMLID_CODEPAGE_TOKEN%"},
    {3302, u"%\u00A3$HTMLID_SITEBASEURL%"},
};

constexpr UINT kFileParameterFormat = 3239;
// Has no closing percent sign: the number and the percent sign after it stay in the text as they
// are. With the prefix "%file", "%file3%" is stored as this token followed by "3%".
constexpr const char16_t* kFileParameterToken = u"%\u00A3$HTMLID_FILEPARAM_FORMAT";
constexpr const char16_t* kTokenMark = u"%\u00A3$";

struct MergeField
{
    UINT nameId;
    const char16_t* stored;
};
constexpr MergeField kMergeFields[] = {
    {3786, u"{MM:\u00A3\u00A3_CurrentRecord}"},
    {3787, u"{MM:\u00A3\u00A3_NumberOfRecords}"},
    {3785, u"{MM:\u00A3\u00A3_PageIndex}"},
    {3788, u"{MM:\u00A3\u00A3_RecordOnPage}"},
};

// "%file" of the localised "%%file%d%%": the format without its first
// character and its last four.
CString FileParameterPrefix()
{
    const CString format = LoadResString(kFileParameterFormat);
    // Five characters are dropped, so a shorter format leaves no prefix; the empty result makes
    // Convert skip the file step.
    if (format.GetLength() < 5)
        return CString();
    // For the ten characters of "%%file%d%%" this takes five from index 1, giving "%file".
    return format.Mid(1, format.GetLength() - 5);
}

// The text before the format's first percent sign, shared by the fields built from it; it serves
// only as a quick test for their presence.
CString MergeFieldPrefix()
{
    const CString format = Story::CGlyphMerge::GetGlyphMergeFormatString();
    const int percent = format.Find(u'%');
    return percent < 0 ? format : format.Left(percent);
}

CString LocalisedMergeField(UINT nameId)
{
    CString field;
    field.Format(Story::CGlyphMerge::GetGlyphMergeFormatString(), LoadResString(nameId));
    return field;
}

void ReplaceAll(CString& text, const CString& from, const CString& to)
{
    if (!from.IsEmpty())
        text.Replace(from, to);
}

// One pass over every table in order, words to stored forms or back.
void Convert(CString& text, bool encode)
{
    // Each replacement works on the result of the ones before it, so where one word contains
    // another the table order decides which is replaced.
    for (const HtmlPlaceholderToken& entry : kTokens) {
        const CString word = LoadResString(entry.wordId);
        const CString token(entry.token);
        encode ? ReplaceAll(text, word, token) : ReplaceAll(text, token, word);
    }
    // Only the prefix is matched, so one replacement serves every number. It runs after the table,
    // when the table's whole words that begin the same way have already become tokens.
    const CString filePrefix = FileParameterPrefix();
    if (!filePrefix.IsEmpty())
        encode ? ReplaceAll(text, filePrefix, CString(kFileParameterToken))
               : ReplaceAll(text, CString(kFileParameterToken), filePrefix);
    // Matches the complete field, so merge fields with other names are left as they are.
    for (const MergeField& field : kMergeFields) {
        const CString localised = LocalisedMergeField(field.nameId);
        const CString stored(field.stored);
        encode ? ReplaceAll(text, localised, stored) : ReplaceAll(text, stored, localised);
    }
}

} // namespace

std::span<const HtmlPlaceholderToken> GetHtmlPlaceholderTokens()
{
    return kTokens;
}

void EncodeHtmlPlaceholders(CString& text)
{
    if (text.IsEmpty())
        return;
    // Avoids loading every word for plain text. A single percent sign, as in "width:50%", is
    // enough to start the full pass.
    if (text.Find(u'%') < 0 && text.Find(MergeFieldPrefix()) < 0)
        return;
    Convert(text, true);
}

void DecodeHtmlPlaceholders(CString& text)
{
    if (text.IsEmpty())
        return;
    // The table tokens and the file token all begin with the full mark, so the percent sign in
    // "width:50%" does not by itself start a pass here.
    if (text.Find(CString(kTokenMark)) < 0 && text.Find(MergeFieldPrefix()) < 0)
        return;
    Convert(text, false);
}

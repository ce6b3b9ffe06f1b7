/*
 * Holds the fixed list of podcast categories in two constant tables: one gives the name stored for
 * each value, the other the display string id and the feed file's texts. The lookups on the second
 * table go between a list position and a category value, with 0 standing for no category.
 * Positions start at 0 and values at 1, so the two differ by one throughout. The span and row
 * pointers handed out refer to the tables themselves and stay valid for the whole run.
 */
#include "model/links/ITunesCategoryTable.h"

#include <iterator>

#include "model/links/ITunesCategory.h"

namespace {

// Row 0 is the unset category, so this table has 57 rows against 56 in kEntries, and a row's
// position here equals its value. A category added or moved needs both tables changed together;
// value 15, for instance, is Education_K_12 here and Education with K-12 there.
constexpr Kernel::EnumName kNames[] = {
    {0, u"Category_NotSet"},
    {1, u"Arts_Design"},
    {2, u"Arts_FashionBeauty"},
    {3, u"Arts_Food"},
    {4, u"Arts_Literature"},
    {5, u"Arts_PerformingArts"},
    {6, u"Arts_VisualArts"},
    {7, u"Business_BusinessNews"},
    {8, u"Business_Careers"},
    {9, u"Business_Investing"},
    {10, u"Business_ManagementMarketing"},
    {11, u"Business_Shopping"},
    {12, u"Comedy"},
    {13, u"Education_EducationTechnology"},
    {14, u"Education_HigherEducation"},
    {15, u"Education_K_12"},
    {16, u"Education_LanguageCourses"},
    {17, u"Education_Training"},
    {18, u"GamesHobbies_Automotive"},
    {19, u"GamesHobbies_Aviation"},
    {20, u"GamesHobbies_Hobbies"},
    {21, u"GamesHobbies_OtherGames"},
    {22, u"GamesHobbies_VideoGames"},
    {23, u"GovernmentOrganizations_Local"},
    {24, u"GovernmentOrganizations_National"},
    {25, u"GovernmentOrganizations_Non_Profit"},
    {26, u"GovernmentOrganizations_Regional"},
    {27, u"Health_AlternativeHealth"},
    {28, u"Health_FitnessNutrition"},
    {29, u"Health_Self_Help"},
    {30, u"Health_Sexuality"},
    {31, u"KidsFamily"},
    {32, u"Music"},
    {33, u"NewsPolitics"},
    {34, u"ReligionSpirituality_Buddhism"},
    {35, u"ReligionSpirituality_Christianity"},
    {36, u"ReligionSpirituality_Hinduism"},
    {37, u"ReligionSpirituality_Islam"},
    {38, u"ReligionSpirituality_Judaism"},
    {39, u"ReligionSpirituality_Other"},
    {40, u"ReligionSpirituality_Spirituality"},
    {41, u"ScienceMedicine_Medicine"},
    {42, u"ScienceMedicine_NaturalSciences"},
    {43, u"ScienceMedicine_SocialSciences"},
    {44, u"SocietyCulture_History"},
    {45, u"SocietyCulture_PersonalJournals"},
    {46, u"SocietyCulture_Philosophy"},
    {47, u"SocietyCulture_PlacesTravel"},
    {48, u"SportsRecreation_Amateur"},
    {49, u"SportsRecreation_CollegeHighSchool"},
    {50, u"SportsRecreation_Outdoor"},
    {51, u"SportsRecreation_Professional"},
    {52, u"Technology_Gadgets"},
    {53, u"Technology_TechNews"},
    {54, u"Technology_Podcasting"},
    {55, u"Technology_SoftwareHow_To"},
    {56, u"TVFilm"}};

// The two halves of each display text as the feed files write them; the
// feed files spell one top category the British way.
constexpr ITunesCategoryTable::Entry kEntries[] = {
    {5181, 1, u"Arts", u"Design"},
    {5182, 2, u"Arts", u"Fashion & Beauty"},
    {5183, 3, u"Arts", u"Food"},
    {5184, 4, u"Arts", u"Literature"},
    {5185, 5, u"Arts", u"Performing Arts"},
    {5186, 6, u"Arts", u"Visual Arts"},
    {5187, 7, u"Business", u"Business News"},
    {5188, 8, u"Business", u"Careers"},
    {5189, 9, u"Business", u"Investing"},
    {5190, 10, u"Business", u"Management & Marketing"},
    {5191, 11, u"Business", u"Shopping"},
    {5192, 12, u"Comedy", u""},
    {5193, 13, u"Education", u"Education Technology"},
    {5194, 14, u"Education", u"Higher Education"},
    {5195, 15, u"Education", u"K-12"},
    {5196, 16, u"Education", u"Language Courses"},
    {5197, 17, u"Education", u"Training"},
    {5198, 18, u"Games & Hobbies", u"Automotive"},
    {5199, 19, u"Games & Hobbies", u"Aviation"},
    {5200, 20, u"Games & Hobbies", u"Hobbies"},
    {5201, 21, u"Games & Hobbies", u"Other Games"},
    {5202, 22, u"Games & Hobbies", u"Video Games"},
    {5203, 23, u"Government & Organisations", u"Local"},
    {5204, 24, u"Government & Organisations", u"National"},
    {5205, 25, u"Government & Organisations", u"Non-Profit"},
    {5206, 26, u"Government & Organisations", u"Regional"},
    {5207, 27, u"Health", u"Alternative Health"},
    {5208, 28, u"Health", u"Fitness & Nutrition"},
    {5209, 29, u"Health", u"Self-Help"},
    {5210, 30, u"Health", u"Sexuality"},
    {5211, 31, u"Kids & Family", u""},
    {5212, 32, u"Music", u""},
    {5213, 33, u"News & Politics", u""},
    {5214, 34, u"Religion & Spirituality", u"Buddhism"},
    {5215, 35, u"Religion & Spirituality", u"Christianity"},
    {5216, 36, u"Religion & Spirituality", u"Hinduism"},
    {5217, 37, u"Religion & Spirituality", u"Islam"},
    {5218, 38, u"Religion & Spirituality", u"Judaism"},
    {5219, 39, u"Religion & Spirituality", u"Other"},
    {5220, 40, u"Religion & Spirituality", u"Spirituality"},
    {5221, 41, u"Science & Medicine", u"Medicine"},
    {5222, 42, u"Science & Medicine", u"Natural Sciences"},
    {5223, 43, u"Science & Medicine", u"Social Sciences"},
    {5224, 44, u"Society & Culture", u"History"},
    {5225, 45, u"Society & Culture", u"Personal Journals"},
    {5226, 46, u"Society & Culture", u"Philosophy"},
    {5227, 47, u"Society & Culture", u"Places & Travel"},
    {5228, 48, u"Sports & Recreation", u"Amateur"},
    {5229, 49, u"Sports & Recreation", u"College & High School"},
    {5230, 50, u"Sports & Recreation", u"Outdoor"},
    {5231, 51, u"Sports & Recreation", u"Professional"},
    {5232, 52, u"Technology", u"Gadgets"},
    {5233, 53, u"Technology", u"Tech News"},
    {5234, 54, u"Technology", u"Podcasting"},
    {5235, 55, u"Technology", u"Software How-To"},
    {5236, 56, u"TV & Film", u""}};

// kCount bounds the index checks and the search below, so a count larger than the table would let
// them read past its end, and a smaller one would hide the last rows. Adding a row without raising
// kCount stops the build here.
static_assert(std::size(kEntries) == ITunesCategoryTable::kCount);

} // namespace

std::span<const Kernel::EnumName> GetITunesCategoryNames()
{
    // The array converts to a span over its 57 rows, Category_NotSet included; nothing is copied.
    return kNames;
}

int ITunesCategoryTable::GetValue(int index)
{
    // Position 14 gives value 15. The 0 returned outside the table equals Category_NotSet, so the
    // -1 that IndexOf gives for no category turns back into no category.
    return index >= 0 && index < kCount ? kEntries[index].value : 0;
}

UINT ITunesCategoryTable::GetTextId(int index)
{
    // Position 14 gives 5195; no row has the id 0, so that result marks a position outside the
    // table.
    return index >= 0 && index < kCount ? kEntries[index].textId : 0;
}

int ITunesCategoryTable::IndexOf(int value)
{
    // Compares the stored values instead of subtracting one, so a value is found wherever its row
    // stands. No row holds 0, which therefore ends at -1 like an unknown value.
    for (int i = 0; i < kCount; ++i)
        if (kEntries[i].value == value)
            return i;
    return -1;
}

const ITunesCategoryTable::Entry* ITunesCategoryTable::Find(int value)
{
    const int index = IndexOf(value);
    // The row belongs to the table and must not be freed. For a top category alone, such as 12,
    // Comedy, sub points to an empty string and is not null.
    return index < 0 ? nullptr : &kEntries[index];
}

#pragma once

// The thesaurus engine's calls, over mythes. "name" of a thesaurus is its
// ".dat" with the ".idx" beside it. A category is one meaning of a word,
// named "<name> (<part of speech>)"; the part of speech of a meaning comes
// from its "(noun)", "(verb)", "(adj)" or "(adv)", and its entries marked
// "(antonym)" make up its antonym category. Texts are UTF-8 here; the layer
// gives the file its own encoding. Results of the Get calls are above 0
// while a text was written, 0 at the end, negative on failure.

// Parts of speech, letters packed from the most significant byte down.
constexpr long THESDB_POS_ADJ = 0x61646A00;
constexpr long THESDB_POS_ADV = 0x61647600;
constexpr long THESDB_POS_NOUN = 0x6E000000;
constexpr long THESDB_POS_VERB = 0x76000000;

short ThesDB_OpenSession();
short ThesDB_OpenThesaurus(short session, const char* fileName);
short ThesDB_CloseSession(short session);

int ThesDB_GetFirstCategory(short session, const char* word, char* buffer, int size);
int ThesDB_GetNextCategory(short session, char* buffer, int size);
// The bare name and the part of speech (0 when the name has none).
int ThesDB_SplitCategoryName(const char* category, char* buffer, int size, long* partOfSpeech);
int ThesDB_MakeCategoryName(const char* name, long partOfSpeech, char* buffer, int size);
int ThesDB_GetFirstSynonym(short session, const char* category, char* buffer, int size);
int ThesDB_GetNextSynonym(short session, char* buffer, int size);
int ThesDB_GetCategoryAntonym(short session, const char* category, char* buffer, int size);

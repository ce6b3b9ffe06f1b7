#pragma once

// The spelling engine's calls, over hunspell. Sessions and lexicons are
// small ids; a negative result is a failure. Words, suggestions and file
// names are UTF-8 here; the layer gives each dictionary its own encoding.
//
// A lexicon is either a hunspell dictionary (a ".dic" with its ".aff"
// beside it) or a user dictionary: a text file of "word\ti" lines, made
// empty when missing, whose words every check of the session accepts and
// whose changes are written through AtomicReplace.

// Option bits the layer applies before hunspell is asked; others are kept
// but change nothing.
constexpr unsigned long SSCE_IGNORE_CAPPED_WORD_OPT = 0x1;
constexpr unsigned long SSCE_IGNORE_MIXED_CASE_OPT = 0x2;
constexpr unsigned long SSCE_IGNORE_NUMERIC_OPT = 0x4;
constexpr unsigned long SSCE_IGNORE_ALL_CAPS_OPT = 0x8;
constexpr unsigned long SSCE_IGNORE_DOMAIN_NAMES_OPT = 0x40000;

// Bit 0 of a check's result: the word is misspelt.
constexpr short SSCE_MISSPELLED_WORD_RSLT = 0x1;

constexpr short SSCE_ERR_BAD_SESSION = -1;
constexpr short SSCE_ERR_BAD_LEX = -2;
constexpr short SSCE_ERR_FILE = -3;
constexpr short SSCE_ERR_BAD_WORD = -4;
constexpr short SSCE_ERR_BUFFER = -5;
constexpr short SSCE_ERR_TOO_MANY = -6;

short SSCE_OpenSession();
short SSCE_CloseSession(short session);
// memoryBudget is accepted and not used.
short SSCE_OpenLex(short session, const char* fileName, long memoryBudget);
short SSCE_CloseLex(short session, short lex);
// The option's value before; negative for a bad session.
long SSCE_SetOption(short session, unsigned long option, unsigned long value);
// 0 or SSCE_MISSPELLED_WORD_RSLT; the replacement buffer is left empty.
short SSCE_CheckWord(short session, const char* word, char* replacement, long replacementSize);
// Suggestions best first, as NUL-terminated strings one after another and
// an empty one at the end, at most count of them and never past size; the
// number written. The depth and scores are accepted; scores, when given,
// get the suggestions' ranks from 100 down.
short SSCE_Suggest(short session, const char* word, short depth, char* buffer, long size, short* scores,
                   short count);
// Only a user dictionary takes words; the action is the entry's second
// field ('i' accepts the word). A word holding a TAB or a line end is
// refused. On a failed write nothing changes.
short SSCE_AddToLex(short session, short lex, const char* word, char action, const char* otherWord);
short SSCE_ClearLex(short session, short lex);
// size: the bytes GetLex needs for the entries, their NULs and the last
// empty string. format and language are 0.
long SSCE_GetLexInfo(short session, short lex, long* size, short* format, short* language);
long SSCE_GetLex(short session, short lex, char* buffer, long size);

#pragma once

// Orders names that contain numbers as people read them ("Page 9" before
// "Page 10"): digit runs compare as numbers and sort before any other
// character, other characters compare one at a time ignoring case in the
// current locale, and a string that ends first sorts first. 0 when either
// is null; otherwise -1, 0 or 1.
int CompareNatural(const char16_t* first, const char16_t* second);

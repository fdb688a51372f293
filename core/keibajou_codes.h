// Racecourse codes: the data service's 2-character racecourse code ("01".."10"
// central racecourses, "30".."61" local racecourses, "A0".."M8" countries of
// overseas races) turned into the names shown in windows, the display order of
// the ten central racecourses, the KOL place numbers, and the bucket code of a
// horse name used in the file names of the horse records.
// Every lookup compares the whole text; unknown texts get the stated default.
#pragma once

#include <span>
#include <string>

namespace tavrin {

// Display order 1..10 of a central racecourse code (東京 1, 中山 2, 京都 3,
// 阪神 4, 中京 5, 新潟 6, 福島 7, 小倉 8, 札幌 9, 函館 10); 999 for any other text.
int JouOrder(const std::string& code);

// The same display order from the 2-kanji name of a central racecourse; 999 for
// any other text.
int JouOrderFromName(const std::string& name);
// The same over another list of codes in display order: a code that the
// racecourse table does not hold has no name and matches nothing.
int JouOrderFromName(const std::string& name, std::span<const char* const> codesByOrder);

// The racecourse code of display order 1..10; "00" for any other number.
std::string JouCodeFromOrder(int order);

// Short racecourse name of at most 4 bytes (a 3-character half-width name
// carries one trailing half-width blank); "" for a code not in the table.
std::string GetKeibajouName(const std::string& code);

// Long racecourse name of at most 9 bytes (local racecourses and countries in
// full); "" for a code not in the table.
std::string GetKeibajouNameEx(const std::string& code);

// One-character form (2 bytes) of a short name as GetKeibajouName returns it,
// trailing blank included; "　" for any other text.
std::string KeibajouShort(const std::string& name);

// Racecourse code of a KOL place number "00".."09"; "" for any other text.
std::string KOLJouToJVJou(const std::string& place);

// 2-letter bucket code of a horse name (the full-width name field of the horse
// record): the code of its first katakana, "0" and the upper-case letter for a
// half-width Latin first letter, "ZZ" for any other first character; "" for an
// empty name.
std::string KanaFileCode(const std::string& name);

}  // namespace tavrin

// How far a pick of the open race's prediction can be trusted: the anxiety
// factors of a pick (body weight change, layoff, heavy turf) and the 勝負度
// grade of the race made from the confidence Shinraido.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Confidence, or 70 when it is above 70 and the runner at position markPos
// of ShirushiOrder (1 ◎, 2 ○ ...) has an anxiety factor. A position outside
// 1..ShirushiCount has none.
std::int32_t GetPickConfidence(std::int32_t markPos, std::int32_t confidence);

// "【馬体重】", "【休み明け】" and "【馬場状態】" for the factors of the pick
// that apply, in this order; empty when none does.
std::string GetAnxietyText(std::int32_t markPos, std::int32_t confidence);

// The four-byte 勝負度 grade of the race: " 　 " without a grade, "(Ｃ)" ..
// "*Ｓ*" for a clear first pick, " 見 " when the pace changed it, the (Ｗ)
// and (穴) grades; always " 　 " on a jump race.
std::string GetShoubudoText();

}  // namespace tavrin

/*
 * Turns runner records of the card and results files into the one form the race card keeps, and
 * reads the display texts back out of it. KOLRunnerTrainingOf first has KOLChoukyouPart build a
 * 1000-byte part in the card layout, then takes term and mark from that part whichever file the
 * record came from. KOLWorkoutLines later needs nothing but the part, since its last byte tells
 * the version and so where the blocks lie. Fields are cut by byte position, with two bytes to a
 * full-width character.
 */
#include "racecard/kol_training.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_routines.h"
#include "store/kol_layouts.h"
#include "store/record.h"
#include "store/training_terms.h"

namespace tavrin {
namespace {

constexpr std::string_view kZenSpace = "　";
// Six blanks, the empty state of a 6-byte field; it is compared with riders as well as terms.
constexpr std::string_view kNoTerm = "      ";

const KOL::TrainingLayout& LayoutOf(bool results, int version) {
  // Any version other than 3 takes the older layout.
  if (results) return version == 3 ? KOL::kSeiseki3 : KOL::kSeiseki2;
  return version == 3 ? KOL::kCard3 : KOL::kCard2;
}

// Writes bytes at field f of buf; nothing when f does not lie inside buf.
void Put(std::string& buf, Field f, std::string_view bytes) {
  if (f.pos < 1 || static_cast<std::size_t>(f.pos - 1 + f.width) > buf.size()) return;
  buf.replace(f.pos - 1, f.width, bytes.substr(0, f.width));
}

// Workout block b (1-based) of a part in the card layout of its version.
std::string_view PartBlock(std::string_view part, int b) {
  // The version comes from the part's last byte, so this works on a finished part and not on a raw
  // record. Block 2 starts at 257 + 117 = 374 in version 3 and at 373 in version 2.
  const int version = FieldInt(part, KOL::PartVersion);
  const KOL::TrainingLayout& card = LayoutOf(false, version);
  return FieldText(part, {card.firstBlock + (b - 1) * KOL::kBlockLength, KOL::kBlockLength, FieldKind::kText});
}

// The comment shown for a grade code.
std::string GradeComment(std::string_view code) {
  if (code == "1") return "動き一変";
  if (code == "3") return "状態下降";
  if (code == "4") return "状態良化";
  if (code == "5") return "下降気味";
  return "";
}

// The padded term of a block, the strongest of which a runner shows.
std::string PaddedTerm(std::string_view term) {
  std::string text = NormalizeChoukyouTerm(term);
  while (text.size() + kZenSpace.size() <= 6) text += kZenSpace;
  text.resize(6, ' ');
  return text;
}

std::string WorkoutLine(std::string_view block) {
  const std::string_view kind = FieldText(block, KOL::Block::Kind);
  std::string line = "　 ";
  line += kind == "0" ? "前回" : kind == "1" ? "今回" : "　　";
  const std::string_view date = FieldText(block, KOL::Block::Date);
  line += " " + std::string(FieldText(block, KOL::Block::Rider)) + " " + std::string(date.substr(0, 2)) + "/" +
          std::string(date.substr(2));

  std::string course(FieldText(block, KOL::Block::Course));
  const std::string_view completion = FieldText(block, KOL::Block::Completion);
  // A course of two characters takes the completion text into its free bytes: "栗東" with "坂"
  // becomes "栗東坂", and the "路" added below completes "栗東坂路".
  if (course.substr(4) == "  ") course = course.substr(0, 4) + std::string(completion);
  const bool slope = completion == "坂";
  line += " " + course + (slope ? std::string("路") : std::string(FieldText(block, KOL::Block::Condition)));

  const auto time = [&](Field f) { return KOLTimeText(FieldText(block, f)); };
  const std::string blank6(6, ' ');
  if (slope) {
    // The run count lies inside the 6F field, so a slope workout must not print that field as a
    // time. Count and padding fill six bytes, the width of one time column.
    const std::int32_t runs = FieldInt(block, KOL::Block::SlopeRuns);
    line += runs > 0 ? "  " + ZenkakuBelow10(runs) + "本" : "  　　";
    // Both kinds of line have eight columns of six bytes. Here the 5F, 4F and 3F fields stand one
    // column further right than in a flat workout, and the last furlong lines up in both.
    line += time(KOL::Block::Time7F) + blank6 + blank6 + time(KOL::Block::Time5F) + time(KOL::Block::Time4F) +
            time(KOL::Block::Time3F) + time(KOL::Block::Time1F);
  } else {
    // The record has no 2F time, so dashes hold its column when a 3F time is present and blanks
    // when not; either way 1F stays in place.
    const bool has3F = FieldText(block, KOL::Block::Time3F) != blank6;
    line += time(KOL::Block::Time8F) + time(KOL::Block::Time7F) + time(KOL::Block::Time6F) +
            time(KOL::Block::Time5F) + time(KOL::Block::Time4F) + time(KOL::Block::Time3F) +
            (has3F ? "  ----" : blank6) + time(KOL::Block::Time1F);
  }

  std::string term = NormalizeChoukyouTerm(FieldText(block, KOL::Block::Term));
  if (term.size() == 4) term += " ";
  line += "　" + term + " " + GradeComment(FieldText(block, KOL::Block::Grade));
  return line;
}

}  // namespace

std::string KOLGradeText(std::string_view code) {
  if (code == "1") return "Ｓ";
  if (code == "2") return "Ｂ";
  if (code == "3") return "Ｄ";
  if (code == "4") return "Ａ";
  if (code == "5") return "Ｃ";
  return "－";
}

std::string BookShirushi(std::string_view code) {
  static constexpr std::string_view kMarks[] = {"◎", "○", "▲", "△", "×"};
  // The range test keeps the digit a valid index into kMarks. Any other code gives a full-width
  // blank, as wide as a mark.
  if (code.size() == 1 && code[0] >= '0' && code[0] <= '4') return std::string(kMarks[code[0] - '0']);
  return std::string(kZenSpace);
}

std::string NormalizeChoukyouTerm(std::string_view term) {
  std::string text(term);
  if (text == "馬ナリ") text = "馬なり";
  if (text.size() >= 2) {
    const std::string_view last = std::string_view(text).substr(text.size() - 2);
    if (last == kZenSpace || last == "  ") text.resize(text.size() - 2);
  }
  if (text.size() >= 4 && text.substr(2, 2) == kZenSpace) text = text.substr(0, 2) + text.substr(4);
  if (text == "強目") text = "強め";
  if (text.size() == 6 && text.substr(2) == "強目") text = text.substr(0, 2) + "強め";
  return text;
}

std::string KOLTimeText(std::string_view field) {
  std::string text(field);
  if (text.size() != 6) return std::string(6, ' ');
  // Both shifts keep six bytes, which the columns of WorkoutLine rely on: "52.3  " becomes " 52.3
  // ", and "    12" becomes "   12 ".
  if (text.substr(4) == "  ") text = " " + text.substr(0, 5);
  if (text.substr(0, 4) == "    ") text = "   " + text.substr(4) + " ";
  return text;
}

std::string KOLChoukyouPart(std::string_view rec, bool results, int version) {
  const KOL::TrainingLayout& card = LayoutOf(false, version);
  std::string part(rec.substr(0, KOL::kPartLength));
  part.resize(KOL::kPartLength, ' ');
  if (results) {
    const KOL::TrainingLayout& own = LayoutOf(true, version);
    // The evaluation code ends where the card has it.
    const Field moved{card.hyouka.pos + card.hyouka.width - own.hyouka.width, own.hyouka.width, FieldKind::kText};
    // In version 3 the two bytes at 266 land on 255 and 256, so the second one is where the card
    // has its code. The moves read from rec and not from part, so overwriting part cannot spoil
    // them.
    Put(part, moved, FieldText(rec, own.hyouka));
    const Field block{own.firstBlock, KOL::kBlockLength, FieldKind::kText};
    Put(part, {card.firstBlock, KOL::kBlockLength, FieldKind::kText}, FieldText(rec, block));
    // Blocks 2 and 3 and the note stay blank.
    const int blankFrom = 373;
    const int blankTo = version == 3 ? 694 : 693;
    // part began as a copy of the whole results record, whose other fields would be read as
    // workouts 2 and 3 and a note if they stayed.
    part.replace(blankFrom - 1, blankTo - blankFrom + 1, std::string(blankTo - blankFrom + 1, ' '));
  }
  // Written last, over whatever the record had in byte 1000; PartBlock depends on it.
  Put(part, KOL::PartVersion, version == 3 ? "3" : "2");
  return part;
}

std::vector<std::string> KOLWorkoutLines(std::string_view part) {
  std::vector<std::string> lines;
  if (part.size() < static_cast<std::size_t>(KOL::kPartLength)) return lines;
  const std::string_view noteBlock = FieldText(part, KOL::PartNoteBlock);
  for (int b = 1; b <= 3; ++b) {
    const std::string_view block = PartBlock(part, b);
    // A block without a rider is passed over together with its note.
    if (block.empty() || FieldText(block, KOL::Block::Rider) == kNoTerm) continue;
    lines.push_back(WorkoutLine(block));
    if (b >= 2 && noteBlock == std::to_string(b)) {
      lines.push_back("　　　　　　　　　　 ↑" + std::string(FieldText(part, KOL::PartNote)));
    }
  }
  return lines;
}

int KOLTrainingRecordLength(bool results, int version) { return LayoutOf(results, version).length; }

KOLRunnerTraining KOLRunnerTrainingOf(std::string_view rec, bool results, int version) {
  KOLRunnerTraining runner;
  runner.part = KOLChoukyouPart(rec, results, version);
  // The results grade is read from rec because it does not belong to the card layout and has no
  // place of its own in the part.
  std::string_view grade = FieldText(rec, KOL::SeisekiGrade);
  if (!results) {
    grade = " ";
    // Runs from block 3 down and stops at the first grade that is not blank. With all three blank,
    // grade stays " " and shows as "－".
    for (int b = 3; b >= 1 && grade == " "; --b) grade = FieldText(PartBlock(runner.part, b), KOL::Block::Grade);
  }
  runner.grade = KOLGradeText(grade);

  std::int32_t best = 0;
  for (int b = 1; b <= 3; ++b) {
    const std::string_view block = PartBlock(runner.part, b);
    const std::string_view term = FieldText(block, KOL::Block::Term);
    // Workouts from before the previous race do not count towards the term. For a results record,
    // blocks 2 and 3 were blanked and drop out here too.
    if (FieldText(block, KOL::Block::Kind) == "0" || term == kNoTerm) continue;
    const std::string padded = PaddedTerm(term);
    const std::int32_t rank = ChoukyouTermRank(padded);
    // Starting from 0 with a strict comparison, an unranked term leaves the default blanks, and of
    // equal ranks the lower block number stays.
    if (rank > best) {
      best = rank;
      runner.term = padded;
    }
  }
  runner.mark = BookShirushi(FieldText(runner.part, LayoutOf(false, version).hyouka));
  return runner;
}

}  // namespace tavrin

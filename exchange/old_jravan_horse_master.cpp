/*
 * Turns a stored horse record into the master part of an old-format horse record, held as three
 * pieces: kind, body and tail. The caller's date and trainer go between the pieces, so one
 * converted master can be written out with different values for them. An empty horse gives zeros
 * and full-width spaces instead of field text.
 */
#include "exchange/old_jravan_horse_master.h"

#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_fields.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

// The data kind of the horse record: "3" as "1", "4" and above as "0".
std::string HorseKind(char kind) {
  if (kind == '3') return "1";
  if (kind >= '4') return "0";
  return std::string(1, kind);
}

// The east/west code: up to "2" as "0", "3" as "1", "4" as "2".
std::string TozaiOf(std::string_view code) {
  // An empty code is read as a space, which sorts below "2" and so gives "0".
  const char c = code.empty() ? ' ' : code[0];
  if (c <= '2') return "0";
  if (c == '3') return "1";
  if (c == '4') return "2";
  return std::string(1, c);
}

}  // namespace

OldJravanHorseMaster OldJravanHorseMasterOf(std::string_view horse) {
  const bool blank = horse.empty();
  const auto code = [&](Field f) {
    return blank ? OldJravanZeros(static_cast<std::size_t>(f.width)) : OldJravanField(horse, f);
  };
  const auto name = [&](Field f) {
    // Half the byte width, because a full-width space takes two bytes: the filler is as long as
    // the field it replaces.
    return blank ? OldJravanZen(static_cast<std::size_t>(f.width) / 2) : OldJravanField(horse, f);
  };
  const auto converted = [&](int entry) {
    return blank ? OldJravanZen(18) : OldJravanZenName(FieldText(horse, UM::KettoBamei.At(entry)));
  };
  const auto longName = [&](Field f) { return blank ? OldJravanZen(20) : OldJravanLongName(FieldText(horse, f)); };
  OldJravanHorseMaster master;
  master.kind = blank ? "0" : HorseKind(DataKind(horse));
  std::string& body = master.body;
  body += OldJravanZeros(9);
  body += name(UM::Bamei);
  body += code(UM::BirthDate);
  body += code(UM::HinsyuCD);
  body += code(UM::SexCD);
  body += code(UM::KeiroCD);
  body += code(UM::UmaKigoCD);
  // Each entry is followed by 21 zeros, and the next two lines add blank blocks of the same
  // make-up, so six blocks are written in every case.
  for (const int entry : {1, 2, 5, 6}) body += converted(entry) + OldJravanZeros(21);
  body += OldJravanZen(18) + OldJravanZeros(21);
  body += OldJravanZen(18) + OldJravanZeros(21);
  body += name(UM::SanchiName);
  body += OldJravanZen(2);
  body += longName(UM::BreederName);
  body += OldJravanZeros(6);
  body += longName(UM::BanusiName);
  body += OldJravanZeros(20);
  master.tail = blank ? "0" : TozaiOf(FieldText(horse, UM::TozaiCD));
  master.tail += name(UM::Syotai);
  master.tail += OldJravanZen(2);
  return master;
}

// The caller's values are cut or padded to 10, 8 and 13 bytes, so a short or empty trainer does
// not shift the tail.
void AppendOldJravanMasterPart(std::string& out, const OldJravanHorseMaster& master, std::string_view horseId,
                               std::string_view asOfDate, std::string_view trainer) {
  AppendOldJravanWidth(out, horseId, 10);
  out += master.kind;
  AppendOldJravanWidth(out, asOfDate, 8);
  out += master.body;
  AppendOldJravanWidth(out, trainer, 13);
  out += master.tail;
}

}  // namespace tavrin

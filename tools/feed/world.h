// The synthetic racing world behind a generated feed: horses with their
// sires and dams, the people around them, and race days with entries and
// results. BuildWorld makes it from the options alone, so one seed gives
// one world. Text is Shift-JIS (the project's narrow literals).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/feed/progress.h"
#include "tools/feed/rng.h"

namespace tavrin::feed {

struct WorldOptions {
  int today = 0;             // serial day (calendar.h) the feed is made for
  int years = 2;             // race days over the last `years` years
  int weeks = 0;             // when above 0: over the last `weeks` weeks instead (small worlds)
  std::uint64_t seed = 1;
  int trifectaWeeks = 4;     // weeks of trifecta odds and votes; 0 = all
  int horsesPerCrop = 1800;  // foals of each year
};

struct Person {  // a jockey or a trainer
  int code = 0;
  std::string name;       // full name, full-width
  std::string shortName;  // at most 4 full-width characters
  std::string kana;       // half-width katakana
  int tozai = 1;          // 1 east (Miho), 2 west (Ritto)
  int birthDay = 0;
  int licenceDay = 0;
  int apprentice = 0;  // apprentice code of a jockey, 0 none
  double skill = 0;    // a jockey's effect on a run
  int stable = 0;      // index of a jockey's trainer, -1 none
};

struct Owner {
  int code = 0;
  std::string name;
  std::string kana;
  std::string silks;
};

struct Breeder {
  int code = 0;
  std::string name;
};

// A sire or dam (breeding horse).
struct Parent {
  std::int64_t hansyokuNum = 0;
  std::int64_t kettoNum = 0;
  std::string name;
  int birthYear = 0;
  int sex = 1;  // 1 stallion, 2 mare
  int keiro = 3;
  double merit = 0;  // what the foals inherit
  int sire = -1;     // indexes of this horse's own parents among the parents
  int dam = -1;
};

struct Horse {
  std::int64_t kettoNum = 0;
  std::string name;
  int birthDay = 0;
  int sex = 1;  // 1 colt, 2 filly, 3 gelding
  int keiro = 3;
  int sire = -1, dam = -1;  // parents
  int trainer = 0, owner = 0, breeder = 0;
  double ability = 0;  // class of the horse, rises with age to its peak
  double turf = 0;     // preference for turf over dirt
  int bestDistance = 1600;
  double early = 0;    // running style: high leads, low closes
  int bodyWeight = 470;
  // Career before the first generated race day, then kept up to date.
  int wins = 0;
  int runs = 0;
  std::array<int, 6> placings{};  // 1st .. 5th, 6th and below, at the central courses
  std::array<int, 6> awayPlacings{};  // the same at local and overseas courses
  // The central placings by track (turf straight, right, left; dirt
  // straight, right, left; jump), by surface and going (turf good ..
  // heavy, dirt good .. heavy, jump good .. heavy) and by surface and
  // distance (turf up to 1200 m, to 1800 m, longer; the same on dirt).
  std::array<std::array<int, 6>, 7> byTrack{};
  std::array<std::array<int, 6>, 12> byGoing{};
  std::array<std::array<int, 6>, 6> byDistance{};
  std::int64_t prize = 0;          // units of 100 yen
  std::int64_t winnings = 0;       // the first prizes of its central wins, units of 100 yen
  std::int64_t earned = 0;         // class earnings (収得賞金) by the program's rule, units of 100 yen
  int lastRun = -1000;             // serial day of the last run
  bool retired = false;
  int retireDay = 0;
};

// A horse keeps to one surface and to the distances within kDistanceBand
// metres of its best one through its career, as real horses do, so that
// its past runs at a race's surface and distance tell something of it.
inline constexpr int kDistanceBand = 400;
bool RunsOnTurf(const Horse& h);
bool FitsDistance(const Horse& h, int kyori);

// Counts a central run of a horse that finished place (0-based, 5 for sixth
// and below) on track (a track code), going (1 good .. 4 heavy) and
// distance, in the horse's placings and their breakdowns.
void CountCentralRun(Horse& h, int place, int track, int going, int distance);

struct Runner {
  int horse = 0;
  int jockey = 0;
  int waku = 0, umaban = 0;
  int futan = 550;  // weight carried in tenths of a kilogram
  int bodyWeight = 0, weightChange = 0;
  bool firstRun = false;  // no weight change known
  bool scratched = false;
  int jockeyBefore = -1;  // the jockey of the card before a change on the race day
  // Result
  int finish = 0;     // official place, 0 when scratched
  int timeTenths = 0; // m ss t as tenths of a second
  std::string margin = "   ";
  std::array<int, 4> corners{};  // positions at corners 1 to 4, 0 when not passed
  int last3f = 0, last4f = 0;
  int timeDiff = 0;  // tenths behind the winner; the winner: tenths ahead of the second (negative)
  int prize = 0;     // units of 100 yen
  // Market
  int winOdds = 0;  // tenths
  int ninki = 0;
  double winShare = 0;  // the public's chance of a win, the runners' shares sum to 1
  double expected = 0;     // how well it should run on form
  double performance = 0;  // how well it ran (the finish follows it)
};

struct Race {
  int day = 0;
  std::string jyo;  // racecourse code
  int kaiji = 1, nichiji = 1, raceNum = 1;
  std::string name;  // main name, empty for a plain race
  std::string shortName6, shortName3;
  char grade = ' ';
  int nkai = 0;
  int syubetu = 13;                 // race-type code
  std::array<int, 5> jyoken{};      // condition codes
  char sexLimit = '0';              // sex condition: '0' none, '2' fillies and mares, '4' colts and fillies
  int jyuryo = 3;                   // weight-rule code
  int kyori = 1600;
  int track = 17;                   // track code
  int postTime = 600;               // minutes from midnight
  int postTimeBefore = 0;           // the card's post time before a change on the race day, 0 none
  int kyoriBefore = 0, trackBefore = 0;  // the card's course before a change on the race day, 0 none
  int tenko = 1, going = 1;
  std::array<int, 7> prizes{};      // units of 100 yen
  std::vector<int> laps;            // tenths per furlong
  std::array<std::string, 4> cornerText;
  std::vector<Runner> runners;      // by horse number
  std::int64_t votesWin = 0;        // total win votes; other pools follow from it
  bool thisWeekend = false;
  bool lateScratch = false;  // a runner scratched on the race day (announced, not on the card)

  std::string Key() const;     // yyyymmddJJKKNNRR
  std::string KigoCode() const;  // race-symbol code: mixed or international, the sex condition, designated
  std::string DayKey() const;  // yyyymmddJJKKNN
  bool Turf() const { return track < 23; }
  bool Central() const { return jyo >= "01" && jyo <= "10"; }
  int Starters() const;
};

// A meeting day of the schedule, past or to come, with its graded races
// (grades A to D; the races carry no runners).
struct MeetingDay {
  int day = 0;
  std::string jyo;
  int kaiji = 1, nichiji = 1;
  std::vector<Race> graded;

  std::string DayKey() const;  // yyyymmddJJKKNN
};

struct World {
  WorldOptions options;
  std::vector<Parent> parents;
  std::vector<Horse> horses;
  std::vector<Person> jockeys, trainers;
  std::vector<Owner> owners;
  std::vector<Breeder> breeders;
  std::vector<Race> races;  // by date, venue, race number
  // Races of world horses at local ("30".."61") and overseas ("A0".."M8")
  // courses before this weekend, by date.
  std::vector<Race> awayRaces;
  // The central meeting days from the first race day to kScheduleWeeks
  // after this weekend, by date and venue.
  std::vector<MeetingDay> schedule;
  int firstDay = 0;         // first race day
  int weekendSat = 0;       // Saturday of this weekend's race days
};

// Weeks of meeting days the schedule holds beyond this weekend.
inline constexpr int kScheduleWeeks = 8;

// The world of the options; progress counts its race weeks. REQUIRES:
// options.today is a serial day, options.years >= 1.
World BuildWorld(const WorldOptions& options, const Progress& progress = {});

}  // namespace tavrin::feed

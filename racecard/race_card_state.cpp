/*
 * Puts the shared state of the race card back to its empty values. ResetRaceCardState clears
 * everything in four groups: race header, card rows, nominees with the user's marks, and past
 * runs. ClearOpenRace only marks the race as closed and leaves the tables as they are. A new field
 * of the card has to be added to the matching group, or the previous race's value shows through.
 */
#include "racecard/race_card_state.h"

#include "racecard/race_day_state.h"

namespace tavrin {

namespace {

// The open race's header fields and the build's work values.
void ResetOpenRaceFields() {
  CardKeibajou = 0;
  CardRace = 0;
  CardOpen = false;
  RaceDataKubun.clear();
  // Dates stay eight digits even when empty, and as text this one sorts before every real date.
  RaceHiduke = "00000000";
  RaceYear = "0000";
  // LoadRaceOdds finds its records by this key and RaceHiduke, so both have to be set again before
  // odds are loaded.
  OpenRaceKey.clear();
  RaceNumStr.clear();
  RaceNum = 0;
  RaceYoubi.clear();
  RaceHassou = "00000000";
  RaceJuushouKai.clear();
  RaceGrade.clear();
  RaceKyori = 0;
  RaceShubetsuCD.clear();
  RaceKigouCD.clear();
  RaceJuuryouCD.clear();
  RaceJoukenCD.clear();
  RaceJyoCD.clear();
  RaceKeibajouName.clear();
  RaceClass.clear();
  RaceJouken.clear();
  RaceHondai.clear();
  RaceName.clear();
  RaceTitle.clear();
  RaceRyaku6.clear();
  RaceRyaku3.clear();
  RaceTrackCD.clear();
  RaceShibaDa = "芝";
  RaceMawari.clear();
  RaceTenkou.clear();
  RaceBaba = "良";
  YosouBaba.clear();
  RaceHonShoukin = {};
  RaceShoukinKei = {};
  RaceRecordText1.clear();
  RaceRecordText2.clear();
  RunnerCount = 0;
  EntryCount = 0;
  CardOrder = {};
  // A value left true from an earlier card would make LoadRaceOdds return before reading any odds.
  MokuyouCard = false;
  CardUMOffset = {};
  KyoriWindowLow = 0;
  KyoriWindowHigh = 0;
  KyoriWindowLow2 = 0;
  KyoriWindowHigh2 = 0;
  ResultAri = 0;
  BataijuuAri = 0;
}

// The rows of the card.
void ResetCardRows() {
  // Each table is replaced as a whole, not just up to RunnerCount: after a race with 18 runners,
  // one with 12 finds nothing old in rows 13 to 18.
  WakubanArr = {};
  UmaNameArr = {};
  KettouNumArr = {};
  KishuNameArr = {};
  KishuCodeArr = {};
  FutanArr = {};
  KishuShouritsuArr = {};
  KishuFukushouArr = {};
  KishuShozokuArr = {};
  FukushokuArr = {};
  BlinkerArr = {};
  ChouNameArr = {};
  ChouCodeArr = {};
  ShozokuArr = {};
  ChakujunArr = {};
  // LoadRaceOdds does not clear the win odds itself, so this reset has to come before the runner
  // records fill them.
  TanOddsArr = {};
  TanOddsDispArr = {};
  FukuLowArr = {};
  FukuHighArr = {};
  GouseiUmatanArr = {};
  GouseiUmarenArr = {};
  OddsHendouArr = {};
  NinkiArr = {};
  IjouArr = {};
  MaeKishuNameArr = {};
  MaeKishuCodeArr = {};
  MaeFutanArr = {};
  HenkouArr = {};
  BataijuuArr = {};
  SeireiArr = {};
  BirthYearArr = {};
  FuNameArr = {};
  FuNumArr = {};
  UmaKigouArr = {};
  UmaKigouText1Arr = {};
  UmaKigouText2Arr = {};
  UmaKigouText3Arr = {};
  BanushiArr = {};
  ShuutokuArr = {};
  HonShoukinArr = {};
  SeisekiShibaRyouArr = {};
  SeisekiShibaJuuArr = {};
  SeisekiDaRyouArr = {};
  SeisekiDaJuuArr = {};
  SeisekiMigiArr = {};
  SeisekiHidariArr = {};
  SeisekiShougaiArr = {};
  SeisekiSougouArr = {};
  // Single counts rather than tables by row: they belong to the row whose statistics are being
  // worked out.
  SeisekiRunCount = 0;
  SeisekiRentaiCount = 0;
  RentaiRitsuArr = {};
  GosouMissingCount = 0;
  KinsouKyakushitsuArr = {};
  KyakushitsuArr = {};
  RotationArr = {};
  KankakuTsukiArr = {};
  ChuuShuuArr = {};
  BataijuuMinArr = {};
  BataijuuMaxArr = {};
  ShirushiArr = {};
}

// The nominees of a special-registration card, the user's marks and comments.
void ResetNominees() {
  TokuKettouArr = {};
  TokuNameArr = {};
  TokuFutanPt = {};
  UserShirushiArr = {};
  YCommentArr = {};
}

// The past five runs of every row.
void ResetGosouTables() {
  GosouRaceKey = {};
  GosouHiduke = {};
  GosouJyoCD = {};
  GosouKeibajou = {};
  GosouRaceNum = {};
  GosouRyaku3 = {};
  GosouGradeCD = {};
  GosouShubetsuCD = {};
  GosouKigouCD = {};
  GosouJuuryouCD = {};
  GosouClass = {};
  GosouKyori = {};
  GosouTrackCD = {};
  GosouShibaDa = {};
  GosouBaba = {};
  GosouTourokuTousuu = {};
  GosouTousuu = {};
  GosouPace = {};
  GosouTsuukaJun = {};
  GosouDataKubun = {};
  GosouUmaban = {};
  GosouBlinker = {};
  GosouKishuCode = {};
  GosouKishu = {};
  GosouBataijuu = {};
  GosouChakujun = {};
  GosouIjou = {};
  GosouCellColor = {};
  GosouTime = {};
  GosouCorner = {};
  GosouKyakushitsu = {};
  GosouNinki = {};
  GosouAgari = {};
  GosouAgariTop = {};
  GosouZenhan = {};
  GosouIchiPace = {};
  GosouAiteName = {};
  GosouTimeSa = {};
  // These two are single texts, not tables by row and slot; they hold the values of the past race
  // loaded last.
  GosouShoukinText.clear();
  GosouShuutokuText.clear();
}

}  // namespace

// The groups do not depend on each other, so their order is free. CardKind is not touched and
// keeps its value.
void ResetRaceCardState() {
  ResetOpenRaceFields();
  ResetCardRows();
  ResetNominees();
  ResetGosouTables();
}

// With RunnerCount 0, a loop over the runners does nothing, though the row tables and OpenRaceKey
// still hold the former race. Check CardOpen or CardKind before using them.
void ClearOpenRace() {
  CardOpen = false;
  RaceHiduke = "00000000";
  RaceYear = "0000";
  RaceBaba = "良";
  RunnerCount = 0;
  RaceShibaDa = "芝";
  RaceKyori = 0;
  CardKind = kCardNone;
}

}  // namespace tavrin

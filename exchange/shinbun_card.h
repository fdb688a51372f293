// The race card as the newspaper page reads it: a read-only view of the
// card's header, rows and past runs, of its prediction (indices, ranks,
// marks, pace) and training, and of the day's horse records. The members
// carry the names of the program's variables they show; OpenShinbunCard
// binds them to the open race, which the newspaper command passes to the
// page. A view lives no longer than what it shows.
#pragma once

#include <cstdint>
#include <string>

#include "racecard/card_tables.h"

namespace tavrin {

struct ShinbunCard {
  // The race.
  const std::string& RaceHiduke;
  const std::string& RaceYoubi;
  const std::string& RaceHassou;
  const std::string& RaceKeibajouName;
  const std::int32_t& RaceNum;
  const std::string& RaceJuushouKai;
  const std::string& RaceTitle;
  const std::string& RaceName;
  const std::string& RaceHondai;
  const std::string& RaceJouken;
  const std::string& RaceRyaku3;
  const std::string& RaceGrade;
  const std::string& RaceShibaDa;
  const std::int32_t& RaceKyori;
  const std::string& RaceMawari;
  const std::string& RaceJyoCD;
  const std::string& RaceTrackCD;
  const std::string& RaceRecordText1;
  const std::string& RaceRecordText2;
  const PlaceArray<std::int32_t>& RaceHonShoukin;
  const PlaceArray<std::int32_t>& RaceShoukinKei;
  const std::int32_t& RunnerCount;
  const bool& MokuyouCard;
  const RowArray<std::int32_t>& CardOrder;

  // The rows.
  const RowArray<std::string>& UmaNameArr;
  const RowArray<std::string>& KettouNumArr;
  const RowArray<std::string>& UmaKigouText1Arr;
  const RowArray<std::string>& UmaKigouText2Arr;
  const RowArray<std::string>& UmaKigouText3Arr;
  const RowArray<std::string>& SeireiArr;
  const RowArray<std::string>& FuNameArr;
  const RowArray<std::string>& ShuutokuArr;
  const RowArray<std::int32_t>& CardUMOffset;
  const RowArray<std::string>& KishuNameArr;
  const RowArray<std::string>& BlinkerArr;
  const RowArray<std::string>& FutanArr;
  const RowArray<std::uint8_t>& IjouArr;
  const RowArray<std::string>& KyakushitsuArr;
  const RowArray<std::string>& ChouNameArr;
  const RowArray<std::string>& ShozokuArr;
  const RowArray<std::string>& RotationArr;
  const RowArray<std::string>& ShirushiArr;
  const RowArray<std::string>& TanOddsDispArr;
  const RowArray<std::string>& NinkiArr;
  const RowArray<std::string>& BataijuuArr;
  const RowArray<std::int32_t>& KankakuTsukiArr;
  const RowArray<std::int32_t>& ChuuShuuArr;
  const NomineeArray<std::string>& UserShirushiArr;

  // The past five runs of each row.
  const GosouTable<std::string>& GosouKeibajou;
  const GosouTable<std::string>& GosouHiduke;
  const GosouTable<std::string>& GosouClass;
  const GosouTable<std::string>& GosouRyaku3;
  const GosouTable<std::string>& GosouChakujun;
  const GosouTable<std::string>& GosouIjou;
  const GosouTable<std::string>& GosouTimeSa;
  const GosouTable<std::string>& GosouTrackCD;
  const GosouTable<std::string>& GosouShibaDa;
  const GosouTable<std::int32_t>& GosouKyori;
  const GosouTable<std::string>& GosouBaba;
  const GosouTable<std::string>& GosouKishu;
  const GosouTable<std::string>& GosouBataijuu;
  const GosouTable<std::string>& GosouTousuu;
  const GosouTable<std::string>& GosouTime;
  const GosouTable<std::string>& GosouCorner;
  const GosouTable<std::string>& GosouAgari;
  const GosouTable<std::string>& GosouPace;

  // The prediction: what is computed, the indices with their places and
  // orders, the running styles, the best body weights and the pace.
  const bool& ShisuZumi;
  const bool& ShisuZumiPart;
  const bool& YosouZumi;
  const RowArray<std::int32_t>& SokodikaraArr;
  const RowArray<std::uint8_t>& SokodikaraJuniArr;
  const RowArray<std::uint8_t>& SokodikaraJunbanArr;
  const RowArray<std::int32_t>& SueShisuArr;
  const RowArray<std::uint8_t>& SueJuniArr;
  const RowArray<std::uint8_t>& SueJunbanArr;
  const RowArray<std::int32_t>& SPShisuArr;
  const RowArray<std::uint8_t>& SPJuniArr;
  const RowArray<std::uint8_t>& SPJunbanArr;
  const RowArray<std::int32_t>& SouSPShisuArr;
  const RowArray<std::int32_t>& BestSPShisuArr;
  const RowArray<std::uint8_t>& BestSPJuniArr;
  const RowArray<std::uint8_t>& BestSPJunbanArr;
  const RowArray<std::int32_t>& SenkouShisuArr;
  const RowArray<std::int32_t>& SenkouJuniArr;
  const RowArray<std::uint8_t>& SenkouJunbanArr;
  const RowArray<std::int32_t>& SouSenkouShisuArr;
  const RowArray<std::string>& SenkouKeikenArr;
  const GosouTable<std::int32_t>& GosouSPShisu;
  const RowArray<std::int32_t>& BestBataijuuArr;
  const RowArray<std::int32_t>& BestZensouArr;
  const std::string& YosouPace;

  // The training, and the day's horse records (CardUMOffset points into them).
  const RowArray<std::string>& ChoukyouTermArr;
  const RowArray<std::string>& ChoukyouHyoukaArr;
  const std::string& CardUMText;
};

// The open race card, its prediction and training.
ShinbunCard OpenShinbunCard();

}  // namespace tavrin

// The columns and text templates of the race card's prediction page. Its
// rows start below the 18-pixel header like the other painted pages; the
// columns from 0 to 305 are the shared bracket, name, jockey and trainer
// columns (page_layout.h). Painters may change a label's font or width
// before drawing with it; the change stays until a painter sets it again.
#pragma once

#include "racecard_view/page_layout.h"
#include "racecard_view/page_templates.h"

namespace tavrin {

inline constexpr PagePanel YKyakuPnl{305, kHeaderHeight, 32};         // 脚質
inline constexpr PagePanel YSokodikaraPnl{337, kHeaderHeight, 57};    // 底力指数
inline constexpr PagePanel YSueShisuPnl{394, kHeaderHeight, 57};      // 末脚指数
inline constexpr PagePanel YSPShisuPnl{451, kHeaderHeight, 57};       // ｽﾋﾟｰﾄﾞ指数
inline constexpr PagePanel YBestSPShisuPnl{508, kHeaderHeight, 51};   // （ベスト）
inline constexpr PagePanel YDogaishiPnl{559, kHeaderHeight, 41};      // 度外視
inline constexpr PagePanel YNalvePnl{600, kHeaderHeight, 40};         // ﾀｳﾞﾘﾝ
inline constexpr PagePanel YUserPnl{640, kHeaderHeight, 40};          // ﾕｰｻﾞｰ
inline constexpr PagePanel YOddsPnl{680, kHeaderHeight, 58};          // 単勝ｵｯｽﾞ
inline constexpr PagePanel YNinkiPnl{738, kHeaderHeight, 30};         // 人気
inline constexpr PagePanel YChoukyouPnl{768, kHeaderHeight, 37};      // 調教
inline constexpr PagePanel YCommentPnl{805, kHeaderHeight, 186};      // コメント

struct YosouPageTemplates {
  LabelTemplate YKyakuLbl, YKyakuLbl2;
  LabelTemplate YSokodikaraLbl, YSokodikaraLbl2, YSokodikaraLbl3;
  LabelTemplate YSueShisuLbl, YSueShisuLbl2, YSueShisuLbl3;
  LabelTemplate YSPShisuLbl, YSPShisuLbl2, YSPShisuLbl3;
  LabelTemplate YBestSPShisuLbl;
  LabelTemplate YDogaishi123Lbl, YDogaishi45Lbl;
  LabelTemplate YNalveLbl, YUserLbl;
  LabelTemplate YTaijuZougenLbl, YOddsHyoukaLbl, YOddsLbl, YOddsLbl2;
  LabelTemplate YNinkiLbl, YNinkiLbl2, YChakuLbl, YChakuLbl2;
  LabelTemplate YYasumiLbl, YChoukyouLbl, YOikataLbl;
  // The last column: the user's comment in two lines, or the leading index,
  // place odds and body weights.
  LabelTemplate YCommentLbl, YCommentLbl2;
  LabelTemplate YSenkouShisuLbl, YSenkouShisuLbl2, YSenkouShisuLbl3;
  LabelTemplate YFukuOddsLbl, YFukuOddsLbl2, YFukuOddsLbl3;
  LabelTemplate YBestTaijuLbl, YBestTaijuLbl2, YBestTaijuLbl3, YBestTaijuLbl4, YBestTaijuLbl5;
  LabelTemplate YTaijuLbl, YTaijuLbl2, YTaijuLbl3;
};

inline YosouPageTemplates YosouTemplates;

// The design-time templates.
YosouPageTemplates DesignYosouTemplates();
// YosouTemplates := DesignYosouTemplates().
void ResetYosouTemplates();

}  // namespace tavrin

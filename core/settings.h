// The program-wide settings kept in the settings file (settings_file.h), one
// global per line of the file, each with its start value. The comment after
// each global gives its line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavrin {

// Version of this program, written to line 58 of the settings file.
inline const std::string ProgramVersion = "1.97";
// Format number of the settings file, written to line 1.
inline constexpr std::int32_t IniFileVersion = 100;

// Positions in ImportStamp and ImportStampBackup: one per stored data spec.
enum ImportSpec : int { kSpecYSCH, kSpecDIFN, kSpecRACE, kSpecTOKU, kSpecBLDN, kSpecSLOP, kSpecHOSN };
inline constexpr int kImportSpecCount = 7;

// Window positions in pixels; a start position of -1 centres the window on
// the main window when it is created. The main window has no default of its
// own: the caller centres it on the screen when the file is new.
inline std::int32_t MainPosLeft = 0;        // 2
inline std::int32_t MainPosTop = 0;         // 3
inline std::int32_t UmaStartLeft = -1;      // 4
inline std::int32_t UmaStartTop = -1;       // 5
inline std::int32_t SeisekiStartLeft = -1;  // 6
inline std::int32_t SeisekiStartTop = -1;   // 7

// From-times yyyymmddhhnnss of the next stored-data open of each spec, and
// their copies taken before the last import. Lines: YSCH 8, DIFN 9, RACE 10,
// BLDN 11, TOKU 12, SLOP 13, HOSN 75; backups YSCH 62, TOKU 63, BLDN 64,
// DIFN 65, RACE 66, SLOP 67, HOSN 76.
inline std::array<std::string, kImportSpecCount> ImportStamp = {
    "00000000000000", "00000000000000", "00000000000000", "00000000000000",
    "00000000000000", "00000000000000", "00000000000000"};
inline std::array<std::string, kImportSpecCount> ImportStampBackup = ImportStamp;

inline std::uint8_t JikeiretsuOddsOpt = 0;  // 14: 1 = queue races for time-series odds
inline std::uint8_t HyousuuOpt = 0;         // 15: 1 = store the vote-count records

inline std::int32_t KishuStartLeft = -1;    // 18
inline std::int32_t KishuStartTop = -1;     // 19
inline std::int32_t ChouStartLeft = -1;     // 20
inline std::int32_t ChouStartTop = -1;      // 21
inline std::int32_t ShubobaStartLeft = -1;  // 22
inline std::int32_t ShubobaStartTop = -1;   // 23
inline std::int32_t KaimeStartLeft = -1;    // 24
inline std::int32_t KaimeStartTop = -1;     // 25

// Folders of the KOL archives; ResetSettingsGlobals sets them to KolDefaultDir.
inline std::string KolCardDir;     // 26: card-and-results archives
inline std::string KolCommentDir;  // 27: comment archives
inline std::string KolOddsDir;     // 28: predicted-odds archives

// Set-up state: 0 none, 1 or 4 minimal, 2 or 5 full, 3 or 6 10-year set-up
// completed, 91 to 99 interrupted.
inline std::uint8_t JVSetupLevel = 0;     // 29
inline std::uint8_t ChoukyouSource = 1;   // 30: training data, 1 the data service, 2 KOL
inline std::uint8_t KaimeShuruiSel = 1;   // 31: bet type, 1 単勝 .. 7 ３連単
inline std::uint8_t KaimeFormation = 0;   // 32
inline std::uint8_t KaimeBox = 0;         // 33

// The two betting-service accounts, [1] main and [2] sub ([0] is unused),
// 20 characters each. Their PINs are never kept.
inline std::array<std::string, 3> IPatINetID;      // 34, 80
inline std::array<std::string, 3> IPatKanyushaNo;  // 35, 81
inline std::array<std::string, 3> IPatPArsNo;      // 36, 82

inline std::uint8_t KaimeMulti = 0;           // 37
inline std::string KaimeTanka = "1";          // 38: stake per ticket in 100 yen, 5 characters
inline std::uint8_t KaimeHideOwnMarks = 0;    // 39
inline std::int32_t ShuushiKoumoku = 0;       // 40: balance tab item
inline std::uint8_t ShuukeiMark = 0;          // 41
inline std::uint8_t IroUma = 0;               // 42
inline std::uint8_t IroKishu = 0;             // 43
inline std::uint8_t YCommentMode = 1;         // 44: 1 user comments in the last column

// Old-format export window.
inline std::string OJHozonDir;                // 45: reset to the desktop folder
inline std::string OJLastDate = "00000000";   // 46
inline std::string OJLastKind = "S";          // 47
inline std::uint8_t OJDataDw = 1;             // 48
inline std::uint8_t OJDataS3 = 1;             // 49
inline std::uint8_t OJDataS6 = 1;             // 50
inline std::uint8_t OJDataKK = 1;             // 51
inline std::uint8_t OJDataCC = 1;             // 52
inline std::string OJHozonRoot;               // 55: reset to the desktop folder, like 45
inline std::uint8_t OJDataTT = 1;             // 59
inline std::uint8_t OJDataM1 = 0;             // 61

// Reserved lines, written back as they were read.
inline std::uint8_t IniReserved53 = 0;
inline std::uint8_t IniReserved54 = 0;
inline std::uint8_t IniReserved60 = 0;
inline std::string IniReserved70 = "00000000";

inline std::int32_t ShutsubaJouSel = 0;  // 56: 0 関東, 1 関西, 2 他場
inline std::int32_t VerCheckSkipNo = 0;  // 57: -1 check off, else the declined version (0 none)

inline std::int32_t YosouSetteiNo = 0;  // 68: 0 the built-in standard setting
inline std::string LastSakusha = "名無しさん        ";  // 69: the author last typed, 18 bytes

// Live race panel.
inline std::int32_t JikkyouStartLeft = -1;   // 71
inline std::int32_t JikkyouStartTop = -1;    // 72
inline std::int32_t JikkyouTate = 1;         // 73: 1 vertical, 0 horizontal
inline std::int32_t JikkyouWaku1Side = 0;    // 74: 0 by the course, 1 left, 2 right
inline std::int32_t JikkyouKoteiSide = 0;    // 88: 0 left edge kept, 1 right
inline std::int32_t JikkyouStartWidth = 442; // 89

// Path of the KOL Navigator 2 program; reset to DefaultKolNaviPath().
inline std::string KolNaviPath;  // 77

inline std::array<std::string, 3> APatCode;  // 78, 83: club-site code of account [1], [2]
inline std::int32_t IPatSelID = 1;           // 79: account in use

inline std::string KishuChouIndexFrom = "00000000";  // 84
// 85: "00000000" progeny function off, "99999999" on and not built yet.
inline std::string ShubobaIndexFrom = "00000000";
// The first race day the person (84) and bloodline (85) indexes cover.
inline std::string& PersonIndexStart = KishuChouIndexFrom;
inline std::string& ShubobaIndexStart = ShubobaIndexFrom;

inline std::int32_t BanushiStartLeft = -1;  // 86
inline std::int32_t BanushiStartTop = -1;   // 87

// Not in the file: the address of the maker's version text for the start-up
// version check, $TAVRIN_VERSION_URL; empty (no check) when that is unset.
std::string VersionTextUrl();

// The default of KolNaviPath: below "/Program Files (x86)/" when the program
// folder lies there, else below "/Program Files/".
std::string DefaultKolNaviPath();

// The default folder of the KOL archives: the data service's "KOL" folder
// when the stand-in service's feed has one (the demo world), else the user's
// desktop when it exists, else the home folder.
std::string KolDefaultDir();

// The KOL folders that were another feed's default (a feed the service no
// longer serves, such as one replaced by a repaired copy) take this one's
// default; folders the user chose stay.
void FollowTheFeedsKolFolder();

// Puts every global above back to its start value (the folders from
// sys::DesktopDir() and sys::ExeDir(), so call it after TAVRIN_HOME is set).
void ResetSettingsGlobals();

}  // namespace tavrin

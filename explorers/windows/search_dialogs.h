// The four search dialogs: find a horse (TGUmaInForm), a breeding horse
// (TGShubobaInForm), a jockey (TGKishuInForm) or a trainer (TGChouInForm)
// by its name or part of it, and pick one from the list. They form one
// family (TKensakuForm): a name edit, "検索" and "消去", the list of hits
// (a click on the row clicked last, or a double click, picks), "閉じる". A
// dialog hands its pick back in PickedName, PickedCode and PickedSex and
// closes with modal result 1; closed any other way, PickedName is empty.
// Their design-time texts are those of the paper-owner game's team entry;
// each caller dresses them with its own caption and hints.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "explorers/windows/entry.h"
#include "explorers/search_hits.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace tavrin {

// The pick of the last search dialog: the name [36], the code [10] (a horse
// id or breeding number of 10 digits, a jockey or trainer code of 5, or a
// new horse's birth year and six blanks) and, after the horse dialog, the
// sex [2] ("牡", "牝", "ｾﾝ" or "？").
inline std::string PickedName, PickedCode, PickedSex;
// Which breeding horses the breeding-horse dialog searches: 0 both, 1 the
// male files, 2 the female files. Its caller sets it before every showing.
inline std::uint8_t HNKensakuKubun = 0;

class TKensakuForm : public ui::TForm {
 public:
  // The dialog's parts named after its kind: the name edit and the list.
  TKensakuForm(std::string className, const char* editName, const char* listName, std::size_t textBytes,
               int openRows);

  ui::TEdit NameEdit;
  ui::TButton KensakuBtn{this, "KensakuBtn"};
  ui::TButton ClearBtn{this, "ClearBtn"};
  ui::TListBox NameLst;
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // The hits of the last search in list order, what tells hits of one name
  // apart (by code), and the list row clicked last (-1 = none).
  std::vector<std::string> KensakuTbl;
  std::unordered_map<std::string, std::string> KensakuDetails;
  int KensakuRow = -1;

  void FormShow();
  void KensakuBtnClick();
  void ClearBtnClick();
  void LstClick();
  void LstDblClick();
  void FormClose();

  // Runs the search on the name edit's text and lists the hits.
  void Kensaku();

 protected:
  // The hits for text (already cut to the dialog's width).
  virtual KensakuResult Search(const std::string& text) = 0;
  // Tells the user that the limit cut the hits short.
  virtual void TellTooMany() = 0;
  // The part of an entry a list row shows.
  virtual std::string RowText(const std::string& entry) const = 0;
  // The lines the list shows, instead of hits, after a search with no text
  // and after one that found nothing.
  virtual std::vector<std::string> EmptyTextHint() const = 0;
  virtual std::vector<std::string> NoHitHint() const = 0;
  // The pick variables from entry.
  virtual void TakeEntry(const std::string& entry) = 0;
  // The choice box back to its opening item.
  virtual void ResetChoice() {}
  // Whether the search shows the hourglass while it reads the store.
  virtual bool ReadsManyFiles() const { return false; }
  // Whether the clear button acts while UIReady is clear too.
  virtual bool ClearsAlways() const { return false; }

  // The list emptied and filled with blank rows up to rows.
  void FillBlankRows(int rows);
  // The detail of the entry whose code starts at byte at; empty when none.
  std::string DetailOf(const std::string& entry, std::size_t at) const;
  // Wires the common handlers; each dialog calls it once its parts exist.
  void WireCommon();

 private:
  bool IsEntryRow(int row) const;
  void Take(int row);
  std::size_t textBytes_;
  int openRows_;
};

class TGUmaInForm : public TKensakuForm {
 public:
  TGUmaInForm();
  ui::TEdit& BameiEdit = NameEdit;
  ui::TListBox& BameiLst = NameLst;
  ui::TComboBox BareiBox{this, "BareiBox"};
  ui::TLabel Label1{this, "Label1"};
  ui::TButton ShinbaBtn{this, "ShinbaBtn"};
  ui::TLabel GUSetumeiLbl{this, "GUSetumeiLbl"};
  ui::TLabel GUSetumeiLbl2{this, "GUSetumeiLbl2"};
  // BareiBox's index: the age range searched.
  int Barei = 4;

  void BareiBoxSelect();
  void ShinbaBtnClick();

 protected:
  KensakuResult Search(const std::string& text) override;
  void TellTooMany() override;
  std::string RowText(const std::string& entry) const override;
  std::vector<std::string> EmptyTextHint() const override;
  std::vector<std::string> NoHitHint() const override;
  void TakeEntry(const std::string& entry) override;
  void ResetChoice() override;
  bool ReadsManyFiles() const override { return true; }
};

class TGShubobaInForm : public TKensakuForm {
 public:
  TGShubobaInForm();
  ui::TEdit& BameiEdit = NameEdit;
  ui::TListBox& BameiLst = NameLst;
  ui::TLabel InfoLbl{this, "InfoLbl"};

 protected:
  KensakuResult Search(const std::string& text) override;
  void TellTooMany() override;
  std::string RowText(const std::string& entry) const override;
  std::vector<std::string> EmptyTextHint() const override;
  std::vector<std::string> NoHitHint() const override;
  void TakeEntry(const std::string& entry) override;
  bool ReadsManyFiles() const override { return true; }
  bool ClearsAlways() const override { return true; }
};

// The jockey and the trainer dialog.
class TPersonInForm : public TKensakuForm {
 public:
  TPersonInForm(PersonFile kind, const char* editName, const char* listName, const char* hintName,
                const char* hint2Name);
  ui::TComboBox SeirekiBox{this, "SeirekiBox"};
  ui::TLabel Label1{this, "Label1"};
  ui::TLabel SetumeiLbl, SetumeiLbl2;
  // SeirekiBox's index: 0 the active ones only, 1 all.
  int Seireki = 1;

  void SeirekiBoxSelect();

 protected:
  KensakuResult Search(const std::string& text) override;
  void TellTooMany() override;
  std::string RowText(const std::string& entry) const override;
  std::vector<std::string> EmptyTextHint() const override;
  std::vector<std::string> NoHitHint() const override;
  void TakeEntry(const std::string& entry) override;
  void ResetChoice() override;

 private:
  PersonFile kind_;
};

class TGKishuInForm : public TPersonInForm {
 public:
  TGKishuInForm();
  ui::TEdit& KishumeiEdit = NameEdit;
  ui::TListBox& KishumeiLst = NameLst;
  ui::TLabel& GKSetumeiLbl = SetumeiLbl;
  ui::TLabel& GKSetumeiLbl2 = SetumeiLbl2;
};

class TGChouInForm : public TPersonInForm {
 public:
  TGChouInForm();
  ui::TEdit& ChoumeiEdit = NameEdit;
  ui::TListBox& ChoumeiLst = NameLst;
  ui::TLabel& GCSetumeiLbl = SetumeiLbl;
  ui::TLabel& GCSetumeiLbl2 = SetumeiLbl2;
};

// The pick of a new horse entered through "新馬": the name, birth year and
// sex the new-horse dialog was left holding, as the pick variables carry
// them (PickedName, PickedCode, PickedSex).
SearchPick NewUmaPick(const std::string& bamei, const std::string& seinenItem, const std::string& seibetsuItem,
                      std::int32_t todayYear);

// Each dialog made, dressed with look, shown modally and released; the pick
// when it closed with one, nothing otherwise. The calling window is
// repainted afterwards. kubun is HNKensakuKubun.
std::optional<SearchPick> PickUmaWithDialog(const SearchDialogLook& look);
std::optional<SearchPick> PickShubobaWithDialog(const SearchDialogLook& look, std::uint8_t kubun);
std::optional<SearchPick> PickKishuWithDialog(const SearchDialogLook& look);
std::optional<SearchPick> PickChouWithDialog(const SearchDialogLook& look);

// The pick variables back to their start values.
void ResetSearchPick();

}  // namespace tavrin

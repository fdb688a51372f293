/*
 * Maps the names in a script to live forms, components and keys, and turns what a component shows
 * into UTF-8 text. FindTarget resolves the part of a path before "@" and DrawnAreaOf the part from
 * it on. The caller uses Describe, which reads a component's properties, when there is no such
 * part, and otherwise DescribeDrawn, which rebuilds lines from the texts recorded on a picture.
 * Component names and shown texts are Shift-JIS on the program's side and are converted on the way
 * in and out.
 */
#include "tools/drive/targets.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "sys/text.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/pictures.h"

namespace drive {

ui::TForm* FindForm(const std::string& name) {
  ui::TForm* hidden = nullptr;
  for (ui::TForm* f : ui::Screen->Forms()) {
    if (f->ClassName() != name && f->Name != name) continue;
    if (f->Visible) return f;
    // The first hidden match is only a fallback; a visible form later in the list still wins.
    if (!hidden) hidden = f;
  }
  return hidden;
}

ui::TComponent* FindTarget(const std::string& fullPath, std::string& error) {
  const std::string path = fullPath.substr(0, fullPath.find('@'));
  size_t dot = path.find('.');
  std::string formName = path.substr(0, dot);
  ui::TForm* form = FindForm(formName);
  if (!form) {
    // Runner::Target looks for the beginning "no form" to tell a form that may still come from a
    // component that never will, so keep this wording.
    error = "no form " + formName;
    return nullptr;
  }
  if (dot == std::string::npos) return form;
  std::string name = sys::Utf8ToSjis(path.substr(dot + 1));
  ui::TComponent* c = form->FindComponent(name);
  if (!c) error = "no component " + path.substr(dot + 1) + " on " + form->ClassName();
  return c;
}

// The first matching type wins. The general TControl test stays last, so that a list or an edit
// gives its contents and not its Caption. A component of none of these types gives an empty text.
std::string Describe(ui::TComponent& c) {
  using namespace ui;
  auto utf8 = [](const std::string& s) { return sys::SjisToUtf8(s); };
  auto lines = [&](const TStrings& items) {
    std::string out;
    for (int i = 0; i < items.Count(); ++i) out += (i ? "\n" : "") + utf8(items[i]);
    return out;
  };
  if (auto* e = dynamic_cast<TEdit*>(&c)) return utf8(e->Text());
  if (auto* m = dynamic_cast<TMemo*>(&c)) return lines(m->Lines);
  if (auto* l = dynamic_cast<TListBox*>(&c)) return lines(l->Items);
  if (auto* cb = dynamic_cast<TComboBox*>(&c)) return utf8(cb->Text());
  if (auto* p = dynamic_cast<TPageControl*>(&c)) return p->ActivePage() ? utf8(p->ActivePage()->Caption) : "";
  if (auto* g = dynamic_cast<TStringGrid*>(&c)) {
    std::string out;
    for (int r = 0; r < g->RowCount(); ++r) {
      if (r) out += "\n";
      for (int col = 0; col < g->ColCount(); ++col) out += (col ? "\t" : "") + utf8(g->Cells(col, r));
    }
    return out;
  }
  if (auto* m = dynamic_cast<TMenuItem*>(&c)) return utf8(m->Caption);
  if (auto* ctl = dynamic_cast<TControl*>(&c)) return utf8(ctl->Caption);
  return {};
}

std::optional<DrawnArea> DrawnAreaOf(const std::string& path, std::string& error) {
  const size_t at = path.find('@');
  if (at == std::string::npos) return std::nullopt;
  DrawnArea area;
  const std::string rest = path.substr(at + 1);
  if (rest.empty()) return area;
  char extra = 0;
  // The trailing %c catches extra characters: "1,2,3,4" converts four items, "1,2,3,4x" five and
  // "1,2,3" three, and only four will do.
  if (std::sscanf(rest.c_str(), "%d,%d,%d,%d%c", &area.x, &area.y, &area.width, &area.height, &extra) != 4 ||
      area.width <= 0 || area.height <= 0) {
    error = "expected @X,Y,W,H, not @" + rest;
    return std::nullopt;
  }
  area.all = false;
  return area;
}

std::string DescribeDrawn(ui::TComponent& c, const DrawnArea& area, std::string& error) {
  using namespace ui;
  const TBitmap* picture = nullptr;
  if (auto* f = dynamic_cast<TForm*>(&c)) picture = &f->Picture();
  else if (auto* i = dynamic_cast<TImage*>(&c)) picture = &i->PictureNoResize();
  else if (auto* b = dynamic_cast<TPaintBox*>(&c)) picture = &b->Picture();
  if (!picture) {
    error = "no drawn texts: not a form, an image or a paint box";
    return {};
  }
  const TRect rect{area.x, area.y, area.x + area.width, area.y + area.height};
  std::vector<TTextRun> runs;
  for (TTextRun run : picture->TextRuns()) {
    const int mx = (run.Box.Left + run.Box.Right) / 2, my = (run.Box.Top + run.Box.Bottom) / 2;
    // Trailing blanks show nothing: they are dropped, and a blank text with them.
    run.Text.erase(run.Text.find_last_not_of(' ') + 1);
    // A blank text is empty by now: find_last_not_of gave npos, and npos + 1 is 0, so the erase
    // took everything.
    if (!run.Text.empty() && (area.all || rect.Contains(mx, my))) runs.push_back(run);
  }
  std::stable_sort(runs.begin(), runs.end(), [](const TTextRun& a, const TTextRun& b) { return a.Box.Top < b.Box.Top; });
  std::vector<std::vector<TTextRun>> lines;
  for (const TTextRun& run : runs) {
    const int my = (run.Box.Top + run.Box.Bottom) / 2;
    // Runs come by rising top, so front() is the topmost of its line. With a first box from 10 to
    // 22, a box from 14 to 24 has its middle at 19 and joins it; one from 24 to 36, middle 30,
    // starts a new line. Sorting by Left has to wait until the grouping is over.
    if (lines.empty() || my >= lines.back().front().Box.Bottom) lines.emplace_back();
    lines.back().push_back(run);
  }
  std::string out;
  for (std::vector<TTextRun>& line : lines) {
    std::stable_sort(line.begin(), line.end(), [](const TTextRun& a, const TTextRun& b) { return a.Box.Left < b.Box.Left; });
    if (!out.empty()) out += "\n";
    for (size_t k = 0; k < line.size(); ++k) out += (k ? "\t" : "") + sys::SjisToUtf8(line[k].Text);
  }
  return out;
}

bool ParseKey(const std::string& name, unsigned short& key, unsigned& shift) {
  static const std::map<std::string, unsigned short> named = {
      {"Esc", ui::VK_ESCAPE},   {"Escape", ui::VK_ESCAPE}, {"Enter", ui::VK_RETURN},
      {"Return", ui::VK_RETURN}, {"Tab", ui::VK_TAB},       {"Space", ui::VK_SPACE},
      {"Back", ui::VK_BACK},    {"Backspace", ui::VK_BACK}, {"Delete", ui::VK_DELETE},
      {"Insert", ui::VK_INSERT}, {"Home", ui::VK_HOME},     {"End", ui::VK_END},
      {"PageUp", ui::VK_PRIOR}, {"PageDown", ui::VK_NEXT},  {"Up", ui::VK_UP},
      {"Down", ui::VK_DOWN},    {"Left", ui::VK_LEFT},      {"Right", ui::VK_RIGHT},
  };
  shift = 0;
  std::string rest = name;
  while (true) {
    // Prefixes are taken off one at a time, in whatever order: "Ctrl+Shift+F5" sets both bits and
    // leaves "F5", which becomes VK_F1 + 4.
    if (rest.rfind("Ctrl+", 0) == 0) { shift |= ui::ssCtrl; rest = rest.substr(5); }
    else if (rest.rfind("Shift+", 0) == 0) { shift |= ui::ssShift; rest = rest.substr(6); }
    else if (rest.rfind("Alt+", 0) == 0) { shift |= ui::ssAlt; rest = rest.substr(4); }
    else break;
  }
  if (auto it = named.find(rest); it != named.end()) {
    key = it->second;
    return true;
  }
  if (rest.size() >= 2 && rest[0] == 'F') {
    int n = std::atoi(rest.c_str() + 1);
    if (n >= 1 && n <= 12) {
      key = static_cast<unsigned short>(ui::VK_F1 + n - 1);
      return true;
    }
  }
  // Letter and digit virtual keys equal their upper-case ASCII codes, so "a" and "A" give the same
  // key, and neither adds ssShift.
  if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
    key = static_cast<unsigned short>(std::toupper(static_cast<unsigned char>(rest[0])));
    return true;
  }
  return false;
}

}  // namespace drive

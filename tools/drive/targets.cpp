#include "tools/drive/targets.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "sys/text.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace drive {

ui::TForm* FindForm(const std::string& name) {
  ui::TForm* hidden = nullptr;
  for (ui::TForm* f : ui::Screen->Forms()) {
    if (f->ClassName() != name && f->Name != name) continue;
    if (f->Visible) return f;
    if (!hidden) hidden = f;
  }
  return hidden;
}

ui::TComponent* FindTarget(const std::string& path, std::string& error) {
  size_t dot = path.find('.');
  std::string formName = path.substr(0, dot);
  ui::TForm* form = FindForm(formName);
  if (!form) {
    error = "no form " + formName;
    return nullptr;
  }
  if (dot == std::string::npos) return form;
  std::string name = sys::Utf8ToSjis(path.substr(dot + 1));
  ui::TComponent* c = form->FindComponent(name);
  if (!c) error = "no component " + path.substr(dot + 1) + " on " + form->ClassName();
  return c;
}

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
  if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
    key = static_cast<unsigned short>(std::toupper(static_cast<unsigned char>(rest[0])));
    return true;
  }
  return false;
}

}  // namespace drive

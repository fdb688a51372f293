/*
 * Opens the horse, jockey and trainer windows through the link tables. The horse openers pack name
 * and id into one record, while the jockey and trainer openers share a routine that also chooses
 * the second pane.
 */
#include "home/windows/detail_openers.h"

#include <functional>

#include "core/dates.h"
#include "explorers/windows/entry.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

using PaneCode = std::function<std::string(int pane)>;
using Show = std::function<void(const std::string&, const std::string&, const std::string&)>;

// With A and B in the panes, picking C shows C and A, and B drops out. Picking A again shows A and
// B, so one person does not fill both panes.
void OpenPersonWindow(const std::string& code, const PaneCode& paneCode, const Show& show) {
  const std::string first = CallLink(paneCode, 1);
  if (code != first)
    CallLink(show, code, first, TodayStr);
  else
    CallLink(show, first, CallLink(paneCode, 2), TodayStr);
}

}  // namespace

void OpenUmaWindow(const std::string& name, const std::string& id) {
  UmaPaneData horse;
  horse.Kettou = id;
  horse.Name = name;
  CallLink(ViewsEntry.ShowLatestUmaForm, horse);
}

void OpenUmaWindowAt(const std::string& name, const std::string& id, std::int32_t kyori, const std::string& shibaDa) {
  UmaPaneData horse;
  horse.Kettou = id;
  horse.Name = name;
  CallLink(ViewsEntry.ShowLatestUmaFormAt, horse, kyori, shibaDa);
}

void OpenKishuWindow(const std::string& code) {
  OpenPersonWindow(code, ExplorersEntry.KishuPaneCode, ExplorersEntry.ShowKishu);
}

void OpenChouWindow(const std::string& code) {
  OpenPersonWindow(code, ExplorersEntry.ChouPaneCode, ExplorersEntry.ShowChou);
}

}  // namespace tavrin

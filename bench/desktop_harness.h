// What the desktop benchmarks share: the program started in a child process
// on the desktop (Qt) host under Qt's offscreen platform, on a program
// folder that holds the default world's store, and acted on from the host's
// idle calls as a user would, so that what a click costs on the desktop
// (painting, the busy window, widgets, fonts) is timed with the work.
//
// Each run starts from the same folder: the settings of a completed set-up
// and the store's year folders (linked), made afresh for the run, so that
// what one run writes (predictions, indexes, settings) does not reach the
// next. The child's own start is not timed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class TControl;
class TForm;
class TMenuItem;
}  // namespace ui

namespace tavrin::bench {

// Seconds a run notes; what each slot holds is the case's own choice.
using DesktopFigures = std::array<double, 8>;

// The steps of a run, taken one at a time from the host's idle calls (also
// those of a modal window's loop, so that a step can answer or close a
// window that an earlier step's click opened).
class DesktopScript {
 public:
  // A step called at each idle call until it returns true.
  DesktopScript& Until(std::function<bool()> step);
  // A step that runs once: a click or another user action. The steps after
  // it may run while it is still running, from the loop of a modal window
  // it opened.
  DesktopScript& Act(std::function<void()> action);
  // A step that notes the time in slot when the host is idle with no
  // action of this script still running: what the last action started,
  // its paints included, is done.
  DesktopScript& Settled(int slot);
  // Notes the time in slot at once.
  DesktopScript& Mark(int slot);

  // The host's idle handler.
  bool Idle();
  bool Done() const { return next_ >= steps_.size(); }
  // The figures noted so far; the case reads differences of them.
  DesktopFigures figures{};

 private:
  std::vector<std::function<bool()>> steps_;
  size_t next_ = 0;
  int acting_ = 0;  // actions running
};

// Runs the program in a child process on the offscreen desktop host, with
// the script that make writes (in the child, after the program's start)
// driving it. The child is this benchmark program started afresh on the
// case caseName (the name the case is registered under), whose first call
// of RunOnDesktop runs the script there and ends the process as the desktop
// program ends its own; so it pays what a started program pays and shares
// no memory with this one. The script ends with the main window closed; the
// slot quit of the figures, when not -1, gets the time when the child
// process had ended. The child's figures; nullopt when the program did not
// start, a step waited longer than two minutes, or the child failed
// otherwise.
std::optional<DesktopFigures> RunOnDesktop(const std::string& caseName,
                                           const std::function<void(DesktopScript&)>& make, int quit = -1);

// The date (yyyymmdd) of the default world's day with the most races (its
// largest race file) among the days whose venues the one-day prediction's
// table holds; empty when there is no store.
std::string BusiestRaceDay();

// Steps most cases share.
// Opens the race-day picker from the home page and picks the day (yyyymmdd)
// at its first racecourse; the day is loaded when the step after it runs.
void PickRaceDay(DesktopScript& script, const std::string& day, int clickSlot = -1, int loadedSlot = -1);
// Closes the main window as by its title bar; notes the time in slot first.
void CloseMainWindow(DesktopScript& script, int slot);

// A form that is shown.
bool Showing(const ui::TForm* form);
// A click on the form's control or menu item of that name (nothing when
// there is none).
void ClickOn(ui::TForm& form, const std::string& name);

}  // namespace tavrin::bench

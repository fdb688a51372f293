/*
 * Runs the given work on application activation, through a handler that stays registered for as
 * long as the window lives.
 */
#include "core/dummy_form.h"

#include <utility>

#include "ui/application.h"

namespace tavrin {

TDummyForm::TDummyForm(std::function<void()> onAppActivate)
    : ui::TForm("TDummyForm"), onAppActivate_(std::move(onAppActivate)) {
  Caption = "DummyForm";
  handlerIndex_ = ui::Application->OnActivate.size();
  ui::Application->OnActivate.push_back([this] { ApplicationEventsActivate(); });
}

TDummyForm::~TDummyForm() {
  // The slot is emptied rather than erased, so indices remembered for later slots stay valid.
  if (ui::Application && handlerIndex_ < ui::Application->OnActivate.size())
    ui::Application->OnActivate[handlerIndex_] = nullptr;
}

void TDummyForm::ApplicationEventsActivate() {
  if (onAppActivate_) onAppActivate_();
}

}  // namespace tavrin

// What the controls of the scenario pages do: each edits one field of its
// slot's mark rules in the working setting and runs the modified check.
#pragma once

namespace tavrin {

class TYosouSakuseiTab;

// Binds the handlers of the controls of slot (1..5).
void BindScenarioHandlers(TYosouSakuseiTab& tab, int slot);

// Copies every mark rule of slot source into slot dest (1..5) and shows the
// setting again; the pace fields stay.
void PasteScenarioSettings(int dest, int source);

// The button "ペースト" of the page of slot: asks which scenario to take.
void ScenarioPasteClick(int slot);

// Shows the working setting on the scenario pages and the pace page.
void SettingsToControls();

}  // namespace tavrin

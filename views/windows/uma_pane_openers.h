// The windows a pane of the horse window (or the horse explorer, on its
// side) opens: the trainer, the owner, the pedigree and the sire's
// progeny.
#pragma once

namespace ui {
class TLabel;
}

namespace tavrin {

// The trainer window on the pane's trainer: the one at the race in mode 0,
// else the one of the horse record.
void OpenChouFromUma(int pane);
// The owner window on the pane's owner (chosen as the trainer is), the
// owner shown before moved to its left panel.
void OpenBanushiFromUma(int pane);
// The pedigree window on the horse of pane, with the header texts of the
// window that asks (its name and age labels).
void ShowKettouForPane(int pane, const ui::TLabel& bamei, const ui::TLabel& seirei);
// The progeny window on the sire of pane (1 or 2).
void OpenShubobaFromUma(int pane);

}  // namespace tavrin

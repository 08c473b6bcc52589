#pragma once
#include "platform/Platform.h"

// What a run does while a modal box is open. The overlays are windows the
// window manager never stacks, raised when they are mapped: a box opened
// during a run would end up beneath the next card, and the flash timers
// would go on firing inside the box's event loop, piling box upon box.
// So while a box is open: the card on screen is hidden (the overlays are
// unmapped, so the box is above them on every desktop), no card comes, no
// card hides, and the arrow keys do nothing. When the last box closes, an
// automatic run's timer starts its period afresh from there.
ModalBox::Hooks runWaitsForBoxes();

#pragma once

struct CControllerCatalogue;

// A catalogue with every kind of choice: per list, entries ticked and counted, ticked but
// counted 0 (the catalogue's default that nobody chose), and one counted but not ticked.
// Models, in list order: WIRED (ticked, 3) and IDLE (ticked, 0); CENTRAL (ticked, 2), UNUSED
// (not ticked, 1) and DEFAULT (ticked, 0); GATEWAY (ticked, 0) and BMS (ticked, 1). Each is
// named "Name of <model>".
CControllerCatalogue MixedControllerChoices();

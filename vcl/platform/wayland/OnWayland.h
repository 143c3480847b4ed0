// Whether the program runs on Qt's Wayland platform, where a client cannot place its own window
// and the compositor knows nothing of a dialog's modality.
#pragma once

bool onWayland();

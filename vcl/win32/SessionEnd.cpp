// The end of the session (log-off, shutdown). The system may end the process as soon as the
// application window has handled WM_ENDSESSION, so the close runs to its end in the handler:
// the main window is closed as its close picture closes it (an open result box goes with it),
// the loop's last messages are handled, the window is destroyed and the process exits with 0,
// as after the event loop.
#include "TApplication.h"

#include "TForm.h"

#include <cstdlib>

void TApplication::endSession()
{
    if (m_mainForm) {
        m_mainForm->Close();
        dispatchUntilQuit();
    }
    destroyMainForm();
    std::exit(0);
}

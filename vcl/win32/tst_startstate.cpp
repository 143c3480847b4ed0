#include "StartState.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using win32::StartState;
using win32::startStateFor;

struct StartCase {
    unsigned long flags;
    unsigned show;
    StartState state;
};

// Named by the test's number only.
void PrintTo(const StartCase &, std::ostream *) {}

class StartStateFor : public testing::TestWithParam<StartCase> {};

TEST_P(StartStateFor, OpensAsAsked)
{
    EXPECT_EQ(startStateFor(GetParam().flags, GetParam().show), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Requests, StartStateFor, testing::Values(
    StartCase{STARTF_USESHOWWINDOW, SW_SHOWMAXIMIZED, StartState::maximised},
    StartCase{STARTF_USESHOWWINDOW, SW_SHOWMINNOACTIVE, StartState::minimised},
    // Minimised but active, or hidden: not what opens minimised.
    StartCase{STARTF_USESHOWWINDOW, SW_SHOWMINIMIZED, StartState::normal},
    StartCase{STARTF_USESHOWWINDOW, SW_MINIMIZE, StartState::normal},
    StartCase{STARTF_USESHOWWINDOW, SW_HIDE, StartState::normal},
    StartCase{STARTF_USESHOWWINDOW, SW_SHOWNORMAL, StartState::normal},
    StartCase{STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES, SW_SHOWMAXIMIZED, StartState::maximised},
    // A show value that the flags do not mark as set is no request.
    StartCase{STARTF_USESTDHANDLES, SW_SHOWMAXIMIZED, StartState::normal},
    StartCase{0, SW_SHOWMINNOACTIVE, StartState::normal}));

} // namespace

// Kept apart from <windows.h>, whose MessageBox macro would rename the window's message box.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "link/DeviceSession.h"
#include "link/LinkWorker.h"
#include "platform/win32/Win32HidAccess.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeUiDispatch.h"

namespace lc::platform {
namespace {

using namespace std::chrono_literals;

// The technician's PC without a logger: the worker searches the HID class again and again, and the
// window hears nothing of it.
TEST(Win32HidAccess, TheLinkWorkerSearchesAPcWithoutALoggerQuietly) {
    Win32HidAccess hid;
    DeviceSession session;
    fakes::FakeUiDispatch uiDispatch;
    fakes::FakeMessageBox messages;
    {
        LinkWorker worker(session, hid, uiDispatch, messages, nullptr);
        worker.start();
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(session.loggerCount.load(), 0);
        EXPECT_EQ(session.linkEvent.load(), LinkEvent::None);
        EXPECT_EQ(session.writeHandle.load(), InvalidHidHandle);
    }
    uiDispatch.runPending();
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace lc::platform

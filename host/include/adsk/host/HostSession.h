// Starting and stopping the host stand-in.
//
// A program that plays the host (the headless host program, a test) starts
// it once: that makes the running application with one open document holding
// an empty design. Stopping releases the application; Application::get() is
// empty before the start and after the stop.
#pragma once

namespace adsk {
namespace host {

// False when the host is already running.
bool start();
void stop();
bool isRunning();

}  // namespace host
}  // namespace adsk

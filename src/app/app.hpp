#pragma once

namespace tw::app {

/// The tidewharf program: parses the command line, opens the data directory, runs the frames. Returns the exit code.
int Run(int argc, char** argv);

}  // namespace tw::app

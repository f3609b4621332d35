#pragma once

// Drops the offscreen platform's warnings about what it cannot do ("This plugin does not
// support ..."), which say nothing about the program; every other message goes on to the
// handler in place before. Used by the tests and the benchmarks; call it after the test
// framework has installed its own handler. Calling it again does nothing.
void QuietOffscreenWarnings();

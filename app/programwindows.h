#pragma once

class WindowRegistry;

// Tells the registry how to make each window of the program.
void addProgramWindows(WindowRegistry& windows);

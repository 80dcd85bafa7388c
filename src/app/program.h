// Starting the program: the one entry point that main() and the tests share.
#pragma once

class Main;

// Loads the main window (its Form_Load runs the start-up sequence) and shows it.
Main& Start_Program();
// Unloads every window and returns the shared values to a fresh program's state.
void Reset_Program();

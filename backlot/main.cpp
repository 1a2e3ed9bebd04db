/*
 * Passes the arguments on and exits with RunCommandLine's answer.
 */
#include "backlot/command_line.h"

int main(int argc, char** argv) { return backlot::RunCommandLine(argc, argv); }

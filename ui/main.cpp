/*
 * Hands the command line to RunProgram and returns its result.
 */
#include "ui/Program.h"

int main(int argc, char** argv) { return zorvalin::RunProgram(argc, argv); }

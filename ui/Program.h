#pragma once
// Start-up: the application object, the two windows, the message loop.

#include <memory>
#include <string>

#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/Platform.h"

namespace zorvalin {

struct ProgramWindows {
  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TForm2> Form2;
};

// The application-wide settings made once the application object exists:
// title, font substitutions, icon.
void SetUpApplication();

// Creates the main window (running its creation handler) and then the hidden
// dialog, linked to each other, both on the store at storePath.
ProgramWindows CreateProgramWindows(Platform& platform, const std::string& storePath);

// The whole program: returns the exit code, 0 also after a failed start.
int RunProgram(int argc, char** argv);

}  // namespace zorvalin

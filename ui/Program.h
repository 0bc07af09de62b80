#pragma once
// Start-up: the application object, the two windows, the message loop.

#include <memory>
#include <string>

#include "dates/HolidaySources.h"
#include "interest/RateSources.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/Platform.h"

namespace zorvalin {

struct ProgramWindows {
  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TForm2> Form2;
};

// The application-wide settings made once the application object exists:
// title, font substitutions, icon, Qt's own texts in Chinese.
void SetUpApplication();

// Creates the main window (running its creation handler) and then the hidden
// dialog, linked to each other, both on the stores given (a path: one store);
// the date page gets the holidays and the interest page the rates (by default
// the built-in tables alone), and the files among them that were not used are
// told once the main window is first activated.
ProgramWindows CreateProgramWindows(Platform& platform, const StoreLocations& stores, LoadedHolidays holidays,
                                    LoadedRates rates = LoadRates({}));

// The whole program: returns the exit code, 0 also after a failed start.
int RunProgram(int argc, char** argv);

}  // namespace zorvalin

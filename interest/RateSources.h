#pragma once
// Where the rates come from, read once at start, as the holiday arrangements
// are: the built-in tables, then the system's files, then the user's
// (/etc/zorvalin/ and $XDG_DATA_HOME/zorvalin/, text/DataFiles.h). A file's
// rows are added to the table, a row of a day the table holds replacing it.
// A missing file is simply absent; one that cannot be read or has a bad row
// is ignored whole and reported once. Nothing is ever written.

#include <filesystem>
#include <vector>

#include "interest/RateTables.h"
#include "text/DataFiles.h"

namespace zorvalin {

struct RateFiles {
  std::vector<std::filesystem::path> lpr;        // lpr-cn.csv files, in order
  std::vector<std::filesystem::path> benchmark;  // pboc-benchmark-cn.csv files, in order
};

struct LoadedRates {
  RateTables tables;
  RateFiles used;                         // the files whose rows were taken, after the built-in ones
  std::vector<DataFileProblem> problems;  // in the order the files were read
};

// The system's then the user's file of each table (DataFilePaths).
RateFiles RateFilePaths(const EnvironmentLookup& environment = ProcessEnvironment);

// The built-in tables, then each file in order.
LoadedRates LoadRates(const RateFiles& files);

}  // namespace zorvalin

/*
 * Gives each command a constant table of the options it takes, and a list that pairs command names
 * with those tables. A command hands its table to ParseArguments, as date and days do, while the
 * list lets other code walk the tables by name. The arrays are inline and constexpr, so the files
 * that include this header share one copy, and spans into them stay valid for the whole run.
 */
#pragma once
// The options each command takes, in one place: each command parses its
// command line with its table, and a test holds every table against the
// command's --help and the manual page.

#include <span>
#include <string_view>

#include "cli/Arguments.h"

namespace zorvalin::cli {

// The options that fee and batch share.
inline constexpr KnownOption kFeeKnownOptions[] = {{"--half", 0},         {"--chinese", 0},
                                                   {"--words", 1},        {"--json", 0},
                                                   {"--divorce-base", 1}, {"--personality-base", 1}};

// fee's own: the shared ones and --working.
inline constexpr KnownOption kFeeCommandOptions[] = {
    {"--half", 0},    {"--chinese", 0},      {"--words", 1},           {"--json", 0},
    {"--working", 0}, {"--divorce-base", 1}, {"--personality-base", 1}};

// The table does not say which options exclude each other: RunDate refuses --unit beside --period,
// and ListPeriods refuses both beside --list-periods. A new option that conflicts with another
// needs its check there.
inline constexpr KnownOption kDateOptions[] = {
    {"--json", 0}, {"--unit", 1}, {"--period", 1}, {"--list-periods", 0}};
// --help stands in none of these tables; the commands find it in the help member of the parsed
// arguments.
inline constexpr KnownOption kDaysOptions[] = {{"--json", 0}};
inline constexpr KnownOption kBasesOptions[] = {{"--set", 2}, {"--init", 0}, {"--repair", 0}, {"--json", 0}};
inline constexpr KnownOption kRatesOptions[] = {{"--json", 0}};

// The benchmark's tiers, as --benchmark, --tier and --ordinary-tier take them.
inline constexpr std::string_view kTiers[] = {"6m", "1y", "3y", "5y", "over5y"};

// Of the options that take a tier, just --benchmark carries kTiers. --tier and --ordinary-tier
// have no word list in their rows, so this table does not limit what they accept.
inline constexpr KnownOption kInterestOptions[] = {{"--lpr", 1},
                                                   {"--benchmark", 0, false, kTiers},
                                                   {"--benchmark-then-lpr", 0},
                                                   {"--rate", 1},
                                                   {"--delay", 0},
                                                   {"--times", 1},
                                                   {"--plus-bp", 1},
                                                   {"--basis", 1},
                                                   {"--days", 1},
                                                   {"--payment", 1, true},
                                                   {"--contract-date", 1},
                                                   {"--filed", 1},
                                                   {"--tier", 1},
                                                   {"--fix-on", 1},
                                                   {"--principal-first", 0},
                                                   {"--costs", 1},
                                                   {"--exclude", 1, true},
                                                   {"--ordinary", 1},
                                                   {"--ordinary-times", 1},
                                                   {"--ordinary-plus-bp", 1},
                                                   {"--ordinary-tier", 1},
                                                   {"--ordinary-fix-on", 1},
                                                   {"--json", 0}};

// Owns nothing: both members are views, so the name and the table must outlive the entry.
struct CommandOptions {
  std::string_view command;
  std::span<const KnownOption> options;
};

// batch gets the shared fee table and fee its own, which differs by --working alone. The names are
// those of kCommands in CliRun.cpp; a command added there needs a row here to be seen by code that
// walks this list.
inline constexpr CommandOptions kCommandOptions[] = {
    {"fee", kFeeCommandOptions}, {"batch", kFeeKnownOptions}, {"date", kDateOptions},
    {"days", kDaysOptions},      {"bases", kBasesOptions},    {"interest", kInterestOptions},
    {"rates", kRatesOptions}};

}  // namespace zorvalin::cli

#pragma once
// The base amounts a fee computation uses: those given on the command line,
// the rest read from the settings store (the user's own, when they have one,
// else the machine-wide one), read only and at most once a run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "bases/BaseInputRules.h"
#include "settings/BaseAmountStore.h"

namespace zorvalin::cli {

struct GivenBases {
  std::optional<std::int32_t> divorceBase;
  std::optional<std::int32_t> personalityBase;
};

class BaseSource {
 public:
  BaseSource(GivenBases given, StoreLocations stores);

  // The bases, or null when the store cannot give those not given; Error()
  // then says why. The store is asked once, at the first call, and never
  // created or written.
  const BaseAmounts* Bases();
  const std::string& Error() const { return error_; }
  // What to tell once about the bases given (no store yet: the defaults),
  // empty after the first call.
  std::string TakeNote() { return std::exchange(note_, {}); }

 private:
  GivenBases given_;
  StoreLocations stores_;
  bool asked_ = false;
  std::optional<BaseAmounts> bases_;
  std::string error_;
  std::string note_;
};

// Why the base amount dialog's rules refuse a figure: the dialog's own
// message (empty figures aside, of which the dialog says nothing) and its
// English reading.
std::string BaseRefusedMessage(BaseInputVerdict verdict);

// A base typed on the command line (UTF-8), checked as the base amount dialog
// checks it. Empty, with the reason in error, when refused.
std::optional<std::int32_t> CheckGivenBase(BaseKind kind, std::string_view textUtf8, std::string& error);

// The stored bases for `bases`: null, with the reason in error (naming the
// store they were to come from), when the store cannot give them. Where no
// store exists at all, the defaults, with note saying so; nothing is made.
std::optional<BaseAmounts> ReadStoredBases(const StoreLocations& stores, std::string& error,
                                           std::string& note);

// Makes the machine-wide store with the defaults where it holds no amounts
// yet, for `bases --init` (the package runs it at install); never changes
// amounts stored. False, with the reason in error, when it could not.
bool InitMachineStore(const StoreLocations& stores, std::string& error);

// Sets the store in use aside and makes it anew with the bases, for
// `bases --repair`, when its file is damaged or not a store (or an own store
// this user may not write). False, with the reason in error, on a sound or
// missing store, which is left as it is, or when it could not be done; note
// says where the old file went.
bool RepairStore(const StoreLocations& stores, const BaseAmounts& bases, std::string& error,
                 std::string& note);

// The line that says whose amounts `bases` shows.
std::string BasesSourceLine(const StoreLocations& stores);

// Writes the bases for `bases --set`. False, with the reason in error, when
// the store failed. With an installation's two stores, note says where they
// went when that was the user's own store.
bool WriteStoredBases(const StoreLocations& stores, const BaseAmounts& bases, std::string& error,
                      std::string& note);

}  // namespace zorvalin::cli

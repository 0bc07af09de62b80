#pragma once
// Names each row of a parameterised table after its `name` field, so that a
// failure says which case broke.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace zorvalin {

struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

// The same name when GoogleTest prints a row, instead of its raw bytes. It
// lives in this file's unnamed namespace, which is the one the tests' rows
// are declared in, so argument-dependent lookup finds it.
namespace {
template <typename Row>
auto operator<<(std::ostream& out, const Row& row) -> decltype(row.name, out) {
  return out << row.name;
}
}  // namespace

}  // namespace zorvalin

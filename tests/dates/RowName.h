#pragma once
// Names a parameterised test after its row, so a failure says which case broke.

#include <gtest/gtest.h>

#include <string>

namespace zorvalin::testing {

template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& row) {
  return row.param.name;
}

}  // namespace zorvalin::testing

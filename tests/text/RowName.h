#pragma once
// Names each row of a parameterised table after its `name` field, so that a
// failure says which case broke.

#include <string>

#include <gtest/gtest.h>

namespace zorvalin {

struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace zorvalin

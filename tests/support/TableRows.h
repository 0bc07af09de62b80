#pragma once
// Rows of a table of test cases carry a name. GoogleTest names each
// parameterised test after its row and prints a failing row by its name
// instead of its raw bytes, so a failure says which case broke:
//
//   struct ParseCase : test::NamedRow {
//     const char* text;
//     double value;
//   };
//   const ParseCase kCases[] = {{"LeadingSpaces", "  12", 12.0}, ...};
//   INSTANTIATE_TEST_SUITE_P(Texts, ParseTest, ::testing::ValuesIn(kCases), test::RowName());

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace zorvalin::test {

struct NamedRow {
  std::string name;  // letters, digits and underscores: it becomes part of the test's name
};

// Found through the row's base class wherever the row is declared.
inline std::ostream& operator<<(std::ostream& out, const NamedRow& row) { return out << row.name; }

struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace zorvalin::test

// zorvalin-cli batch when standard input fails part way, as a disk or a
// network share can: the lines computed before are all written, the failure
// is told, and the run ends with status 1.

#include <ios>
#include <istream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliRun.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

// Gives its text, then fails the next read.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::runtime_error("read failed"); }

 private:
  std::string text_;
};

struct FailureCase : test::NamedRow {
  // Whether the stream passes the read's exception on (as a stream set to
  // throw does), rather than only marking itself bad.
  bool throws;
  std::string err;
};

const FailureCase kFailures[] = {
    {"StreamMarkedBad", false,
     "zorvalin-cli: 读取标准输入出错，其后的行未计算 / standard input could not be read; the lines after "
     "that were not computed\n"
     "zorvalin-cli: 1 行被拒绝 / 1 line refused\n"},
    {"ExceptionFromTheRead", true, "zorvalin-cli: read failed\n"},
};

class BatchInputFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(BatchInputFailure, KeepsWhatWasComputedBefore) {
  // The last line is cut short by the failure and never computed.
  FailingInput buffer("amount\n1\nabc\n2007-10-08,0\n2");
  std::istream in(&buffer);
  if (GetParam().throws) in.exceptions(std::ios::badbit);
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string> args{"batch", "--divorce-base", "50", "--personality-base", "100"};
  const int status = cli::RunCli(args, in, out, err, std::string("/nonexistent/registry.sqlite3"));
  EXPECT_EQ(
      out.str(),
      "amount,amount_text,property,divorce,personality,execution,preservation,payment_order,start,days,"
      "date,date_text,weekday,marks,error,deadline,deadline_text,unit\n"
      "1,一元,50.00,50.00,100.00,50.00,30.00,16.67,,,,,,,,,,\n"
      "abc,,,,,,,,,,,,,,金额“abc”不是数字 / the amount 'abc' is not a number,,,\n"
      ",,,,,,,,2007-10-08,0,2007-10-08,2007年10月8日,星期一,,,2007-10-08,届满日为工作日，无需顺延,day\n");
  EXPECT_EQ(err.str(), GetParam().err);
  EXPECT_EQ(status, 1);
}

INSTANTIATE_TEST_SUITE_P(Failures, BatchInputFailure, ::testing::ValuesIn(kFailures), test::RowName());

}  // namespace
}  // namespace zorvalin

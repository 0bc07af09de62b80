// zorvalin-cli when standard output or standard error stops taking bytes (a
// full disk, a closed pipe): what was written before stays, the run stops at
// the first result it cannot write and reads no further input, says so on
// standard error while that works, and ends with status 3.

#include <algorithm>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliRun.h"

namespace zorvalin {
namespace {

// Takes its first `room` bytes, then refuses every byte.
class FullAfter : public std::streambuf {
 public:
  explicit FullAfter(std::size_t room) : room_(room) {}
  const std::string& Taken() const { return taken_; }

 protected:
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    const std::size_t fits = std::min(static_cast<std::size_t>(count), room_ - taken_.size());
    taken_.append(bytes, fits);
    return static_cast<std::streamsize>(fits);
  }
  int_type overflow(int_type byte) override {
    if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
    if (taken_.size() == room_) return traits_type::eof();
    taken_.push_back(traits_type::to_char_type(byte));
    return byte;
  }

 private:
  std::size_t room_;
  std::string taken_;
};

const std::string kBases[] = {"--divorce-base", "50", "--personality-base", "100"};
const std::string kHeader =
    "amount,amount_text,property,divorce,personality,execution,preservation,payment_order,start,days,"
    "date,date_text,weekday,marks,error,deadline,deadline_text,unit\n";
const std::string kOutputNotWritten =
    "zorvalin-cli: 无法写入标准输出，运行已中止 / standard output could not be written; the run was "
    "stopped\n";

std::vector<std::string> WithBases(std::vector<std::string> args) {
  args.insert(args.end(), std::begin(kBases), std::end(kBases));
  return args;
}

std::string Unread(std::istream& in) { return {std::istreambuf_iterator<char>(in), {}}; }

TEST(OutputFailure, BatchStopsAtTheFirstLineItCannotWrite) {
  FullAfter buffer(kHeader.size());
  std::ostream out(&buffer);
  std::istringstream in("1\n2\n3\n");
  std::ostringstream err;
  const int status =
      cli::RunCli(WithBases({"batch"}), in, out, err, std::string("/nonexistent/registry.sqlite3"));
  EXPECT_EQ(buffer.Taken(), kHeader);
  EXPECT_EQ(Unread(in), "2\n3\n") << "lines were read after the output failed";
  EXPECT_EQ(err.str(), kOutputNotWritten);
  EXPECT_EQ(status, 3);
}

TEST(OutputFailure, FeeStopsAtTheFirstAmountItCannotWrite) {
  FullAfter buffer(0);
  std::ostream out(&buffer);
  std::istringstream in;
  std::ostringstream err;
  // The refused amount after the first is never reached, so never told.
  const int status = cli::RunCli(WithBases({"fee", "150000", "12a"}), in, out, err,
                                 std::string("/nonexistent/registry.sqlite3"));
  EXPECT_EQ(err.str(), kOutputNotWritten);
  EXPECT_EQ(status, 3);
}

TEST(OutputFailure, ErrorStreamThatTakesNothingEndsWithStatusThree) {
  std::ostringstream out;
  std::istringstream in;
  FullAfter buffer(0);
  std::ostream err(&buffer);
  const int status =
      cli::RunCli(WithBases({"fee", "12a"}), in, out, err, std::string("/nonexistent/registry.sqlite3"));
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(status, 3);
}

}  // namespace
}  // namespace zorvalin

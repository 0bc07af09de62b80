// The marks of every day of 2007-2027, frozen: the official arrangements are
// shown beside the marks and must never change them. Each year's row holds the
// number of marked days and an FNV-1a digest of its "yyyyMMdd=marks\n" lines
// (code page 936 bytes), taken from the marks as they stood before the
// arrangements were added.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "dates/DeadlineDates.h"
#include "tests/support/TextTesting.h"

namespace zorvalin {
namespace {

using namespace std::chrono;

struct FrozenYear {
  int year;
  int markedDays;
  std::uint64_t digest;
};

constexpr FrozenYear kFrozen[] = {
    {2007, 110, 0x1f822d429c205423ull}, {2008, 110, 0xa8e23806a271c768ull},
    {2009, 110, 0x9e0596f43896e7f4ull}, {2010, 111, 0xea0b268a70df5417ull},
    {2011, 112, 0x1a1c921b815a6730ull}, {2012, 112, 0xfdb7930d3b0d2ceeull},
    {2013, 112, 0xc2ca7f90f167274cull}, {2014, 111, 0xf4e217802843cbcdull},
    {2015, 110, 0xcbdabbf6e97d60d0ull}, {2016, 112, 0xfc3bafc54ce8b630ull},
    {2017, 111, 0x101fded04390ce86ull}, {2018, 110, 0xdf94a59a0a2b1327ull},
    {2019, 110, 0xa614a4e13b53d426ull}, {2020, 110, 0x342de6741bd4dc6cull},
    {2021, 109, 0xc7e19dfc19ad62a3ull}, {2022, 110, 0x369f30b89f7c7d5aull},
    {2023, 111, 0x1b2766c963e78933ull}, {2024, 110, 0xdf8942bbb9893422ull},
    {2025, 110, 0xc9983d7f8a150d67ull}, {2026, 110, 0xf9798b880f766122ull},
    {2027, 109, 0x04af4a8ae85c38bdull},
};

TEST(FrozenMarks, EveryDayOf2007To2027IsUnchanged) {
  for (const FrozenYear& frozen : kFrozen) {
    std::uint64_t digest = 14695981039346656037ull;
    int marked = 0;
    const sys_days end{year{frozen.year + 1} / January / 1};
    for (sys_days day{year{frozen.year} / January / 1}; day < end; day += days{1}) {
      const Text marks = DayMarks(day);
      marked += marks.empty() ? 0 : 1;
      const Text line = DateKey(day) + Text("=") + marks + Text("\n");
      for (const unsigned char byte : line.View()) {
        digest = (digest ^ byte) * 1099511628211ull;
      }
    }
    EXPECT_EQ(marked, frozen.markedDays) << frozen.year;
    EXPECT_EQ(digest, frozen.digest) << frozen.year;
  }
}

}  // namespace
}  // namespace zorvalin

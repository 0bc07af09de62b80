#pragma once
// The window tests on a machine whose one Chinese face is another than Noto
// CJK: ZORVALIN_TEST_FACE names that face, and it alone stands in for 宋体 and
// 黑体, so that every place and fit the tests check holds for it too.

namespace zorvalin::test {

// Makes the face that ZORVALIN_TEST_FACE names stand in for 宋体 and 黑体
// (nothing when it is unset). False, with the reason on standard error, when
// the face is not what the design's fonts then resolve to (not installed).
bool UseStandInFaceFromEnvironment();

}  // namespace zorvalin::test

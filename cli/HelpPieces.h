#pragma once
// What the commands' help texts share: the exit status, and the values put
// into their placeholders.

#include <string>

namespace zorvalin::cli {

inline constexpr const char* kExitStatus =
    "退出状态 Exit status:\n"
    "  0  成功 / ok\n"
    "  1  有输入被拒绝，或设置库无法读写 / some input was refused, or the settings store could not\n"
    "     be read or written\n"
    "  2  用法有误 / usage error\n"
    "  3  无法写入标准输出或标准错误，运行中止 / standard output or standard error could not be\n"
    "     written; the run stopped\n";

// The placeholders filled: the base amounts' ranges and defaults, as bases/
// holds them ({divorce-range}, {personality-default}, ...), and the data
// folders of the platform ({system-data-folder}, {user-data-folder}).
std::string Filled(std::string text);

}  // namespace zorvalin::cli

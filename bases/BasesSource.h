#pragma once
// Whose base amounts a computation uses, and the line that says so (the
// settings button's tooltip, `zorvalin-cli bases`). The line names store
// paths, so it is UTF-8, never code page 936: a path may hold any character.

#include <string>

namespace zorvalin {

enum class BasesOrigin {
  Machine,   // the machine-wide store, shared by every user
  User,      // this user's own store, which takes over from the machine's
  Defaults,  // no store holds them yet: 50 and 100
};

struct BasesSource {
  BasesOrigin origin = BasesOrigin::Defaults;
  std::string store;         // the store in use (Defaults: where they would be stored)
  std::string machineStore;  // the machine-wide store
};

// "基数取自本机共用的设置库 …", "基数取自本用户自己的设置库 …；删除该文件即改用本机共用的设置库 …",
// "尚无设置库 …，按默认基数计算（离婚50元、人格权100元）".
std::string BasesSourceNote(const BasesSource& source);

}  // namespace zorvalin

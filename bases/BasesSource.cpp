/*
 * Words the origin of the base amounts as one line; only the User case names both stores, the
 * second being the fallback.
 */
#include "bases/BasesSource.h"

namespace zorvalin {

std::string BasesSourceNote(const BasesSource& source) {
  switch (source.origin) {
    case BasesOrigin::Machine:
      return "基数取自本机共用的设置库 " + source.store;
    case BasesOrigin::User:
      return "基数取自本用户自己的设置库 " + source.store + "；删除该文件即改用本机共用的设置库 " +
             source.machineStore;
    case BasesOrigin::Defaults:
      break;
  }
  return "尚无设置库 " + source.store + "，按默认基数计算（离婚50元、人格权100元）";
}

}  // namespace zorvalin

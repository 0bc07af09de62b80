/*
 * Puts a diagnosed store trouble into Chinese words; the longer message embeds the short reason,
 * so rewording that changes both.
 */
#include "settings/StoreTrouble.h"

namespace zorvalin {

std::string StoreTroubleReason(StoreTrouble trouble) {
  switch (trouble) {
    case StoreTrouble::NotStore:
      return "不是设置库文件";
    case StoreTrouble::Damaged:
      return "文件已损坏";
    case StoreTrouble::ReadOnly:
      return "无写入权限";
    // Listed instead of a default, so compilers can warn about an enumerator without text.
    case StoreTrouble::None:
      break;
  }
  return {};
}

std::string StoreTroubleLines(StoreTrouble trouble, bool sharedStore) {
  if (trouble == StoreTrouble::None) return {};
  std::string lines = "设置库无法使用：" + StoreTroubleReason(trouble) + "\n";
  if (sharedStore) {
    // Adjacent literals join into one line, with no newline at its end.
    return lines +
           "请管理员运行 zorvalin-cli bases --repair 修复（原文件改名留存，写入默认基数；"
           "另加 --set 离婚基数 人格权基数 则写入所给基数）";
  }
  return lines + "在起算基数设定中确定修改，即可将原文件改名留存，以所填基数新建设置库";
}

}  // namespace zorvalin

#include "ui/WholeFile.h"

#include <cerrno>

#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

// The reason of the last failed system call, in the words a user knows; the
// system's own text for the rare others.
QString Reason(int error, const QFileDevice& file) {
  switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return Ui("磁盘空间不足");
    case EACCES:
    case EPERM:
    case EROFS:
      return Ui("无写入权限");
    default:
      return file.errorString();
  }
}

// Asks the system to put the file's data on the disk now, so that a disk
// that fills up on a delayed write is found before the rename.
bool SyncToDisk(QFileDevice& file) {
#ifdef Q_OS_WIN
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
  return file.flush() && handle != INVALID_HANDLE_VALUE && ::FlushFileBuffers(handle);
#else
  return ::fsync(file.handle()) == 0;
#endif
}

}  // namespace

QString WriteFileWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Reason(errno, file);
  errno = 0;
  const bool written = file.write(bytes) == bytes.size() && file.flush() && SyncToDisk(file);
  if (!written) {
    const QString reason = Reason(errno, file);
    file.cancelWriting();  // the temporary file goes with the QSaveFile
    return reason;
  }
  errno = 0;
  if (!file.commit()) return Reason(errno, file);
  return {};
}

}  // namespace zorvalin

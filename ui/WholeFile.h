#pragma once
// A file written whole or not at all: the bytes go to a temporary file beside
// the final one, every write, the flush and the sync to disk are checked, and
// only then is it renamed over the final name. On any failure the temporary
// file is removed and a file already there keeps its old content.

#include <QByteArray>
#include <QString>

namespace zorvalin {

// Returns an empty text on success, else the reason in Chinese ("磁盘空间不足").
QString WriteFileWhole(const QString& path, const QByteArray& bytes);

}  // namespace zorvalin

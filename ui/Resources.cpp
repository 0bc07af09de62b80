#include "ui/Resources.h"

#include <QtCore/qglobal.h>
#include <QFile>

// Resources compiled into a static library must be registered by hand, from
// the global namespace.
static void RegisterZorvalinResources() {
  Q_INIT_RESOURCE(zorvalin);
  Q_INIT_RESOURCE(zorvalin_about);  // made in the build tree: it names the version
}

namespace zorvalin {

void LoadResources() {
  static const bool registered = (RegisterZorvalinResources(), true);
  (void)registered;
}

QString ResourceText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace zorvalin
